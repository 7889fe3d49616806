/*
 * Builds cards, battle sides and starting accounts, and books rewards. New cards get their UID in
 * MakeCard from the shared DevWorld, while MakeOwnSide copies cards the player already owns. The
 * two opponents that come from tables are reduced to a TableEnemy and meet in MakeTableSide. Each
 * grant is written twice, to the player's record and to a reply record that adds up over several
 * calls, so one reply can carry the sum of many grants.
 */
#include "DevCollection.h"

#include "DevPlayer.h"
#include "DevSaturating.h"
#include "DevWorld.h"
#include "core/data/CGMailData.h"
#include "core/level/CGCampaignFloor.h"
#include "core/level/CGLevelDifficulty.h"

namespace {

constexpr int kExpPerLevel = 100;

}  // namespace

// When MakeInfo returns false, the fixed stats of 100 attack and 400 HP stand in, so callers get a
// card either way and no error is reported.
cardbattle::CardInfo DevCollection::MakeCard(int cardId, int level, int stars) {
  cardbattle::CardInfo card;
  if (!card.MakeInfo(cardId, level, stars)) {
    card.m_CardID = cardId;
    card.m_Level = level;
    card.m_Stars = stars;
    card.m_Attack = 100;
    card.m_HP = 400;
  }
  // Set after both branches, so a fallback card gets its own UID too; the collection and the
  // lineups refer to cards by it.
  card.m_CardUID = m_world.NewUid();
  return card;
}

void DevCollection::SetUpNewPlayer(DevPlayer& player, const std::string& roleName, bool female) {
  CGPlayerInfo& info = player.m_info;
  CGPlayerBaseInfo& base = info.m_baseInfo;
  const CGDateTime now = m_world.Now();
  base.m_roleName = roleName;
  base.m_level = 1;
  base.m_Hp = 1000;
  base.m_cost = 60;
  base.m_slot = 5;
  base.m_gold = 5000;
  base.m_money = 100;
  base.m_ginseng = 1;
  base.m_ganoderma = 1;
  base.m_bag = 60;
  base.m_AP = 30;
  base.m_PP = 10;
  base.m_APTime = base.m_PPTime = base.m_APExtraTime = base.m_PPExtraTime = now;
  base.m_CreateTime = base.m_LoginTime = now;
  base.m_totalLogin = base.m_continuousLogin = 1;
  base.m_headIcon = female ? kStarterCards[1] : kStarterCards[0];

  cardbattle::PlayerDeckInfo& decks = info.m_PlayerDeckInfo;
  for (int cardId : kStarterCards) {
    cardbattle::CardInfo card = MakeCard(cardId, 1, 1);
    info.insert_card(card.m_CardUID, card);
    info.m_cardGuide.PushCard(cardId);
    // The lineup holds UIDs, not card ids; four entries leave one of the five slots in m_slot
    // free.
    decks.m_deckCards[0].push_back(card.m_CardUID);
  }
  cardbattle::StrategyInfo strategy;
  strategy.m_StrategyUID = m_world.NewUid();
  strategy.m_StrategyID = 1;
  strategy.m_Level = 1;
  info.insert_strategy(strategy.m_StrategyUID, strategy);
  info.calcShowCardVectorInfo();

  CGMailData welcome;
  welcome.m_mailUID = m_world.NewUid();
  welcome.m_type = CGMailData::EMT_GENERAL_SEND;
  welcome.m_title = "Welcome";
  welcome.m_string = "A gift to start with.";
  welcome.m_sendTime = now;
  welcome.m_state = CGMailData::ES_UNREAD;
  welcome.m_attach.PushGold(1000);
  info.m_mailInfo.m_mails.push_back(welcome);
  info.m_mailInfo.CalcUnreadCount();
  // A veteran is a new player with a few fields overwritten, so the gold, HP, cost, slots and mail
  // set above stay.
  if (!m_veteran) return;
  base.m_tutorial = kVeteranTutorial;
  base.m_level = kVeteranLevel;
  base.m_totalLogin = base.m_continuousLogin = kVeteranLoginDays;
  for (int i = 0; i < kVeteranCards; ++i) {
    // The id is 2 + ((i * 3) % 40): i = 5 gives card 17 at level 11 with 3 stars, i = 11 gives
    // card 35 at level 23 with 3 stars. These cards join the collection but no lineup.
    cardbattle::CardInfo card = MakeCard(2 + i * 3 % kCardCount, 1 + i * 2, 1 + i % 3);
    info.insert_card(card.m_CardUID, card);
    info.m_cardGuide.PushCard(card.m_CardID);
  }
  info.calcShowCardVectorInfo();
}

cardbattle::CardBattlePlayerInfo DevCollection::MakeOpponent(const std::string& name, int seed, int level,
                                                             int cardCount) {
  cardbattle::CardBattlePlayerInfo side;
  side.m_roleName = name;
  side.m_playerLevel = level;
  side.m_playerHP = 600 + 100 * level;
  // Unsigned arithmetic wraps instead of overflowing, so a negative seed still yields ids of
  // 1..40. Seed 3 starts at 21 and picks 22, 27, 32, 37, 2, 7, 12, 17, then 22 again.
  unsigned start = static_cast<unsigned>(seed) * 7u;
  for (int i = 0; i < cardCount; ++i) {
    int cardId = 1 + static_cast<int>((start + 5u * static_cast<unsigned>(i)) % kCardCount);
    side.m_vectorCardInfo.push_back(MakeCard(cardId, level, 1));
  }
  // front() needs a card, so a cardCount of zero or less leaves the icon at 0.
  side.m_headIcon = side.m_vectorCardInfo.empty() ? 0 : side.m_vectorCardInfo.front().m_CardID;
  return side;
}

cardbattle::CardBattlePlayerInfo DevCollection::MakeLevelOpponent(const CGLevelDifficulty& difficulty) {
  // The braces fill TableEnemy by position, so the order must follow its fields; the last value,
  // m_ai, becomes startTurn.
  return MakeTableSide({difficulty.m_name, difficulty.m_icon, difficulty.m_level, difficulty.m_hp,
                        difficulty.m_strategyId, difficulty.m_strategyLevel, difficulty.m_ai},
                       difficulty.m_battle.m_cards);
}

cardbattle::CardBattlePlayerInfo DevCollection::MakeFloorOpponent(const CGCampaignFloor& floor) {
  return MakeTableSide(
      {floor.m_name, floor.m_icon, floor.m_lv, floor.m_hp, floor.m_strategyId, floor.m_strategyLevel, floor.m_ai},
      floor.m_cards);
}

cardbattle::CardBattlePlayerInfo DevCollection::MakeTableSide(const TableEnemy& enemy,
                                                             const std::vector<CGCardLevelInfo>& cards) {
  cardbattle::CardBattlePlayerInfo side;
  side.m_roleName = enemy.name;
  side.m_headIcon = enemy.icon;
  side.m_playerLevel = enemy.level;
  side.m_playerHP = enemy.hp;
  if (enemy.strategyId > 0) {
    side.m_strategyInfo.m_StrategyUID = m_world.NewUid();
    side.m_strategyInfo.m_StrategyID = enemy.strategyId;
    side.m_strategyInfo.m_Level = enemy.strategyLevel;
  }
  side.m_StrategyStartTurn = enemy.startTurn;
  for (const CGCardLevelInfo& card : cards)
    side.m_vectorCardInfo.push_back(MakeCard(card.m_id, card.m_level, card.m_star));
  return side;
}

bool DevCollection::MakeOwnSide(const DevPlayer& player, int deckIndex, cardbattle::CardBattlePlayerInfo& side) const {
  const CGPlayerInfo& info = player.m_info;
  if (deckIndex < 0 || deckIndex >= cardbattle::PlayerDeckInfo::kDeckCount) return false;
  const cardbattle::PlayerDeckInfo& decks = info.m_PlayerDeckInfo;
  // Cleared only after the index check: a bad index leaves `side` as it was, while a missing card
  // further down returns false with `side` partly filled.
  side = cardbattle::CardBattlePlayerInfo();
  side.m_roleName = info.m_baseInfo.m_roleName;
  side.m_headIcon = info.m_baseInfo.m_headIcon;
  side.m_playerHP = info.m_baseInfo.m_Hp;
  side.m_playerLevel = info.m_baseInfo.m_level;
  auto strategy = info.m_mapStrategyInfo.find(decks.m_deckStrategy[deckIndex]);
  // A strategy that is not found leaves the default record in place and does not make the lineup
  // fail, unlike a missing card.
  if (strategy != info.m_mapStrategyInfo.end()) side.m_strategyInfo = strategy->second;
  side.m_StrategyStartTurn = decks.m_strategyStartTurn[deckIndex];
  for (long long uid : decks.m_deckCards[deckIndex]) {
    if (uid == 0) continue;  // an empty slot
    auto card = info.m_vectorCardsInfo.find(uid);
    if (card == info.m_vectorCardsInfo.end()) return false;
    side.m_vectorCardInfo.push_back(card->second);
  }
  return !side.m_vectorCardInfo.empty();
}

void DevCollection::GrantGold(DevPlayer& player, int gold, CGGeneralRewardsReturn& granted) {
  AddSaturating(player.m_info.m_baseInfo.m_gold, gold);
  AddSaturating(granted.m_gold, gold);
}

void DevCollection::GrantMoney(DevPlayer& player, int money, CGGeneralRewardsReturn& granted) {
  AddSaturating(player.m_info.m_baseInfo.m_money, money);
  AddSaturating(granted.m_money, money);
}

void DevCollection::GrantExp(DevPlayer& player, int exp, CGGeneralRewardsReturn& granted) {
  CGPlayerBaseInfo& base = player.m_info.m_baseInfo;
  AddSaturating(base.m_exp, exp);
  // A loop, since one grant can cross several levels: 350 experience at level 1 with none saved
  // pays 100, then 200, and ends at level 3 with 50 left. HP, cost and slots do not change here.
  while (base.m_exp >= kExpPerLevel * base.m_level) {
    base.m_exp -= kExpPerLevel * base.m_level;
    ++base.m_level;
  }
  AddSaturating(granted.m_exp, exp);
}

void DevCollection::GrantCard(DevPlayer& player, const cardbattle::CardInfo& card, CGGeneralRewardsReturn& granted) {
  // Stored under the UID the card arrives with, so the caller must have given it one, as MakeCard
  // does.
  player.m_info.insert_card(card.m_CardUID, card);
  player.m_info.m_cardGuide.PushCard(card.m_CardID);
  cardbattle::CardInfoWithState given;
  static_cast<cardbattle::CardInfo&>(given) = card;
  given.m_state = cardbattle::CardInfoWithState::E_NORMAL;
  granted.m_cards.push_back(given);
}

void DevCollection::GrantBundle(DevPlayer& player, const CGGeneralRewards& bundle, CGGeneralRewardsReturn& granted) {
  for (const CGGeneralRewardInfo& item : bundle.m_rewards) {
    switch (item.m_type) {
      case CGGeneralRewardInfo::E_GOLD: GrantGold(player, item.m_value, granted); break;
      case CGGeneralRewardInfo::E_MONEY: GrantMoney(player, item.m_value, granted); break;
      case CGGeneralRewardInfo::E_EXP: GrantExp(player, item.m_value, granted); break;
      case CGGeneralRewardInfo::E_CARD_INSTANCE: GrantCard(player, item.m_cardInstance, granted); break;
      default: break;
    }
  }
}
