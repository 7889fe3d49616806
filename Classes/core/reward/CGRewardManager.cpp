/*
 * Builds rule objects from the XML by looking up element names in a table, then passes questions
 * about a player on to them. Load fills the list that the other methods search from the front, so
 * file order decides which rule wins. GetAllUnlockedReward packs rule id and entry index into one
 * number, and GetRewardInfo splits it again to find the entry.
 */
#include "core/reward/CGRewardManager.h"

#include <tinyxml.h>

#include <cstring>

#include "cardbattle/data/XmlDataFile.h"
#include "common/GameCommon.h"
#include "core/reward/rule/CGAppCommentReward.h"
#include "core/reward/rule/CGCardGuideReward.h"
#include "core/reward/rule/CGDailyLoginReward.h"
#include "core/reward/rule/CGDailyLoginReward2.h"
#include "core/reward/rule/CGDailyLoginTempReward.h"
#include "core/reward/rule/CGPlayerCardCourseReward.h"
#include "core/reward/rule/CGPlayerCompaignReward.h"
#include "core/reward/rule/CGPlayerExploreReward.h"
#include "core/reward/rule/CGPlayerInviteCountReward.h"
#include "core/reward/rule/CGPlayerInvitedReward.h"
#include "core/reward/rule/CGPlayerLevelCourseReward.h"
#include "core/reward/rule/CGPlayerLevelReward.h"
#include "core/reward/rule/CGPlayerLevelStarsReward.h"
#include "core/reward/rule/CGPlayerPayReward.h"
#include "core/reward/rule/CGPlayerStrategyCourseReward.h"
#include "core/reward/rule/CGPlayerVipDailyReward.h"
#include "core/reward/rule/CGShareReward.h"
#include "core/reward/rule/CGTotalLoginReward.h"

namespace {

// Gives each rule class a factory of the same signature, so its address fits RuleKind::make.
template <class Rule>
std::unique_ptr<CGReward> make() {
  return std::make_unique<Rule>();
}

struct RuleKind {
  const char* element;
  std::unique_ptr<CGReward> (*make)();
};

// The names are compared exactly, case and odd spellings such as "PlayerCompaignReward" included.
// A new rule class needs a row here, or its elements are skipped without a log line.
const RuleKind kRuleKinds[] = {
    {"DailyLoginReward", make<CGDailyLoginReward>},
    {"DailyLoginReward2", make<CGDailyLoginReward2>},
    {"TotalLoginReward", make<CGTotalLoginReward>},
    {"PlayerLevelReward", make<CGPlayerLevelReward>},
    {"PlayerCardCourseReward", make<CGPlayerCardCourseReward>},
    {"PlayerStrategyCourseReward", make<CGPlayerStrategyCourseReward>},
    {"PlayerLevelCourseReward", make<CGPlayerLevelCourseReward>},
    {"PlayerExploreReward", make<CGPlayerExploreReward>},
    {"PlayerCompaignReward", make<CGPlayerCompaignReward>},
    {"PlayerPayReward", make<CGPlayerPayReward>},
    {"PlayerInvitedReward", make<CGPlayerInvitedReward>},
    {"PlayerInviteCountReward", make<CGPlayerInviteCountReward>},
    {"PlayerLevelStarsReward", make<CGPlayerLevelStarsReward>},
    {"PlayerVipDailyReward", make<CGPlayerVipDailyReward>},
    {"ShareReward", make<CGShareReward>},
    {"CommentReward", make<CGAppCommentReward>},
    {"CardGuideReward", make<CGCardGuideReward>},
    {"DailyLoginTempReward", make<CGDailyLoginTempReward>},
};

// The low 16 bits: 65536 - 1 = 65535.
constexpr unsigned kEntryMask = (1u << CGRewardManager::kEntryBits) - 1;

}  // namespace

std::unique_ptr<CGReward> CGRewardManager::MakeRule(const char* elementName) {
  for (const RuleKind& kind : kRuleKinds) {
    if (std::strcmp(kind.element, elementName) == 0) return kind.make();
  }
  return nullptr;
}

bool CGRewardManager::Load(const std::string& path) {
  // Cleared before the file is opened, so a failed load leaves no rules rather than the old ones.
  // Rule pointers obtained earlier become invalid here.
  Clear();
  TiXmlDocument document;
  // The document owns the elements, so it has to outlive the loop over them.
  const TiXmlElement* root = cardbattle::XmlDataFile::OpenRoot(path, "Rewards", document);
  if (!root) return false;
  for (const TiXmlElement* e = root->FirstChildElement(); e; e = e->NextSiblingElement()) {
    std::unique_ptr<CGReward> rule = MakeRule(e->Value());
    if (!rule) continue;
    if (!rule->Load(e)) {
      GameCommon::GameLog("load %s %s failed!\n", path.c_str(), e->Value());
      continue;
    }
    // Has to follow the rule's Load, which replaces the entries this call changes.
    rule->SetCardsTradeable(false);
    m_rewards.push_back(std::move(rule));
  }
  return true;
}

CGReward* CGRewardManager::GetRewardByType(int type) const {
  for (const auto& rule : m_rewards) {
    if (rule->m_type == type) return rule.get();
  }
  return nullptr;
}

// When two rules share an id, the later one cannot be reached from here, though CheckAllNextReward
// and GetAllUnlockedReward still visit it.
CGReward* CGRewardManager::GetRewardById(int id) const {
  for (const auto& rule : m_rewards) {
    if (rule->m_id == id) return rule.get();
  }
  return nullptr;
}

bool CGRewardManager::CheckNextReward(int ruleId, const CGPlayerInfo& player, CGRewardInfo& entry,
                                      CGReward::SRewardProgress& progress) const {
  CGReward* rule = GetRewardById(ruleId);
  if (!rule) return false;
  bool next = rule->CheckNextReward(player, entry, progress);
  // Set after the call, because a rule that offers something assigns the whole entry and would
  // overwrite the id. It is set even when nothing is offered.
  entry.m_ruleId = ruleId;
  return next;
}

void CGRewardManager::CheckAllNextReward(const CGPlayerInfo& player, std::vector<CGRewardInfo>& out) const {
  out.clear();
  for (const auto& rule : m_rewards) {
    // Made anew for each rule, so nothing left by one rule shows up in the next. The progress is
    // dropped; a caller who needs it asks CheckNextReward.
    CGRewardInfo entry;
    CGReward::SRewardProgress progress;
    if (!rule->CheckNextReward(player, entry, progress)) continue;
    entry.m_ruleId = rule->m_id;
    out.push_back(entry);
  }
}

void CGRewardManager::GetAllUnlockedReward(const CGPlayerInfo& player, std::set<int>& ids) const {
  for (const auto& rule : m_rewards) {
    // Rules report plain indices, which mean nothing outside the rule until combined with its id.
    // `ids` is added to, not cleared.
    std::set<int> indices;
    rule->GetUnlockedReward(player, indices);
    for (int index : indices) ids.insert(MakeRewardId(rule->m_id, index));
  }
}

bool CGRewardManager::GetRewardInfo(int rewardId, CGRewardInfo& out) const {
  // Unsigned, so the right shift brings in zeros: 196610 gives rule 196610 >> 16 = 3 and entry
  // 196610 & 65535 = 2.
  unsigned id = static_cast<unsigned>(rewardId);
  const CGReward* rule = GetRewardById(static_cast<int>(id >> kEntryBits));
  const CGRewardInfo* entry = rule ? rule->GetEntry(static_cast<int>(id & kEntryMask)) : nullptr;
  if (!entry) return false;
  out = *entry;
  return true;
}

// The inverse of the split in GetRewardInfo: rule 3, entry 2 gives 3 x 65536 + 2 = 196610. Rule
// ids from 0 to 65535 survive the round trip; higher bits are shifted out.
int CGRewardManager::MakeRewardId(int ruleId, int index) {
  return static_cast<int>((static_cast<unsigned>(ruleId) << kEntryBits) |
                          (static_cast<unsigned>(index) & kEntryMask));
}
