/*
 * Lists the levels of the current battle field and passes the tapped one on through the shared
 * model. EnterLevel first decides which levels to show, then builds the list, restores its scroll
 * position and adds the rows with their stars. onExit stores that position under the field's id
 * before it drops the list, so a later visit to the same field resumes there.
 */
#include "world/story/LevelLayer.h"

#include <string>
#include <vector>

#include "core/level/CGLevelInfoManager.h"
#include "core/platform/AccessPlatForm.h"
#include "core/player/CGPlayerClientInfoManager.h"
#include "engine/base/Create.h"
#include "engine/control/ScrollView.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/LabelTTF.h"
#include "ui/scene/LoginScene.h"
#include "ui/text/TextString.h"
#include "ui/widget/CGControlButton.h"
#include "world/story/CGStoryText.h"

namespace {

const zivo::Vec2 kLowerLeft(0, 0);

CGPlayerClientInfoManager* Model() { return CGPlayerClientInfoManager::Instance(); }

// Draws three stars, the first `stars` of them filled: for 2, those at x 313 and 375 are filled
// and the one at 437 is empty.
void AddStars(zivo::Node* row, int stars) {
  for (int j = 0; j < 3; ++j) {
    const bool filled = j < stars;
    zivo::Node* star =
        CGStoryText::AddPicture(row, filled ? "UI/LevelMenu/Star.png" : "UI/LevelMenu/StarBg.png", kLowerLeft,
                                313 + 62 * static_cast<float>(j), 34);
    if (star) star->setName((filled ? "star" : "starEmpty") + std::to_string(j));
  }
}

}  // namespace

LevelLayer* LevelLayer::create() {
  auto* layer = new LevelLayer();
  return zivo::finishCreate(layer, layer->init());
}

bool LevelLayer::init() {
  if (!CGReturnLayer::init()) return false;
  CGStoryText::AddPicture(this, kSeparatorImage, zivo::Vec2(0.5f, 0.5f), kTitleX, kTitleY);
  if (AccessPlatForm::IsZerbix()) {
    CGControlButton* share = CGControlButton::CreateWithImages(
        "UI/ShopMenu/btn_shareL1.png", "UI/ShopMenu/btn_shareL2.png", "UI/ShopMenu/btn_shareL3.png");
    // The share button is optional: if it cannot be made, the layer still works without it.
    if (share) {
      share->setPosition(584, 763);
      share->setName("shareButton");
      share->addTargetWithActionForControlEvents(this, &LevelLayer::onShare,
                                                 zivo::E_CONTROL_EVENT_TOUCH_UP_INSIDE);
      addChild(share);
    }
  }
  return true;
}

void LevelLayer::onEnter() {
  CGReturnLayer::onEnter();
  EnterLevel();
}

// The offset has to be read before m_list.Remove takes the view away. It is filed under the
// model's current field id, so that id must still be the displayed field's when the screen closes;
// otherwise the position would be restored for a different field.
void LevelLayer::onExit() {
  // An entry that built nothing (no such field) has no list whose place could be kept.
  if (zivo::ScrollView* view = m_list.GetView())
    m_savedOffsets[Model()->m_currentBattleFieldId] = view->getContentOffset();
  if (m_title) m_title->removeFromParentAndCleanup(true);
  m_title = nullptr;
  m_list.Remove();
  CGReturnLayer::onExit();
}

void LevelLayer::EnterLevel() {
  const CGLevelInfoManager* tables = CGLevelInfoManager::GetInstance();
  CGPlayerClientInfoManager* model = Model();
  const CGBattleFieldInfo* field =
      tables ? tables->GetBattleFieldInfo(model->m_currentBattleFieldId) : nullptr;
  if (!field) return;
  model->m_currentBattleBackGround = field->m_backGround;
  if (m_title) m_title->removeFromParentAndCleanup(true);
  m_title = CGStoryText::AddTitle(this, field->m_name);

  // Collected first because Build needs the row count. The loop ends after the first closed level,
  // so later levels stay out even if their own condition is met.
  std::vector<std::pair<const CGLevelInfo*, bool>> levels;
  for (const CGLevelInfo* level : field->m_levels) {
    const bool open = CheckLevelEnable(level);
    levels.emplace_back(level, open);
    if (!open) break;
  }
  m_list.Build(this, static_cast<int>(levels.size()), kRowHeight);
  // Build has to come first, as the offset belongs to the view it makes. A field without a stored
  // offset starts at (0, 0), and the change is made without animation.
  if (zivo::ScrollView* view = m_list.GetView()) {
    auto saved = m_savedOffsets.find(field->m_bfid);
    view->setContentOffset(saved == m_savedOffsets.end() ? zivo::Vec2(0, 0) : saved->second, false);
  }
  LoginScene* scene = LoginScene::GetRunning();
  const CGPlayerLevelProcess& progress = model->m_playerInfo.m_levelProcess;
  for (const auto& [level, open] : levels) {
    CGControlButton* row =
        m_list.AddRow("UI/LevelMenu/LevelBtn", open, level, "level" + std::to_string(level->m_id), this,
                      &LevelLayer::onEnterLevel);
    if (!row) continue;
    if (zivo::Node* name =
            CGStoryText::AddLabel(row, level->m_name, 32, zivo::Color3B::white(), kLowerLeft, 54, 40))
      name->setName("levelName");
    if (scene) scene->AddTutorialListener(row);
    AddStars(row, progress.GetClearedCount(level->m_id));
  }
  // New rows have not been slid yet, so the layer's current progress is applied to them.
  SetAnimatePosition(GetProgress());
}

// A negative m_preid marks a level without a predecessor: -1 is open at once, while 12 waits until
// level 12 counts as cleared.
bool LevelLayer::CheckLevelEnable(const CGLevelInfo* level) {
  if (!level) return false;
  return level->m_preid < 0 || Model()->m_playerInfo.m_levelProcess.IsLevelCleared(level->m_preid);
}

void LevelLayer::onEnterLevel(zivo::Ref* sender, unsigned) {
  auto* row = dynamic_cast<zivo::Node*>(sender);
  // The user data is the level pointer that EnterLevel gave to AddRow, and the cast holds only as
  // long as both use the same type.
  const auto* level = row ? static_cast<const CGLevelInfo*>(row->getUserData()) : nullptr;
  if (!level) return;
  CGPlayerClientInfoManager* model = Model();
  // DifficultyLayer finds its level through this id, so it must be set before the screen changes.
  // The battle type is set as well, since EliteLayer leaves it at the campaign value.
  model->m_currentBattleInfoId = level->m_id;
  model->m_currentBattleType = CGPlayerClientInfoManager::CBT_NORMAL;
  if (LoginScene* scene = LoginScene::GetRunning())
    scene->EnterLayer(kScreenId, kDifficultyScreen, nullptr, false);
}

void LevelLayer::onShare(zivo::Ref*, unsigned) {
  LoginScene* scene = LoginScene::GetRunning();
  if (!scene) return;
  // The screen is saved before the share layer is brought up. SaveScreen gets the bare file name
  // and ShowShareLayer the full path, so both must keep using kScreenshot to mean the same
  // picture.
  scene->SaveScreen(kScreenshot);
  scene->ShowShareLayer(TextString::GetTextString("SHARE_CONTENT_LEVEL"),
                        zivo::FileUtils::getInstance()->getWritablePath() + kScreenshot);
}

// The rows belong to m_list, not to the base layer's own animation, so they are slid separately.
void LevelLayer::SetAnimatePosition(float progress) {
  CGReturnLayer::SetAnimatePosition(progress);
  m_list.Slide(progress);
}
