/*
 * A pop-up that previews a saved picture, names the reward for sharing and offers cancel, Weixin
 * and Weibo. Cancel and Weixin finish at once, while Weibo first goes through an edit box and a
 * word filter and may leave the pop-up open. The paths that finish end in Close, which hands the
 * layer to its callback. The text and image path are fixed at construction and are what the
 * handlers pass on.
 */
#include "world/share/CGShareLayer.h"

#include <algorithm>
#include <map>

#include "common/CGTextFormatter.h"
#include "core/data/CGWordFilter.h"
#include "core/reward/CGReward.h"
#include "core/reward/CGRewardManager.h"
#include "core/social/CGSocialManager.h"
#include "engine/base/Create.h"
#include "engine/director/Director.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/TextureCache.h"
#include "ui/messagebox/MessageBoxInfo.h"
#include "ui/scene/LoginScene.h"
#include "ui/text/TextString.h"
#include "ui/widget/CGControlButton.h"
#include "ui/widget/CGVisibleArea.h"
#include "world/story/CGStoryText.h"

namespace {

constexpr float kCentreX = 308;
constexpr float kRewardY = 429;
constexpr float kPictureX = 305;
constexpr float kPictureY = 267;
constexpr float kPictureWidth = 170;
constexpr float kPictureHeight = 255;
const zivo::Color3B kTitleColour(30, 28, 27);
const zivo::Color3B kRewardColour(51, 0, 0);

// Accepts null so that the result of a failed AddLabel or AddPicture can be passed straight in.
void Name(zivo::Node* node, const char* name) {
  if (node) node->setName(name);
}

}  // namespace

CGShareLayer* CGShareLayer::create(const std::string& shareText, const std::string& imagePath) {
  auto* layer = new CGShareLayer(shareText, imagePath);
  // The contents are built only after the base init has succeeded; either failure fails the
  // creation.
  return zivo::finishCreate(layer, layer->init() && layer->InitShareContents());
}

bool CGShareLayer::InitShareContents() {
  setTouchEnabled(true);
  const zivo::Vec2 centre = CGVisibleCentre();
  zivo::Sprite* mask = zivo::Sprite::create("UI/Common/bgmask.png");
  if (mask) {
    mask->setPosition(centre);
    addChild(mask);
  }
  m_panel = zivo::Sprite::create("UI/CardGuide/img_istBg.png");
  // The panel is the parent of everything that follows, so it is required, unlike the mask behind
  // it.
  if (!m_panel) return false;
  m_panel->setPosition(centre);
  m_panel->setName("sharePanel");
  addChild(m_panel);

  Name(CGStoryText::AddLabel(m_panel, TextString::GetTextString("SHARE_TITLE"), 34, kTitleColour,
                             zivo::Vec2(0.5f, 0.5f), kCentreX, 469),
       "shareTitle");
  AddRewardLine();

  // The file was saved just before: read it again rather than show a cached picture of an earlier one.
  zivo::TextureCache::getInstance()->removeTextureForKey(m_imagePath);
  if (zivo::Sprite* picture = zivo::Sprite::create(m_imagePath)) {
    const zivo::Size size = picture->getContentSize();
    picture->setPosition(kPictureX, kPictureY);
    // Guards the divisions. Each axis is scaled on its own to fill 170 by 255 exactly: a 340 by
    // 510 picture gets 0.5 and 0.5, a 340 by 255 one gets 0.5 and 1 and looks squeezed.
    if (size.width > 0 && size.height > 0) {
      picture->setScaleX(kPictureWidth / size.width);
      picture->setScaleY(kPictureHeight / size.height);
    }
    picture->setName("sharePicture");
    m_panel->addChild(picture);
  }
  // Added after the picture so that the border is drawn over its edges.
  CGStoryText::AddPicture(m_panel, "UI/Common/img_shrPicBdr.png", zivo::Vec2(0.5f, 0.5f), kPictureX,
                          kPictureY);

  struct ButtonSpec {
    const char* stem;
    float x;
    void (CGShareLayer::*handler)(zivo::Ref*, unsigned);
    const char* name;
  };
  const ButtonSpec buttons[] = {
      {"UI/StartMenu/CancelBtn", 143, &CGShareLayer::onCancel, "shareCancel"},
      {"UI/Common/btn_shrPYQ", 305, &CGShareLayer::onShareWeixin, "shareWeixin"},
      {"UI/Common/btn_shrWB", 467, &CGShareLayer::onShareSinaWeibo, "shareWeibo"},
  };
  for (const ButtonSpec& spec : buttons) {
    const std::string stem(spec.stem);
    CGControlButton* button =
        CGControlButton::CreateWithImages(stem + "1.png", stem + "2.png", stem + "3.png");
    // A button whose pictures are missing is skipped, and the others keep their fixed places.
    if (!button) continue;
    button->setTouchPriority(kButtonPriority);
    button->setPosition(spec.x, 70);
    button->setName(spec.name);
    button->addTargetWithActionForControlEvents(this, spec.handler, zivo::E_CONTROL_EVENT_TOUCH_UP_INSIDE);
    m_panel->addChild(button);
  }
  return true;
}

void CGShareLayer::AddRewardLine() {
  CGRewardManager* rewards = CGRewardManager::GetInstance();
  const CGReward* rule = rewards ? rewards->GetRewardByType(CGReward::E_SHARE) : nullptr;
  // Without a share rule, or with an empty first entry, the line is left out and the pop-up still
  // opens.
  if (!rule) return;
  const CGRewardInfo* entry = rule->GetEntry(0);
  if (!entry || entry->GetRewards().empty()) return;
  // Only the first reward of the first entry is announced, however many there are.
  const CGGeneralRewardInfo& item = entry->GetRewards().front();
  const char* icon = item.m_type == CGGeneralRewardInfo::E_GOLD     ? "UI/ShopMenu/iconGold.png"
                     : item.m_type == CGGeneralRewardInfo::E_MONEY  ? "UI/ShopMenu/iconMoney.png"
                     : item.m_type == CGGeneralRewardInfo::E_TICKET ? "UI/ShopMenu/iconTicket.png"
                                                                    : nullptr;
  // A reward of another kind has no icon here, so one centred general text replaces the three-part
  // line.
  if (!icon) {
    Name(CGStoryText::AddLabel(m_panel, TextString::GetTextString("SHARE_REWARD_DESC1"), 28, kRewardColour,
                               zivo::Vec2(0.5f, 0.5f), kCentreX, kRewardY),
         "shareRewardText");
    return;
  }
  // All three parts are created at x 0, because their widths are known only once they exist; they
  // are moved into place below.
  const zivo::Vec2 leftMiddle(0, 0.5f);
  zivo::Node* text = CGStoryText::AddLabel(m_panel, TextString::GetTextString("SHARE_REWARD_DESC"), 28,
                                           kRewardColour, leftMiddle, 0, kRewardY);
  zivo::Node* picture = CGStoryText::AddPicture(m_panel, icon, leftMiddle, 0, kRewardY);
  zivo::Node* value = CGStoryText::AddLabel(m_panel, CGTextFormatter::Format("%d", item.m_value), 28,
                                            kRewardColour, leftMiddle, 0, kRewardY);
  // A part that could not be made counts as 0 wide, and the rest close up around it.
  auto width = [](const zivo::Node* node) { return node ? node->getContentSize().width : 0.f; };
  const float w1 = width(text);
  const float w2 = width(picture);
  const float w3 = width(value);
  // Centres the three parts as one block. Widths of 120, 40 and 60 make 220, so the text starts at
  // 308 - 110 = 198, the icon at 318 and the value at 358. The cast drops any fraction so that the
  // line starts on a whole coordinate.
  const float x = static_cast<float>(static_cast<int>(kCentreX - (w1 + w2 + w3) / 2));
  if (text) text->setPositionX(x);
  if (picture) picture->setPositionX(x + w1);
  if (value) value->setPositionX(x + w1 + w2);
  Name(text, "shareRewardText");
  Name(picture, "shareRewardIcon");
  Name(value, "shareRewardValue");
}

void CGShareLayer::registerWithTouchDispatcher() {
  // The last argument makes the layer swallow what it claims. As touchBegan claims every touch,
  // nothing at a later priority receives one while the pop-up is open.
  zivo::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, true);
}

bool CGShareLayer::touchBegan(zivo::Touch*) { return true; }

void CGShareLayer::Close() {
  // The callback usually removes this pop-up: keep it alive until the call is over.
  retain();
  m_closeCallback.invoke(this);
  // This may destroy the layer, so callers must not touch members once Close returns.
  release();
}

void CGShareLayer::onCancel(zivo::Ref*, unsigned) { Close(); }

void CGShareLayer::onShareSinaWeibo(zivo::Ref*, unsigned) {
  // The edit box starts with the prepared text and reports to onSinaWeiboClicked. When no login
  // scene is running, the press does nothing.
  if (LoginScene* scene = LoginScene::GetRunning())
    scene->MessageBox(MessageBoxInfo::E_EDIT_BOX, m_shareText, this, &CGShareLayer::onSinaWeiboClicked,
                      TextString::GetTextString("SHARE_TITLE"));
}

bool CGShareLayer::onSinaWeiboClicked(void* answer) {
  const char* text = static_cast<const char*>(answer);
  if (!text) return false;
  std::string copy(text);
  // Spaces are taken out before filtering so that a listed word spread out as "b a d" is compared
  // as "bad".
  copy.erase(std::remove(copy.begin(), copy.end(), ' '), copy.end());
  std::string filtered = copy;
  if (CGWordFilter* filter = CGWordFilter::GetInstance()) filter->FilterWord(filtered);
  // Any change made by the filter means a listed word was found. The text is then refused, not
  // corrected, and the pop-up stays open. With no filter both copies are equal and the text
  // passes.
  if (filtered != copy) {
    LoginScene::ShowNotice("E_SHARE_TEXT_ERROR");
    return false;
  }
  LoginScene::ShowNotice("E_SHARE_TIP");
  // Sends the text as typed, spaces included; the stripped copy served only for the check. Sharing
  // comes before Close because it still needs m_imagePath.
  CGSocialManager::Create()->shareByMode({{kTextKey, text}, {kImageKey, m_imagePath}},
                                         CGSocialManager::E_SHARE_WEIBO);
  Close();
  return true;
}

void CGShareLayer::onShareWeixin(zivo::Ref*, unsigned) {
  // Weixin gets the picture with an empty text, so there is nothing to edit or filter on this
  // path.
  CGSocialManager::Create()->shareByMode({{kTextKey, ""}, {kImageKey, m_imagePath}},
                                         CGSocialManager::E_SHARE_WEIXIN);
  Close();
}
