#pragma once

#include <string>
#include <vector>

#include "cardbattle/records/CardBattlePlayerInfo.h"
#include "cardbattle/records/CardInfoWithState.h"
#include "core/reward/CGGeneralRewards.h"
#include "core/reward/CGGeneralRewardsReturn.h"

class DevWorld;
struct DevPlayer;

// What the server makes and grants: cards from their definitions, new players with their starter
// collection, computer opponents, the player's side of a battle, and grants that go into the player's record
// and into the reply's reward record at once.
class CGLevelDifficulty;
struct CGCampaignFloor;
struct CGCardLevelInfo;

class DevCollection {
 public:
  static constexpr int kStarterCards[] = {1, 9, 17, 25};
  // The starter cards the first-run screen offers, by position 1 to 3.
  static constexpr int kStartCardChoices[] = {27, 28, 32};
  static constexpr int kDeckSlots = 8;   // entries of a saved lineup, empty slots (0) included
  static constexpr int kCardCount = 40;  // battle cards 1..40 of the sample tables

  static constexpr int kVeteranTutorial = 100;  // past every tutorial milestone
  static constexpr int kVeteranLevel = 10;
  static constexpr int kVeteranLoginDays = 7;
  static constexpr int kVeteranCards = 12;

  explicit DevCollection(DevWorld& world) : m_world(world) {}
  // New players start as after a week of play: the tutorial done, level 10, seven login days, more cards.
  void SetVeteran(bool veteran) { m_veteran = veteran; }

  cardbattle::CardInfo MakeCard(int cardId, int level, int stars);
  // The base record, starter cards, a strategy, the first lineup, a welcome mail.
  void SetUpNewPlayer(DevPlayer& player, const std::string& roleName, bool female);
  // A computer side of `cardCount` cards chosen by `seed`.
  cardbattle::CardBattlePlayerInfo MakeOpponent(const std::string& name, int seed, int level, int cardCount);
  // The enemy side the level table gives a story difficulty: its name, icon, level, HP, strategy and start
  // turn, and its cards at their levels and stars.
  cardbattle::CardBattlePlayerInfo MakeLevelOpponent(const CGLevelDifficulty& difficulty);
  // The enemy side of a campaign floor, as the level table gives it.
  cardbattle::CardBattlePlayerInfo MakeFloorOpponent(const CGCampaignFloor& floor);
  // The player's side as the battle screen builds it from lineup `deckIndex` (its empty slots, 0, left out);
  // false when that lineup has no card or names a card the player does not own.
  bool MakeOwnSide(const DevPlayer& player, int deckIndex, cardbattle::CardBattlePlayerInfo& side) const;

  // Grants: the player's record changes and `granted` lists what was given.
  static void GrantGold(DevPlayer& player, int gold, CGGeneralRewardsReturn& granted);
  static void GrantMoney(DevPlayer& player, int money, CGGeneralRewardsReturn& granted);
  static void GrantExp(DevPlayer& player, int exp, CGGeneralRewardsReturn& granted);
  void GrantCard(DevPlayer& player, const cardbattle::CardInfo& card, CGGeneralRewardsReturn& granted);
  // The gold, money, experience and card instances of a bundle; other items are not granted.
  void GrantBundle(DevPlayer& player, const CGGeneralRewards& bundle, CGGeneralRewardsReturn& granted);

 private:
  // What the level table gives an enemy of a story difficulty or a campaign floor.
  struct TableEnemy {
    std::string name;
    int icon;
    int level;
    int hp;
    int strategyId;
    int strategyLevel;
    int startTurn;
  };
  cardbattle::CardBattlePlayerInfo MakeTableSide(const TableEnemy& enemy,
                                                 const std::vector<CGCardLevelInfo>& cards);

  DevWorld& m_world;
  bool m_veteran = false;
};
