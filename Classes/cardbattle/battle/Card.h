#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "cardbattle/affliction/CardAffliction.h"
#include "cardbattle/battle/SkillList.h"
#include "cardbattle/records/CardInfo.h"

namespace cardbattle {

class CardBaseInfo;
class CardBattle;
class CardBattlePlayer;
class PassiveSkill;
class PrototypeSkill;

// One card inside a battle: attributes from its definition and level, skills in run order, nine affliction slots,
// shield and stealth, its three-step battle phase, and the damage pipeline through which attacks, magic and deaths
// reach its passive skills.
class Card {
 public:
  enum State { E_IN_DECK = 0, E_IN_HAND = 1, E_ON_FIELD = 2, E_DEAD = 3 };
  enum Step { E_STEP_SKILLS = 0, E_STEP_ATTACK = 1, E_STEP_END = 2 };
  enum MoveReason { E_MOVE_NONE = 0, E_MOVE_SENT_BACK = 1, E_MOVE_REVIVED_TO_HAND = 3, E_MOVE_REVIVED_TO_DECK = 4 };

  explicit Card(const CardInfo& record);
  Card(int cardId, int level, int stars);
  ~Card();
  Card(const Card&) = delete;
  Card& operator=(const Card&) = delete;

  void InitAttribute();
  void InitSkills();
  void ResetAttribute();

  // Attributes.
  void AttackChange(int delta);
  void AddAttackBonusOneTurn(int delta);
  void AttackBonusOneTurnClear();
  void HpChangeTo(int value);
  void HpMaxChange(int delta);
  void changePrepareTurns(int delta);
  void ReceiveHeal(int amount);
  int CalcHealReduve(int amount) const;
  void setShield(int value);
  float GetHPPercent() const;
  bool IsFullHp() const { return m_hp >= m_maxHp; }
  bool IsAfflicted() const { return m_afflictionKinds != 0; }
  bool isCardCanAttack() const;
  bool isNoPassive() const { return GetAffliction(CardAffliction::E_NO_PASSIVE) > 0; }
  // Attack plus the one-turn bonus: the strength of this card's attacks.
  int GetAttackPower() const;
  int GetPositionInHand() const;
  int GetCost() const;
  bool IsOnField() const { return m_state == E_ON_FIELD; }

  // Afflictions; kinds outside 0..8 are refused.
  void ReceiveAffliction(int kind, int value);
  void BeginReceiveAffliction(int kind, int value);
  int GetAffliction(int kind) const {
    if (!CardAffliction::IsValidKind(kind) || m_afflictions[kind] == nullptr) return 0;
    return m_afflictions[kind]->m_value;
  }
  bool RemoveAffliction(int kind);
  void RemoveAfflictionAll();
  void RemoveAfflictionAllExceptCurse();

  // Skills.
  void AddTempSkill(int skillId, int value, int index);
  void RemoveTempSkills();
  PrototypeSkill* CreateOnceSkill(int skillId, int value, int index);
  void RemoveOnceSkills();
  void TriggerAttackEffectAura(Card* target, int damage, int skillId, int value, int index);
  PrototypeSkill* chooseOneMagicSkill(CardBattle* battle);

  // Battle phase: one sub-step per call; true when the card's phase is complete. Inline: most battle steps
  // are one of these.
  bool execBattlePhase(CardBattle* battle) {
    m_prevStep = m_step;
    switch (m_step) {
      case E_STEP_SKILLS:
        if (GetAffliction(CardAffliction::E_STUN) > 0) {
          m_step = E_STEP_END;
        } else {
          execBattlePhaseSkill(battle);
        }
        break;
      case E_STEP_ATTACK:
        if (GetAffliction(CardAffliction::E_NO_ATTACK) > 0 || m_stealth > 0) {
          m_step = E_STEP_END;
        } else {
          execBattlePhaseAttack(battle);
        }
        break;
      default:
        execBattlePhaseEnd(battle);
        break;
    }
    return m_prevStep == E_STEP_END && m_step == E_STEP_SKILLS;
  }
  void execBattlePhaseSkill(CardBattle* battle);
  void execBattlePhaseAttack(CardBattle* battle);
  void execBattlePhaseEnd(CardBattle* battle);
  bool execEffectAffliction(CardBattle* battle);
  void execNoEffectAffliction(CardBattle* battle);
  void ResetAttackPhase() { m_step = E_STEP_ATTACK; }

  // Field hooks.
  void OnGotoField();
  void OnGotoFieldExtraCard();
  void OnLeaveField(bool keepCurse);
  void OnDied();

  // Attack.
  void DoAttackCard(Card* target);
  void DoAttackPlayer(CardBattlePlayer* side);

  // Damage pipeline. A result of -1 means blocked, dodged or delayed.
  int BeginReceiveNormalDamage(Card* attacker, bool& dodged);
  int DuringReceiveNormalDamage(Card* attacker);
  int ReceiveNormalDamage(Card* attacker, int damage);
  bool CheckCanBeMagic(Card* attacker, int amount);
  int BeginReceiveMagicDamage(Card* caster, int amount);
  int BeginReceiveMagicDamagePercent(Card* caster, int percent);
  int DuringReceiveMagicDamage(Card* caster, int amount);
  int ReceiveMagicDamage(Card* caster, int amount);
  int ReceiveDamage(int damage);
  int ReceiveDivineDamage(int damage, Card* source);
  int ReceiveDamagePercent(int percent);
  int ReceiveDamageExcute();

  // Notifications.
  void OnAttackedCard(Card* target, int damage);
  void OnAfterAttackedCard(Card* target, int damage);
  void OnAttackPhaseOver();
  void TriggerCardWhenSomeDie(Card* dead);
  bool TriggerCardWhenPlayerDamaged(CardBattlePlayer* side, Card* source, int damage);

  CardBattlePlayer* m_owner = nullptr;
  int m_position = -1;
  int m_moveReason = E_MOVE_NONE;
  bool m_isBoss = false;
  int m_cardId = 0;
  int m_faction = 0;
  const char* m_name = "";
  int m_baseAttack = 0;
  int m_baseHp = 0;
  int m_baseWait = 0;
  int m_level = 0;
  int m_stars = 0;
  int m_recordLevel = 0;
  short m_tradeable = 1;
  int m_inscriptionId = 0;
  const CardBaseInfo* m_baseInfo = nullptr;
  int m_attack = 0;
  int m_hp = 0;
  int m_maxHp = 0;
  int m_wait = 0;
  int m_state = E_IN_DECK;
  SkillList m_skills;
  bool m_mustHit = false;
  bool m_ignoreReduce = false;
  int m_attackBonus = 0;
  CardAffliction* m_afflictions[CardAffliction::E_KIND_COUNT] = {};
  // One bit per kind whose slot holds an affliction, kept by the calls that fill and empty the slots: most
  // cards carry none, which the steps and choosers then see in one test.
  uint16_t m_afflictionKinds = 0;
  static_assert(CardAffliction::E_KIND_COUNT <= 16, "a bit per kind");
  int m_prevStep = E_STEP_SKILLS;
  int m_step = E_STEP_SKILLS;
  size_t m_skillCursor = 0;
  int m_afflictionCursor = 0;
  bool m_hasTempSkills = false;
  bool m_isFakeDead = false;
  int m_stealth = 0;
  int m_shield = 0;
  int m_shieldTurn = 0;
  int m_fakeDieLeft = 0;
  int m_fakeDieCount = 0;
  int m_percentBase = 0;
  bool m_reactsToDeaths = false;
  bool m_coversWall = false;
  std::vector<PrototypeSkill*> m_onceSkills;

 private:
  void InitFromDefinition(const CardBaseInfo* info);
  CardBattle* Battle() const;
  void Trigger(PassiveSkill* skill, Card* card);
  void AddSkill(PrototypeSkill* skill);
  void SortSkills();
  void DropSkill(PrototypeSkill* skill);
  void DropAffliction(int kind);
  // The turn of each affliction that only counts down (no attack, no magic, no passive); whether one ended.
  bool TickNoEffectAfflictions(CardBattle* battle);
  int PercentBase() const;
  int AbsorbByShield(int damage);
};

}  // namespace cardbattle
