/*
 * Loads the story map into four id-keyed tables and answers questions about it: which field holds
 * a level, what a campaign requires, and which weekday event is open now. Stories and campaigns
 * are read first because battle fields and events resolve their ids against them and keep pointers
 * into those maps. Campaign ids may arrive combined with an event id, so most lookups strip the
 * event part first. Opening times are compared with the current server time.
 */
#include "core/level/CGLevelInfoManager.h"

#include <tinyxml.h>

#include "cardbattle/data/XmlDataFile.h"
#include "common/CGDateTime.h"
#include "common/GameCommon.h"
#include "core/record/CGPlayerLevelProcess.h"

using cardbattle::XmlDataFile;

namespace {

// Reads every child of that name into `table` under the id `idOf` gives; an element whose `load` fails is
// logged and skipped. False when one failed.
template <class Entry, class Load, class IdOf>
bool loadAll(const std::string& path, const TiXmlElement* root, const char* tag, const char* kind,
             std::map<int, Entry>& table, Load load, IdOf idOf) {
  // Records a failure without stopping the loop, so one bad element costs only itself.
  bool complete = true;
  for (const TiXmlElement* e = root->FirstChildElement(tag); e; e = e->NextSiblingElement(tag)) {
    Entry entry;
    if (!load(entry, e)) {
      GameCommon::GameLog("load %s %s failed!\n", path.c_str(), kind);
      complete = false;
      continue;
    }
    int id = idOf(entry);
    // emplace leaves an existing key alone, so of two elements with the same id the first wins,
    // and the duplicate does not count as a failure. Map nodes do not move on later inserts, which
    // keeps pointers taken during loading valid.
    table.emplace(id, std::move(entry));
  }
  return complete;
}

// The pointer refers to the entry inside the map, not to a copy; null when the id is absent.
template <class Entry>
const Entry* find(const std::map<int, Entry>& table, int id) {
  auto found = table.find(id);
  return found == table.end() ? nullptr : &found->second;
}

// Strips the event part: 3000012 becomes 12, and a plain 12 stays 12.
int reduced(int campaignId) { return campaignId % CGLevelInfoManager::kWorkdayCampaignFactor; }

int currentWeekHour() { return CGDateTime::getCurrentServerDatetime().GetWeekHour(); }

}  // namespace

int CGLevelInfoManager::Load(const std::string& path) {
  // Comes before the file is opened, so a missing file leaves the tables empty rather than holding
  // the previous content.
  Clear();
  TiXmlDocument document;
  const TiXmlElement* root = XmlDataFile::OpenRoot(path, "Levels", document);
  if (!root) return 0;
  // Both flags default to true and must be read before the tables, because the story and campaign
  // loaders pass them on to the rewards.
  m_battleTrade = XmlDataFile::Int(root, "battletrade", 1) != 0;
  m_campaignTrade = XmlDataFile::Int(root, "campaigntrade", 1) != 0;
  bool complete = loadAll(
      path, root, "Story", "story", m_levels,
      [this](CGLevelInfo& level, const TiXmlElement* e) { return level.Load(e, m_battleTrade); },
      [](const CGLevelInfo& level) { return level.m_id; });
  // &= always evaluates its right side, so the later tables are read even when an earlier one had
  // a failure.
  complete &= loadAll(
      path, root, "Campaign", "campaign", m_campaigns,
      [this](CGCampaignInfo& campaign, const TiXmlElement* e) { return campaign.Load(e, m_campaignTrade); },
      [](const CGCampaignInfo& campaign) { return campaign.m_id; });
  // The field looks up levels and campaigns in this manager, which works only once the two tables
  // above are filled.
  complete &= loadAll(
      path, root, "BattleField", "battle field", m_battleFields,
      [this](CGBattleFieldInfo& field, const TiXmlElement* e) { return field.Load(e, *this); },
      [](const CGBattleFieldInfo& field) { return field.m_bfid; });
  complete &= loadAll(
      path, root, "WorkdayEvent", "workday event", m_workdayEvents,
      [this](CGWorkdayEventInfo& event, const TiXmlElement* e) { return event.Load(e, *this); },
      [](const CGWorkdayEventInfo& event) { return event.m_weid; });
  return complete ? 1 : 0;
}

void CGLevelInfoManager::Clear() {
  // Fields and events point into the levels and campaigns: they go first.
  m_workdayEvents.clear();
  m_battleFields.clear();
  m_campaigns.clear();
  m_levels.clear();
}

const CGLevelInfo* CGLevelInfoManager::GetLevelInfo(int id) const { return find(m_levels, id); }

const CGBattleFieldInfo* CGLevelInfoManager::GetBattleFieldInfo(int bfid) const {
  return find(m_battleFields, bfid);
}

const CGCampaignInfo* CGLevelInfoManager::GetCampaignInfo(int campaignId) const {
  // Campaigns are stored under their full id but looked up under the reduced one, so ids in the
  // table need to be below 1000000.
  return find(m_campaigns, reduced(campaignId));
}

const CGWorkdayEventInfo* CGLevelInfoManager::GetWorkdayEventInfo(int weid) const {
  return find(m_workdayEvents, weid);
}

const CGBattleFieldInfo* CGLevelInfoManager::FieldOfLevel(int levelId) const {
  for (const auto& entry : m_battleFields) {
    if (entry.second.HasLevel(levelId)) return &entry.second;
  }
  return nullptr;
}

// Compares the id as given; callers that may hold a combined id reduce it first.
const CGBattleFieldInfo* CGLevelInfoManager::FieldOfCampaign(int campaignId) const {
  for (const auto& entry : m_battleFields) {
    const CGCampaignInfo* campaign = entry.second.m_campaign;
    if (campaign && campaign->m_id == campaignId) return &entry.second;
  }
  return nullptr;
}

int CGLevelInfoManager::GetLevelBattleFieldId(int levelId) const {
  const CGBattleFieldInfo* field = FieldOfLevel(levelId);
  return field ? field->m_bfid : -1;
}

int CGLevelInfoManager::GetLevelBattleFieldStrategyStartTurn(int levelId) const {
  const CGBattleFieldInfo* field = FieldOfLevel(levelId);
  return field ? field->m_ai : 0;
}

// No reduction here: 3000012 gives -1 even when a field leads to campaign 12.
int CGLevelInfoManager::GetCampaignBattleFieldId(int campaignId) const {
  const CGBattleFieldInfo* field = FieldOfCampaign(campaignId);
  return field ? field->m_bfid : -1;
}

bool CGLevelInfoManager::GetCampaignPreids(int campaignId, std::vector<int>& levelIds) const {
  const CGBattleFieldInfo* field = FieldOfCampaign(reduced(campaignId));
  if (!field) return false;
  // Appends without clearing, so anything the caller already had in the vector is kept.
  for (const CGLevelInfo* level : field->m_levels) levelIds.push_back(level->m_id);
  return true;
}

bool CGLevelInfoManager::CanCampaignBattle(int campaignId, const CGPlayerLevelProcess& progress) const {
  std::vector<int> levelIds;
  // No field means no requirement. A field whose level list is empty also passes, since the loop
  // below finds nothing uncleared.
  if (!GetCampaignPreids(campaignId, levelIds)) return true;
  for (int levelId : levelIds) {
    if (!progress.IsLevelCleared(levelId)) return false;
  }
  return true;
}

bool CGLevelInfoManager::IsCampaignOpen(int campaignId) const {
  int campaign = reduced(campaignId);
  // A campaign on the map is open at any hour; the clock matters only for the others.
  if (FieldOfCampaign(campaign)) return true;
  return GetCurrentWorkdayEventInfo(campaign) != nullptr;
}

// Ignores the opening hours: true even while the event is closed.
bool CGLevelInfoManager::IsWorkdayEvent(int campaignId) const {
  int campaign = reduced(campaignId);
  for (const auto& entry : m_workdayEvents) {
    if (entry.second.HasCampaign(campaign)) return true;
  }
  return false;
}

const CGWorkdayEventInfo* CGLevelInfoManager::GetCurrentWorkdayEventInfo(int campaignId) const {
  int campaign = reduced(campaignId);
  // Read once, so every event is tested against the same moment.
  int weekHour = currentWeekHour();
  for (const auto& entry : m_workdayEvents) {
    // Both tests apply to the same event, so a closed event listing the campaign does not hide a
    // later open one.
    if (entry.second.HasCampaign(campaign) && entry.second.IsOpenAt(weekHour)) return &entry.second;
  }
  return nullptr;
}

const CGWorkdayEventInfo* CGLevelInfoManager::GetCurrentWorkdayEventInfo() const {
  int weekHour = currentWeekHour();
  for (const auto& entry : m_workdayEvents) {
    if (entry.second.IsOpenAt(weekHour)) return &entry.second;
  }
  return nullptr;
}

int CGLevelInfoManager::GetWorkdayEventId(const CGWorkdayEventInfo* event, int campaignId) {
  // Event 3 with campaign 12 gives 3000012, from which GetCampaignStartWeekday gets back 3. The
  // product is formed in 64 bits; the result fits an int with any campaign id for event ids up to
  // 2146.
  long long composite = static_cast<long long>(event ? event->m_weid : 0) * kWorkdayCampaignFactor;
  return static_cast<int>(composite + reduced(campaignId));
}
