/*
 * Fills the notice pad while its layout is read: init asks the running login scene for its reward
 * pop-up and takes the kind and id of the current notice. Show turns that pair into a title
 * picture, a text and a tip, looking up the reward, battle field or campaign by id, and AddParts
 * creates the children. The notice must therefore be current before the layout is read. Without a
 * scene or pop-up the pad stays empty, yet init still succeeds.
 */
#include "ui/ccb/CGCCBRewardPopupPad.h"

#include "common/CGTextFormatter.h"
#include "core/level/CGBattleFieldInfo.h"
#include "core/level/CGCampaignInfo.h"
#include "core/level/CGLevelInfoManager.h"
#include "core/reward/CGRewardInfo.h"
#include "core/reward/CGRewardManager.h"
#include "engine/scene/LabelTTF.h"
#include "ui/popup/CGRewardPopupLayer.h"
#include "ui/scene/LoginScene.h"
#include "ui/text/TextString.h"

namespace {

constexpr const char* kRewardTitle = "UI/BonusMenu/tlt_wndAwd.png";
constexpr const char* kUnlockTitle = "UI/BonusMenu/tlt_wndLck.png";

zivo::LabelTTF* AddLabel(zivo::Node* pad, const std::string& text, float size, const zivo::Color3B& color,
                         float y, const char* name) {
  zivo::LabelTTF* label = zivo::LabelTTF::create(text, CGCCBRewardPopupPad::kFontName, size);
  if (label == nullptr) return nullptr;
  label->setColor(color);
  label->setPosition(214, y);
  label->setName(name);
  pad->addChild(label);
  return label;
}

std::string Text(const char* key) { return TextString::GetTextString(key); }

}  // namespace

bool CGCCBRewardPopupPad::init() {
  if (!CGCCBNode::init()) return false;
  LoginScene* scene = LoginScene::GetRunning();
  if (CGRewardPopupLayer* popup = scene ? scene->GetRewardPopupLayer() : nullptr) {
    const CGRewardPopupLayer::SPopupType& current = popup->GetCurrent();
    Show(current.first, current.second);
  }
  return true;
}

void CGCCBRewardPopupPad::Show(int kind, int id) {
  switch (kind) {
    case CGRewardPopupLayer::E_REWARD: {
      CGRewardInfo reward;
      const CGRewardManager* rewards = CGRewardManager::GetInstance();
      // The entry's condition, followed by the reached text.
      const std::string name =
          rewards && rewards->GetRewardInfo(id, reward) ? reward.m_require : std::string();
      // A reward that is not found leaves the name empty, so the text is then the reached wording
      // alone.
      AddParts(kRewardTitle, name + Text("RAWARD_POPUP_WORD"), Text("RAWARD_POPUP_TIP"));
      break;
    }
    case CGRewardPopupLayer::E_BATTLE_FIELD:
    case CGRewardPopupLayer::E_CAMPAIGN: {
      const bool field = kind == CGRewardPopupLayer::E_BATTLE_FIELD;
      const CGLevelInfoManager* levels = CGLevelInfoManager::GetInstance();
      // Stays null when the manager or the entry is missing; the pad then shows the unlock title
      // without any labels, because AddParts stops at two empty strings.
      const std::string* name = nullptr;
      if (levels != nullptr && field) {
        if (const CGBattleFieldInfo* info = levels->GetBattleFieldInfo(id)) name = &info->m_name;
      } else if (levels != nullptr) {
        if (const CGCampaignInfo* info = levels->GetCampaignInfo(id)) name = &info->m_name;
      }
      if (name == nullptr) {
        AddParts(kUnlockTitle, "", "");
        break;
      }
      const std::string format = Text(field ? "NEW_BATTLE_UNLOCK" : "NEW_CAMPAIGN_UNLOCK");
      AddParts(kUnlockTitle, CGTextFormatter::Format(format, *name),
               Text(field ? "NEW_BATTLE_TIP" : "NEW_CAMPAIGN_TIP"));
      break;
    }
    case CGRewardPopupLayer::E_DECK_SLOT:
      AddParts(kUnlockTitle, Text("NEW_DECK_UNLOCK"), Text("NEW_DECK_TIP"));
      break;
    default:
      break;
  }
}

void CGCCBRewardPopupPad::AddParts(const char* title, const std::string& text, const std::string& tip) {
  // A picture that cannot be created leaves m_title null, and the labels are still added.
  if ((m_title = zivo::Sprite::create(title))) {
    m_title->setPosition(214, 154);
    m_title->setName("title");
    addChild(m_title);
  }
  // One non-empty string is enough to create both labels, so a text without a tip still asks for a
  // tip label.
  if (text.empty() && tip.empty()) return;
  m_text = AddLabel(this, text, 24, zivo::Color3B(104, 20, 20), 94, "text");
  m_tip = AddLabel(this, tip, 20, zivo::Color3B(51, 1, 1), 45, "tip");
}
