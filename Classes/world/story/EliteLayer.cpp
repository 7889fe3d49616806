/*
 * Lists the campaigns the player can reach and hands the chosen one to the campaign screen through
 * the shared model. onEnter builds the list through EnterElite, then resets the count of new
 * campaigns and switches the background, which onExit puts back. Each row carries its campaign as
 * user data, and onEnterElite reads it back to learn which one was tapped.
 */
#include "world/story/EliteLayer.h"

#include <utility>
#include <vector>

#include "common/CGTextFormatter.h"
#include "core/level/CGLevelInfoManager.h"
#include "core/player/CGPlayerClientInfoManager.h"
#include "engine/base/Create.h"
#include "ui/scene/LoginScene.h"
#include "ui/text/TextString.h"
#include "world/story/CGStoryText.h"
#include "world/story/CampaignLayer.h"

namespace {

const zivo::Color3B kFinishedColour(255, 242, 53);
const zivo::Vec2 kUpperLeft(0, 1);
constexpr int kCampaignBackground = 2;
constexpr int kNormalBackground = 0;

CGPlayerClientInfoManager* Model() { return CGPlayerClientInfoManager::Instance(); }

void Label(zivo::Node* row, const std::string& text, float x, const zivo::Color3B& colour, const char* name) {
  if (zivo::Node* label = CGStoryText::AddLabel(row, text, 32, colour, kUpperLeft, x, 75))
    label->setName(name);
}

}  // namespace

EliteLayer* EliteLayer::create() {
  auto* layer = new EliteLayer();
  return zivo::finishCreate(layer, layer->init());
}

void EliteLayer::onEnter() {
  CGStoryPageLayer::onEnter();
  EnterElite();
  // Only the count is reset here. The ids in m_newCampaign stay, so a campaign keeps its mark
  // until it is opened.
  Model()->m_newCampaignCount = 0;
  if (LoginScene* scene = LoginScene::GetRunning()) {
    scene->UpdateNum(1);
    scene->ShowBG(kCampaignBackground);
  }
}

void EliteLayer::onExit() {
  if (LoginScene* scene = LoginScene::GetRunning()) scene->ShowBG(kNormalBackground);
  m_list.Remove();
  CGStoryPageLayer::onExit();
}

void EliteLayer::EnterElite() {
  const CGLevelInfoManager* tables = CGLevelInfoManager::GetInstance();
  CGPlayerClientInfoManager* model = Model();
  // Gathered before any row is made, because Build needs the number of rows up front. Without
  // tables it stays empty and a list of zero rows is built.
  std::vector<std::pair<const CGCampaignInfo*, bool>> campaigns;
  if (tables) {
    for (const auto& [id, field] : tables->GetBattleFields()) {
      if (!field.m_campaign) continue;
      const bool open = tables->CanCampaignBattle(field.m_campaign->m_id, model->m_playerInfo.m_levelProcess);
      campaigns.emplace_back(field.m_campaign, open);
      // Stops after the first closed campaign has been added, so the list ends with one locked row
      // that shows what is needed next.
      if (!open) break;
    }
  }
  m_list.Build(this, static_cast<int>(campaigns.size()), kRowHeight);
  for (const auto& [campaign, open] : campaigns) {
    CGControlButton* row =
        m_list.AddRow("UI/LevelMenu/CampaignBtn", open, campaign, "campaign" + std::to_string(campaign->m_id),
                      this, &EliteLayer::onEnterElite);
    if (!row) continue;
    const zivo::Color3B white = zivo::Color3B::white();
    Label(row, campaign->m_name, 62, white, "campaignName");
    if (open) {
      // An open row shows the next floor against the total, such as "5/10" in white; once the two
      // are equal, as in "10/10", the text turns yellow.
      const int next = CampaignLayer::GetNextFloor(campaign->m_id);
      const int floors = campaign->GetFloorCount();
      Label(row, TextString::GetTextString("CAMPAIGN_COMPLETE_PROCESS"), 284, white, "campaignProgressText");
      Label(row, CGTextFormatter::Format("%d/%d", next, floors), 395,
            next == floors ? kFinishedColour : white, "campaignProgress");
    } else {
      Label(row, campaign->m_warning, 215, white, "campaignWarning");
    }
    if (model->m_newCampaign.count(campaign->m_id) > 0) CGStoryList::AddNewMark(row, this);
  }
  GetTowerPageButton()->setHighlighted(true);
  GetStoryPageButton()->setHighlighted(false);
  // The rows are new and have not yet been moved, so the current progress is applied again to
  // bring them in line with the rest of the page.
  SetAnimatePosition(GetProgress());
}

void EliteLayer::onEnterElite(zivo::Ref* sender, unsigned) {
  auto* row = dynamic_cast<zivo::Node*>(sender);
  // The cast relies on EnterElite having passed a const CGCampaignInfo* to AddRow; storing another
  // type there would break it without a compile error.
  const auto* campaign = row ? static_cast<const CGCampaignInfo*>(row->getUserData()) : nullptr;
  if (!campaign) return;
  // Copied out so that the erase after the screen change depends on neither the row nor the
  // campaign.
  const int id = campaign->m_id;
  CGPlayerClientInfoManager* model = Model();
  // Campaign id and battle type must be in the model before EnterLayer, which gets a null
  // parameter.
  model->m_currentCampaignId = id;
  model->m_currentBattleType = CGPlayerClientInfoManager::CBT_CAMPAIGN;
  if (LoginScene* scene = LoginScene::GetRunning())
    scene->EnterLayer(kScreenId, kCampaignScreen, nullptr, false);
  model->m_newCampaign.erase(id);
}
