#pragma once

#include <functional>
#include <list>
#include <memory>
#include <vector>

#include "cardbattle/BattleMath.h"
#include "cardbattle/battle/BattleQueue.h"
#include "cardbattle/battle/CardDamageTemp.h"
#include "cardbattle/records/CardBattleRandInfo.h"
#include "cardbattle/records/CardBattleSpecialInfo.h"
#include "cardbattle/records/CardInfo.h"
#include "cardbattle/skill/PrototypeSkill.h"

namespace cardbattle {

class ActiveSkill;
class Card;
class CardAffliction;
class CardBattlePlayer;
class CardBattlePlayerInfo;
class PassiveSkill;
class PrototypeSkill;

// One battle between two sides, advanced by exactly one visible step per ExecTurn. Deterministic: every chance
// reads the battle's random table, in the order of the rules.
class CardBattle {
 public:
  enum Phase { E_PHASE_DRAW = 0, E_PHASE_MAIN = 1, E_PHASE_STRATEGY_CHECK = 2, E_PHASE_STRATEGY = 3,
               E_PHASE_BATTLE = 4, E_PHASE_END = 5 };
  enum Trigger { E_TRIGGER_SOME_DIE = 14, E_TRIGGER_WALL_DAMAGED = 15 };
  enum Result { E_RESULT_LOST = 0, E_RESULT_WON = 1, E_RESULT_WON_CONDITION_FAILED = 2 };
  static constexpr int kDefaultMaxTurn = 80;
  static constexpr int kMaxTurnLimit = 180;

  // One read of the random table: the position read, the byte, and for a mapped read the range and the result.
  struct RandomRead {
    int position;
    int value;
    bool mapped;
    int range;
    int result;
  };
  using RandomReadListener = std::function<void(const RandomRead&)>;
  using SkillRunListener = std::function<void(const PrototypeSkill&)>;

  CardBattle();
  ~CardBattle();
  CardBattle(const CardBattle&) = delete;
  CardBattle& operator=(const CardBattle&) = delete;

  // Set-up, in this order: InitPlayers, InitPlayerInfos, m_randInfo, then SetCardBattleSpecialInfo, SetMaxTurn.
  void InitPlayers(std::vector<CardInfo> own, std::vector<CardInfo> enemy, int bossIndex, int bossHp, int bossMaxHp);
  void SetBossBattle(int bossIndex, int bossHp, int bossMaxHp);
  void InitPlayerInfos(CardBattlePlayerInfo* own, CardBattlePlayerInfo* enemy);
  void SetCardBattleSpecialInfo(CardBattleSpecialInfo info);
  bool InitExtraCards();
  // Accepts 0..180 half-turns; anything else is logged and ignored.
  void SetMaxTurn(int maxTurn);
  void Start();

  // One step; returns m_isOver.
  bool ExecTurn();
  // 0 lost, 1 won with every special condition met, 2 won with a condition failed.
  int GetResult() const;

  // The next table byte mapped onto 0..range (single precision, truncated); one read, none for an empty
  // table. Inline: the rules read the table hundreds of times a battle; with a listener the read is reported
  // first.
  int GetRandomValue(int range, int /*unused*/ = 1) {
    if (m_randomReadListener) return HeardRandomValue(range);
    return MapByte(m_randInfo.getRandomValue(), range);
  }
  // The next table byte as it stands (0 for an empty table). Every raw read of the rules goes through here.
  int GetRandomRawValue() {
    if (m_randomReadListener) return HeardRandomRawValue();
    return m_randInfo.getRandomValue();
  }
  // An index 0..count-1 from a value that may be negative (the mapped read of an empty table), read unsigned.
  static int WrapIndex(int value, int count);
  void SetRandomReadListener(RandomReadListener listener) { m_randomReadListener = std::move(listener); }

  // Runs a skill's exec; every run of a skill by the rules goes through here. The listener hears of each first.
  void RunSkill(PrototypeSkill* skill) {
    if (m_skillRunListener) m_skillRunListener(*skill);
    skill->exec(this);
  }
  void SetSkillRunListener(SkillRunListener listener) { m_skillRunListener = std::move(listener); }

  Card* ChooseOneRandomCard(CardBattlePlayer* side);

  // Queue entry points of cards and skills.
  void TriggerPassiveSkill(PassiveSkill* skill, Card* card);
  void RemoveTriggeredPassiveSkill(PassiveSkill* skill, Card* card);
  void TriggerSummonSkill(ActiveSkill* skill);
  void AddCardDamageTemp(CardDamageTemp record);
  void OnCardMoving(Card* card);
  void AddTrigger(int kind, Card* card);
  void RemoveTrigger(int kind, Card* card);
  void ExecTriggerCardWhenSomeDie(Card* dead);
  // Inline: every hit of a wall asks, and most battles have no card in the list.
  bool ExecTriggerCardWhenPlayerDamaged(CardBattlePlayer* side, Card* source, int damage) {
    return !m_wallTriggerCards.empty() && TriggerWallCovers(side, source, damage);
  }
  void PlayerDie(CardBattlePlayer* side);
  bool CheckVictoryCondition();
  void CheckBossHp();

  // A skill or affliction leaving its card. It is dropped from the queues and destroyed at the end of the step, so
  // one that is running when it is removed (a tick that kills its card, a skill that resets its owner) finishes
  // its call first.
  void RetireSkill(PrototypeSkill* skill);
  void RetireAffliction(CardAffliction* affliction);

  CardBattlePlayer* m_player1 = nullptr;
  CardBattlePlayer* m_player2 = nullptr;
  CardBattlePlayer* m_attacker = nullptr;
  CardBattlePlayer* m_defender = nullptr;
  bool m_isOver = false;
  bool m_isWin = false;
  bool m_isSpecialMet = false;
  bool m_isTurnLimit = false;
  bool m_isPlayerDied = false;
  int m_phase = E_PHASE_DRAW;
  int m_nextPhase = E_PHASE_DRAW;
  int m_turn = 0;
  bool m_isStarted = false;
  BattleQueue<PassiveSkill*> m_passiveQueue;
  BattleQueue<PassiveSkill*> m_passiveCancels;
  BattleQueue<ActiveSkill*> m_summonQueue;
  BattleQueue<Card*> m_movingCards;
  BattleQueue<CardDamageTemp> m_damageTemps;
  std::list<Card*> m_dieTriggerCards;
  std::list<Card*> m_wallTriggerCards;
  bool m_isBossBattle = false;
  int m_bossHp = -1;
  int m_bossMaxHp = -1;
  int m_bossIndex = -1;
  int m_maxTurn = kDefaultMaxTurn;
  CardBattleRandInfo m_randInfo;
  CardBattleSpecialInfo m_specialInfo;

 private:
  // A step of the first queue with work, in the order passives, damages, moving cards, summons; false when none
  // had any.
  bool ExecQueuedWork();
  bool ExecPassiveSkillInList();
  bool ExecCardDamageTemp();
  bool ExecMovingCard();
  bool ExecSummonSkillInList();
  // A step of any phase but the battle phase, which ExecTurn steps itself.
  void ExecPhase();
  void ExecDrawPhase();
  void ExecEndPhase();
  void StartExtraCard();
  void ChangeAttackDefence();
  void ReleaseRetired();
  std::list<Card*>* TriggerList(int kind);
  // The walk of ExecTriggerCardWhenPlayerDamaged over a snapshot of the wall-trigger list.
  bool TriggerWallCovers(CardBattlePlayer* side, Card* source, int damage);

  // What a mapped read works out from a byte, for every byte a table holds, computed once as the read would:
  // (byte - 1) / 99 in single precision, which the read multiplies by its range and adds to as before, and
  // the whole read for range 100, the range of every chance.
  struct MappedBytes {
    static constexpr int kPercent = 100;
    float fractions[256];
    int percents[256];
    MappedBytes();
  };
  static const MappedBytes kMappedBytes;
  // (byte - 1) / 99.0f * range + 0.0001f, truncated; a byte is 0..255.
  static int MapByte(int byte, int range) {
    return range == MappedBytes::kPercent
               ? kMappedBytes.percents[byte]
               : TruncToInt(kMappedBytes.fractions[byte] * static_cast<float>(range) + 0.0001f);
  }
  // The reads with a listener installed: the position read, then the listener hears of the read.
  int HeardRandomValue(int range);
  int HeardRandomRawValue();

  RandomReadListener m_randomReadListener;
  SkillRunListener m_skillRunListener;
  std::vector<std::unique_ptr<PrototypeSkill>> m_retiredSkills;
  std::vector<std::unique_ptr<CardAffliction>> m_retiredAfflictions;
  // Whether either list holds anything: the one test of every step.
  bool m_hasRetired = false;
};

}  // namespace cardbattle
