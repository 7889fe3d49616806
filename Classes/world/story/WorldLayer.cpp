/*
 * Rebuilds the battle field list and the tower badge on entry and takes both down on exit.
 * EnterNormal gathers the fields from the level tables and gives each row its field's pointer;
 * onEnterNormal reads that pointer back on a tap and passes the field's id on through the shared
 * player model. The model also holds the set of new fields, which decides the marks on the rows
 * and loses an id once that field is tapped.
 */
#include "world/story/WorldLayer.h"

#include <utility>
#include <vector>

#include "common/CGTextFormatter.h"
#include "core/level/CGLevelInfoManager.h"
#include "core/player/CGPlayerClientInfoManager.h"
#include "engine/base/Create.h"
#include "ui/scene/LoginScene.h"
#include "ui/text/TextString.h"
#include "ui/widget/CGNumberBadge.h"
#include "world/story/CGStoryText.h"

namespace {

const zivo::Color3B kProgressColour(255, 243, 217);
const zivo::Vec2 kLowerLeft(0, 0);

CGPlayerClientInfoManager* Model() { return CGPlayerClientInfoManager::Instance(); }

// Over the field's levels: the difficulties won, and three a level.
std::pair<int, int> ClearedOf(const CGBattleFieldInfo& field) {
  const CGPlayerLevelProcess& progress = Model()->m_playerInfo.m_levelProcess;
  int cleared = 0;
  for (const CGLevelInfo* level : field.m_levels) cleared += progress.GetStarCount(level->m_id);
  // Five levels with star counts 3, 3, 2, 0 and 0 give 8 and 15, shown later as "08/15" with a
  // profit of 800. A field without levels gives 0 and 0.
  return {cleared, 3 * static_cast<int>(field.m_levels.size())};
}

}  // namespace

WorldLayer* WorldLayer::create() {
  auto* layer = new WorldLayer();
  return zivo::finishCreate(layer, layer->init());
}

void WorldLayer::onEnter() {
  CGStoryPageLayer::onEnter();
  EnterNormal();
  CGPlayerClientInfoManager* model = Model();
  // Clears the count alone. The ids in m_newBattleField stay, so a row keeps its mark on later
  // visits until its field is tapped.
  model->m_newBattleFieldCount = 0;
  LoginScene* scene = LoginScene::GetRunning();
  if (scene) scene->UpdateNum(1);
  if (model->m_newCampaignCount > 0) {
    m_badge = CGNumberBadge::create(model->m_newCampaignCount, 0.7f);
    if (m_badge) {
      m_badge->setAnchorPoint(kLowerLeft);
      m_badge->setPosition(120, 48);
      m_badge->setName("towerBadge");
      GetTowerPageButton()->addChild(m_badge);
    }
  }
  if (scene) scene->checkPayedMoney();
}

void WorldLayer::onExit() {
  if (m_badge) m_badge->removeFromParentAndCleanup(true);
  // onEnter makes a badge only when there are new campaigns, so a pointer kept here could be
  // removed a second time on the next exit.
  m_badge = nullptr;
  m_list.Remove();
  CGStoryPageLayer::onExit();
}

void WorldLayer::EnterNormal() {
  const CGLevelInfoManager* tables = CGLevelInfoManager::GetInstance();
  CGPlayerClientInfoManager* model = Model();
  std::vector<std::pair<const CGBattleFieldInfo*, bool>> fields;
  if (tables) {
    for (const auto& [id, field] : tables->GetBattleFields()) {
      const bool open = model->CheckBattleFieldEnable(&field);
      fields.emplace_back(&field, open);
      // Leaves after the field is added, so the first closed one still gets a row: with 1 and 2
      // open and 3 and 4 closed, the rows are 1, 2 and 3.
      if (!open) break;
    }
  }
  // Build needs the number of rows up front, which is why the fields are collected before any row
  // is made.
  m_list.Build(this, static_cast<int>(fields.size()), kRowHeight);
  LoginScene* scene = LoginScene::GetRunning();
  for (const auto& [field, open] : fields) {
    CGControlButton* row =
        m_list.AddRow("UI/LevelMenu/LevelBtn", open, field, "field" + std::to_string(field->m_bfid), this,
                      &WorldLayer::onEnterNormal);
    if (!row) continue;
    if (zivo::Node* name =
            CGStoryText::AddLabel(row, field->m_name, 32, zivo::Color3B::white(), kLowerLeft, 54, 40))
      name->setName("fieldName");
    if (open) {
      const auto [cleared, possible] = ClearedOf(*field);
      CGStoryText::AddLabel(row, TextString::GetTextString("LEVEL_PROFIT"), 32, zivo::Color3B::white(),
                            zivo::Vec2(0, 0.5f), 274, 33);
      CGStoryText::AddPicture(row, "UI/LevelMenu/Star.png", kLowerLeft, 300, 55);
      if (zivo::Node* count =
              CGStoryText::AddNumber(row, CGTextFormatter::Format("%02d/%02d", cleared, possible),
                                     kProgressColour, kLowerLeft, 357, 59))
        count->setName("fieldProgress");
      if (zivo::Node* profit = CGStoryText::AddNumber(row, CGTextFormatter::Format("%d", cleared * 100),
                                                      zivo::Color3B::white(), kLowerLeft, 357, 20, 0.8f))
        profit->setName("fieldProfit");
      if (model->m_newBattleField.count(field->m_bfid) > 0) CGStoryList::AddNewMark(row, this);
    }
    if (scene) scene->AddTutorialListener(row);
  }
  SetAnimatePosition(GetProgress());
}

void WorldLayer::onEnterNormal(zivo::Ref* sender, unsigned) {
  auto* row = dynamic_cast<zivo::Node*>(sender);
  const auto* field = row ? static_cast<const CGBattleFieldInfo*>(row->getUserData()) : nullptr;
  if (!field) return;
  // Copied out first, so the erase after the screen change needs neither the row nor its field.
  const int id = field->m_bfid;
  CGPlayerClientInfoManager* model = Model();
  model->m_currentBattleFieldId = id;
  if (LoginScene* scene = LoginScene::GetRunning())
    scene->EnterLayer(kScreenId, kLevelScreen, nullptr, false);
  model->m_newBattleField.erase(id);
}
