/*
 * Builds its panels once in init and handles no input of its own. One channel check decides both
 * whether the community panel exists and how high the support panel sits. Both panels come from
 * AddPanel and are filled by AddText, which places labels in the panel's own coordinates, so
 * moving a panel moves its text along.
 */
#include "account/menu/CGContactUsLayer.h"

#include "core/platform/AccessPlatForm.h"
#include "engine/base/Create.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "ui/text/TextString.h"

namespace {

const zivo::Color3B kDarkText(39, 36, 35);
const zivo::Color3B kRedText(104, 20, 20);
const char* const kPanelImage = "UI/Common/MessageBoxBG.png";

// The key both looks up the text and names the node, so a label can be found by its key whatever
// the language. A label that cannot be created is skipped.
void AddText(zivo::Node* panel, const char* key, float size, const zivo::Color3B& color,
             const zivo::Vec2& anchor, float x, float y) {
  zivo::LabelTTF* label =
      zivo::LabelTTF::create(TextString::GetTextString(key), CGContactUsLayer::kFontName, size);
  if (!label) return;
  label->setColor(color);
  label->setAnchorPoint(anchor);
  label->setPosition(x, y);
  label->setName(key);
  panel->addChild(label);
}

// Returns null, with nothing added to the parent, when the background is missing; a missing
// heading is tolerated.
zivo::Sprite* AddPanel(zivo::Node* parent, float y, const char* heading, const char* name) {
  zivo::Sprite* panel = zivo::Sprite::create(kPanelImage);
  if (!panel) return nullptr;
  panel->setPosition(320, y);
  panel->setName(name);
  parent->addChild(panel);
  if (zivo::Sprite* title = zivo::Sprite::create(heading)) {
    // Anchored at its bottom edge, the heading stands on y 164 and grows upwards, whatever its
    // height.
    title->setAnchorPoint(zivo::Vec2(0.5f, 0));
    title->setPosition(260, 164);
    panel->addChild(title);
  }
  return panel;
}

}  // namespace

CGContactUsLayer* CGContactUsLayer::create() {
  auto* layer = new CGContactUsLayer();
  return zivo::finishCreate(layer, layer->init());
}

bool CGContactUsLayer::init() {
  if (!CGReturnLayer::init()) return false;
  const bool ownChannel = AccessPlatForm::IsZerbix();
  // With two panels this one moves up to 478, which puts it 264 above the community panel at 214.
  // It is required, whereas a community panel that fails to load does not stop the screen.
  if (!AddSupportPanel(ownChannel ? 478 : 365)) return false;
  if (ownChannel) AddCommunityPanel();
  return true;
}

bool CGContactUsLayer::AddSupportPanel(float y) {
  zivo::Sprite* panel = AddPanel(this, y, "UI/Common/tlt_srvCnt.png", "supportPanel");
  if (!panel) return false;
  const zivo::Vec2 centre(0.5f, 0.5f);
  // Each value sits 25 below its caption (157 and 132, 91 and 66).
  AddText(panel, "KEFU_QQ_WORD", 24, kDarkText, centre, 260, 157);
  AddText(panel, "KEFU_QQ", 22, kRedText, centre, 260, 132);
  AddText(panel, "KEFU_YOUXIANG_WORD", 24, kDarkText, centre, 260, 91);
  AddText(panel, "KEFU_YOUXIANG", 22, kRedText, centre, 260, 66);
  return true;
}

void CGContactUsLayer::AddCommunityPanel() {
  zivo::Sprite* panel = AddPanel(this, 214, "UI/Common/tlt_srvAtt.png", "communityPanel");
  if (!panel) return;
  struct Row {
    float y;
    const char* caption;
    float captionX;
    const char* value;
  };
  const Row rows[] = {
      {154, "GUANFANG_QQQUN_WORD", 266, "GUANFANG_QQQUN"},
      {123, "GUANFANG_XINLANGWEIBO_WORD", 260, "GUANFANG_XINLANGWEIBO"},
      {92, "GUANFANG_TENGXUNWEIBO_WORD", 260, "GUANFANG_TENGXUNWEIBO"},
      {61, "GUANFANG_WEIXIN_WORD", 260, "GUANFANG_WEIXIN"},
  };
  for (const Row& row : rows) {
    // The caption ends at captionX and the value starts at 274, so texts of any length grow away
    // from the gap: 14 wide for 260, 8 for 266.
    AddText(panel, row.caption, 22, kDarkText, zivo::Vec2(1, 0), row.captionX, row.y);
    AddText(panel, row.value, 22, kRedText, zivo::Vec2(0, 0), 274, row.y);
  }
}
