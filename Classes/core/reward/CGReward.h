#pragma once

#include <set>
#include <string>
#include <vector>

#include "core/record/CGPlayerInfo.h"
#include "core/record/CGPlayerRewardProgress.h"
#include "core/reward/CGRewardInfo.h"

class TiXmlElement;

// A reward rule of "Rewards.xml": an ordered list of entries that the player unlocks one after another (or
// once a day). The rule says which entries are unlocked and which is next; the server decides what is
// granted.
class CGReward {
 public:
  using SRewardProgress = CGPlayerRewardProgress::SRewardProgress;

  // m_type of each rule class
  enum {
    E_DAILY_LOGIN = 0,
    E_DAILY_LOGIN2 = 1,
    E_TOTAL_LOGIN = 2,
    E_PLAYER_LEVEL = 3,
    E_CARD_COURSE = 4,
    E_STRATEGY_COURSE = 5,
    E_LEVEL_COURSE = 6,
    E_EXPLORE = 7,
    E_CAMPAIGN = 8,
    E_PAY = 9,
    E_INVITED = 10,
    E_INVITE_COUNT = 11,
    E_LEVEL_STARS = 12,
    E_VIP_DAILY = 13,
    E_SHARE = 14,
    E_APP_COMMENT = 15,
    E_CARD_GUIDE = 16,
    E_DAILY_LOGIN_TEMP = 100,
  };

  // Entries beyond this are not read: reward ids keep the entry index in 16 bits.
  static constexpr int kMaxEntries = 65536;

  explicit CGReward(int type) : m_type(type) {}
  virtual ~CGReward() = default;

  // All entries (the VIP rule: those of the player's VIP level).
  virtual std::vector<CGRewardInfo> GetDisplayRewardsInfo(const CGPlayerInfo& player);
  // False without element or "id"; reads "title" and replaces the entries by one per `RewardInfo` child,
  // whether or not that entry has items.
  virtual bool Load(const TiXmlElement* element);
  // The entry to offer next, with `progress` set to what taking it would record; false when there is none.
  virtual bool CheckNextReward(const CGPlayerInfo& player, CGRewardInfo& entry, SRewardProgress& progress);
  // Adds the indices of the entries the player has reached and not taken.
  virtual void GetUnlockedReward(const CGPlayerInfo& player, std::set<int>& indices);
  // Sets the entry's reached flag and progress text for the player.
  virtual bool CheckReward(const CGPlayerInfo& player, CGRewardInfo& entry);

  int GetEntryCount() const { return static_cast<int>(m_entries.size()); }
  // Entry i, or null.
  const CGRewardInfo* GetEntry(int index) const;
  // Card rewards of every entry become tradeable or not.
  void SetCardsTradeable(bool tradeable);

  int m_id = 0;
  int m_type;
  std::string m_title;
  std::vector<CGRewardInfo> m_entries;

 protected:
  // The player's progress of this rule (step -1 when never taken).
  SRewardProgress ProgressOf(const CGPlayerInfo& player) const;
  // Whether the progress was taken on the current server day.
  static bool TakenToday(const SRewardProgress& progress);
  static CGDateTime Now();
};
