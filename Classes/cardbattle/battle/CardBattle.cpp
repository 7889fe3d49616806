/*
 * Drives a two-sided card battle in small steps: after set-up and Start, repeated ExecTurn calls
 * advance it until one returns true. A step first handles one item of queued work (passive skills,
 * damage records, moving cards, summon skills) and takes a piece of the current phase only when no
 * such work remains. Phases never run another phase directly; they set m_nextPhase, which the next
 * step picks up. Random values come from a byte table whose position Start rewinds, so a battle
 * can be replayed. Skills and afflictions dropped during a step are kept until its end, because
 * running code may still point to them.
 */
#include "cardbattle/battle/CardBattle.h"

#include <algorithm>

#include "cardbattle/BattleMath.h"
#include "cardbattle/affliction/CardAffliction.h"
#include "cardbattle/battle/BattleEventCode.h"
#include "cardbattle/battle/Card.h"
#include "cardbattle/battle/CardBattlePlayer.h"
#include "cardbattle/battle/CardList.h"
#include "cardbattle/battle/GameEventEffect.h"
#include "cardbattle/records/CardBattlePlayerInfo.h"
#include "cardbattle/skill/ActiveSkill.h"
#include "cardbattle/skill/PassiveSkill.h"
#include "common/GameCommon.h"

namespace cardbattle {

namespace {

// The next table byte, and the position it is read from as the read listener hears it (-1 for an empty table).
int ReadTable(CardBattleRandInfo& table, int& position) {
  const int count = static_cast<int>(table.m_values.size());
  // The position is taken before getRandomValue runs. A stored position at or past the end is
  // reported as 0, while for an empty table the test -1 >= 0 fails and -1 stays.
  position = count == 0 ? -1 : table.m_position;
  if (position >= count) position = 0;
  return table.getRandomValue();
}

}  // namespace

CardBattle::MappedBytes::MappedBytes() {
  for (int byte = 0; byte < 256; ++byte) {
    // Byte 1 maps to 0.0 and byte 100 to 1.0; byte 0 falls slightly below zero (-1/99) and byte
    // 255 reaches about 2.57, so the fraction is not confined to 0..1.
    fractions[byte] = static_cast<float>(byte - 1) / 99.0f;
    // The small addition keeps a product that float rounding left just under a whole number from
    // being truncated to the number below.
    percents[byte] = TruncToInt(fractions[byte] * static_cast<float>(kPercent) + 0.0001f);
  }
}

const CardBattle::MappedBytes CardBattle::kMappedBytes;

CardBattle::CardBattle() = default;

CardBattle::~CardBattle() {
  // Retired objects go first, while both sides and their cards still exist.
  ReleaseRetired();
  delete m_player1;
  delete m_player2;
}

// ---- set-up

void CardBattle::InitPlayers(std::vector<CardInfo> own, std::vector<CardInfo> enemy, int bossIndex, int bossHp,
                             int bossMaxHp) {
  // Replaces both sides, so Start has to run afterwards: m_attacker and m_defender are not
  // repointed here. Only the enemy side is given the boss values; the own side gets -1 for all
  // three.
  SetBossBattle(bossIndex, bossHp, bossMaxHp);
  delete m_player1;
  delete m_player2;
  m_player1 = new CardBattlePlayer(std::move(own), this, -1, -1, -1);
  m_player1->m_side = 1;
  m_player2 = new CardBattlePlayer(std::move(enemy), this, bossIndex, bossHp, bossMaxHp);
  m_player2->m_side = 2;
}

void CardBattle::SetBossBattle(int bossIndex, int bossHp, int bossMaxHp) {
  m_isBossBattle = bossIndex >= 0;
  // A negative index only clears the flag; the boss index and HP from an earlier call stay as they
  // were.
  if (!m_isBossBattle) return;
  m_bossIndex = bossIndex;
  m_bossHp = bossHp;
  m_bossMaxHp = bossMaxHp;
}

void CardBattle::InitPlayerInfos(CardBattlePlayerInfo* own, CardBattlePlayerInfo* enemy) {
  CardBattlePlayerInfo* infos[] = {own, enemy};
  CardBattlePlayer* sides[] = {m_player1, m_player2};
  for (int i = 0; i < 2; ++i) {
    // A missing info or side is skipped by itself, so one side can be set up without the other.
    // Before InitPlayers has run there are no sides and nothing is applied.
    if (infos[i] == nullptr || sides[i] == nullptr) continue;
    sides[i]->InitPlayerHP(infos[i]->m_playerHP);
    sides[i]->InitStrategy(infos[i]->m_strategyInfo.m_StrategyID, infos[i]->m_strategyInfo.m_Level,
                           infos[i]->m_StrategyStartTurn);
  }
}

void CardBattle::SetCardBattleSpecialInfo(CardBattleSpecialInfo info) {
  // The info is stored even when the sides do not exist yet, but its extra cards are then not
  // added, so InitPlayers belongs before this call.
  m_specialInfo = std::move(info);
  InitExtraCards();
}

bool CardBattle::InitExtraCards() {
  if (m_player1 == nullptr || m_player2 == nullptr) return false;
  for (const SpecialExtraCard& extra : m_specialInfo.m_extraCards) {
    (extra.m_down ? m_player1 : m_player2)->AddExtraCard(extra.m_cardId, extra.m_level, extra.m_star);
  }
  return true;
}

void CardBattle::SetMaxTurn(int maxTurn) {
  // Zero is accepted and acts like 1: the first draw phase raises m_turn to 1, and the end phase
  // of that same turn already finds m_turn >= m_maxTurn.
  if (maxTurn < 0 || maxTurn > kMaxTurnLimit) {
    GameCommon::GameLog("battle SetMaxTurn error");
    return;
  }
  m_maxTurn = maxTurn;
}

void CardBattle::Start() {
  m_attacker = m_player1;
  m_defender = m_player2;
  m_phase = m_nextPhase = E_PHASE_DRAW;
  m_turn = 0;
  // Queues and trigger lists are emptied before StartExtraCard, so that whatever the extra cards'
  // field hooks register or queue survives into the first step.
  m_passiveQueue.clear();
  m_passiveCancels.clear();
  m_summonQueue.clear();
  m_movingCards.clear();
  m_damageTemps.clear();
  m_dieTriggerCards.clear();
  m_wallTriggerCards.clear();
  m_isStarted = m_isTurnLimit = m_isPlayerDied = false;
  // A replay re-runs from the first byte, whatever was read of the table before.
  m_randInfo.resetPosition();
  GameCommon::GameLog("battle start");
  StartExtraCard();
  ReleaseRetired();
}

void CardBattle::StartExtraCard() {
  for (CardBattlePlayer* side : {m_player1, m_player2}) {
    if (side == nullptr) continue;
    // The loop walks a copy because a hook may change m_field.
    CardList field(side->m_field.begin(), side->m_field.end());
    for (Card* card : field) card->OnGotoFieldExtraCard();
  }
}

// ---- stepping

bool CardBattle::ExecTurn() {
  // While queued work uses up the steps, m_nextPhase is left alone, so this assignment repeats the
  // same phase until the queues are drained. During that time m_phase already names the phase
  // about to run.
  m_phase = m_nextPhase;
  // Most steps find every queue empty, which one test of their sizes together sees.
  size_t queued = m_passiveQueue.size() | m_passiveCancels.size() | m_damageTemps.size() | m_movingCards.size() |
                  m_summonQueue.size();
  // ExecQueuedWork can return false although something was queued: if only cancellations were
  // waiting, they are discarded and the phase still gets its turn in this same step.
  if (queued == 0 || !ExecQueuedWork()) {
    // Most steps are the battle phase's, one card sub-step each: taken here, before the other phases.
    if (m_phase == E_PHASE_BATTLE) {
      if (m_attacker == nullptr || m_attacker->ExecCardBattlePhase(this)) m_nextPhase = E_PHASE_END;
    } else {
      ExecPhase();
    }
  }
  // Runs after all work of the step, when no skill or card method further up the call stack can
  // still be using a retired object.
  if (m_hasRetired) ReleaseRetired();
  return m_isOver;
}

int CardBattle::GetResult() const {
  // Reaching the turn limit also ends here as a loss, unless a later test in ExecEndPhase turned
  // it into a win.
  if (!m_isWin) return E_RESULT_LOST;
  return m_isSpecialMet ? E_RESULT_WON : E_RESULT_WON_CONDITION_FAILED;
}

bool CardBattle::ExecQueuedWork() {
  // The order is a rule: passive skills settle before damage is applied, damage before moved or
  // dead cards are handled, and summon skills come last. The first call that does something stops
  // the chain, so one step handles one item.
  return ((!m_passiveQueue.empty() || !m_passiveCancels.empty()) && ExecPassiveSkillInList()) ||
         (!m_damageTemps.empty() && ExecCardDamageTemp()) || (!m_movingCards.empty() && ExecMovingCard()) ||
         (!m_summonQueue.empty() && ExecSummonSkillInList());
}

bool CardBattle::ExecPassiveSkillInList() {
  if (!m_passiveQueue.empty()) {
    // Every entry of a cancelled skill goes: the skill is being destroyed.
    for (PassiveSkill* cancelled : m_passiveCancels) m_passiveQueue.remove(cancelled);
  }
  // Cleared even when the queue was empty; a pointer left here could later match a newly queued
  // skill and remove it.
  m_passiveCancels.clear();
  if (m_passiveQueue.empty()) return false;
  PassiveSkill* head = m_passiveQueue.front();
  if (head == nullptr) {
    m_passiveQueue.pop_front();
    return true;
  }
  // The head can be read after its run even if it was retired meanwhile, since deletion waits for
  // the end of the step. The comparison with front() below prevents popping a different entry if
  // the run changed the queue.
  RunSkill(head);
  // A skill that needs several steps stays at the head until it reports itself finished.
  if (head->m_finished && !m_passiveQueue.empty() && m_passiveQueue.front() == head) m_passiveQueue.pop_front();
  return true;
}

bool CardBattle::ExecCardDamageTemp() {
  if (m_damageTemps.empty()) return false;
  // Copied and removed before it is applied, so records added by the reactions line up behind it
  // and cannot disturb it.
  CardDamageTemp record = m_damageTemps.front();
  m_damageTemps.pop_front();
  Card* attacker = record.m_attacker;
  Card* target = record.m_target;
  switch (record.m_type) {
    case CardDamageTemp::E_NORMAL:
      if (target != nullptr) {
        int dealt = target->ReceiveNormalDamage(attacker, record.m_damage);
        GameEventEffect::Post(E_EVENT_REFRESH_CARDS, nullptr, {target});
        // The attacker is told the result even when it is -1, the pipeline's mark for a blocked,
        // dodged or delayed hit.
        if (attacker != nullptr) attacker->OnAttackedCard(target, dealt);
      }
      break;
    case CardDamageTemp::E_MAGIC:
      if (target != nullptr) {
        target->ReceiveMagicDamage(attacker, record.m_damage);
        GameEventEffect::Post(E_EVENT_REFRESH_CARDS, nullptr, {target});
      }
      break;
    case CardDamageTemp::E_CARD_WALL:
      if (attacker != nullptr) {
        // A target decides whose wall is hit, namely its owner's; without one it is the attacker's
        // enemy. E_ENEMY_WALL below ignores the target.
        CardBattlePlayer* side = target != nullptr ? target->m_owner : attacker->m_owner->GetEnemyPlayer();
        if (side != nullptr) side->PlayerReceiveDamage(record.m_damage);
        GameEventEffect::Post(E_EVENT_WALL_HIT, attacker);
      }
      break;
    case CardDamageTemp::E_ENEMY_WALL:
      if (attacker != nullptr) {
        if (CardBattlePlayer* side = attacker->m_owner->GetEnemyPlayer()) side->PlayerReceiveDamage(record.m_damage);
        GameEventEffect::Post(E_EVENT_REFRESH_ATTRIBUTES, nullptr);
      }
      break;
    default:
      break;
  }
  return true;
}

bool CardBattle::ExecMovingCard() {
  if (m_movingCards.empty()) return false;
  Card* card = m_movingCards.front();
  m_movingCards.pop_front();
  if (card == nullptr) return true;
  // The state is read now, not when the card was queued, so a card that died while waiting is
  // handled as a death.
  if (card->m_state == Card::E_DEAD) {
    card->OnDied();
  } else {
    GameEventEffect::Post(E_EVENT_CARD_MOVED, card);
  }
  return true;
}

bool CardBattle::ExecSummonSkillInList() {
  if (m_summonQueue.empty()) return false;
  // Taken off first: a skill retired while it runs leaves the queue without touching this entry.
  ActiveSkill* skill = m_summonQueue.front();
  m_summonQueue.pop_front();
  if (skill != nullptr) RunSkill(skill);
  return true;
}

void CardBattle::ExecPhase() {
  switch (m_phase) {
    case E_PHASE_DRAW:
      ExecDrawPhase();
      m_nextPhase = E_PHASE_MAIN;
      m_isStarted = true;
      break;
    case E_PHASE_MAIN:
      if (m_attacker) m_attacker->SummonCard();
      m_nextPhase = E_PHASE_STRATEGY_CHECK;
      break;
    case E_PHASE_STRATEGY_CHECK:
      // The strategy phase is skipped when ExecStrategyPre returns false, which leads straight to
      // battle.
      m_nextPhase = m_attacker && m_attacker->ExecStrategyPre(this) ? E_PHASE_STRATEGY : E_PHASE_BATTLE;
      break;
    case E_PHASE_STRATEGY:
      if (m_attacker) m_attacker->ExecStrategy(this);
      m_nextPhase = E_PHASE_BATTLE;
      break;
    case E_PHASE_END:
      ExecEndPhase();
      m_nextPhase = E_PHASE_DRAW;
      break;
    default:
      m_nextPhase = E_PHASE_DRAW;
      break;
  }
}

void CardBattle::ExecDrawPhase() {
  // Counts the turns of both sides together: turn 1 is player 1's, turn 2 player 2's, turn 3
  // player 1's again.
  m_turn += 1;
  if (GameCommon::IsLogOn()) {
    GameCommon::GameLog(m_attacker == m_player1 ? "p1 turn start  turn: %d" : "p2 turn start  turn: %d", m_turn);
  }
  if (m_attacker == nullptr) return;
  for (Card* card : m_attacker->m_field) {
    // Only AddTempSkill gives a card temporary skills, and it marks the card: the others are not searched.
    if (card->m_hasTempSkills) {
      card->RemoveTempSkills();
    } else {
      // Puts the card back to its first skill for the coming battle phase.
      card->m_skillCursor = 0;
    }
  }
  GameEventEffect::Post(E_EVENT_TURN_START, nullptr);
  m_attacker->DrawCardFromDeck();
}

void CardBattle::ExecEndPhase() {
  if (m_player1 == nullptr || m_player2 == nullptr) return;
  // Later tests overrule earlier ones: turn limit, then cards, then HP. At the limit with player 2
  // at 0 HP and player 1 above 0, the battle is a win although m_isTurnLimit is set. If both sides
  // are at 0 HP, player 1 loses.
  if (m_turn >= m_maxTurn) {
    m_isOver = true;
    m_isWin = false;
    m_isTurnLimit = true;
  }
  if (m_player1->IsCardsEmpty()) {
    m_isOver = true;
    // With both sides out of cards, player 1 wins only if this was its own turn.
    m_isWin = m_player2->IsCardsEmpty() && m_attacker == m_player1;
  } else if (m_player2->IsCardsEmpty()) {
    m_isOver = true;
    m_isWin = true;
  }
  if (m_player1->m_hp <= 0) {
    m_isOver = true;
    m_isWin = false;
  } else if (m_player2->m_hp <= 0) {
    m_isOver = true;
    m_isWin = true;
  }
  m_attacker->CheckCardOnField();
  m_defender->CheckCardOnField();
  if (m_isOver) {
    // Has to follow all the tests above, because the victory conditions are evaluated only for a
    // win.
    CheckVictoryCondition();
    CheckBossHp();
  }
  ChangeAttackDefence();
}

void CardBattle::ChangeAttackDefence() { std::swap(m_attacker, m_defender); }

void CardBattle::PlayerDie(CardBattlePlayer* side) {
  // Does not interrupt the running step; ExecTurn reports the end when that step returns.
  m_isOver = true;
  m_isWin = side == m_player2;
  m_isPlayerDied = true;
  CheckVictoryCondition();
  CheckBossHp();
}

bool CardBattle::CheckVictoryCondition() {
  if (!m_isWin) return false;
  // With no conditions listed, all_of yields true and a win counts in full.
  m_isSpecialMet = std::all_of(m_specialInfo.m_victoryConditions.begin(), m_specialInfo.m_victoryConditions.end(),
                               [this](const SpecialVictoryCondition& condition) { return condition.check(this); });
  return m_isSpecialMet;
}

void CardBattle::CheckBossHp() {
  if (m_player2 == nullptr) return;
  for (Card* card : m_player2->GetAllCards()) {
    // Overkill is stored as 0, for example -5 becomes 0. If no card is marked as boss, m_bossHp
    // keeps its value.
    if (card->m_isBoss) m_bossHp = std::max(0, card->m_hp);
  }
}

// ---- random table

int CardBattle::HeardRandomRawValue() {
  int position;
  int value = ReadTable(m_randInfo, position);
  // The listener is called without a test, here and in HeardRandomValue, so one must be set. An
  // unmapped read reports the byte as its own result.
  m_randomReadListener(RandomRead{position, value, false, 0, value});
  return value;
}

int CardBattle::HeardRandomValue(int range) {
  int position;
  int value = ReadTable(m_randInfo, position);
  int result = MapByte(value, range);
  m_randomReadListener(RandomRead{position, value, true, range, result});
  return result;
}

int CardBattle::WrapIndex(int value, int count) {
  if (count <= 0) return 0;
  // The unsigned conversion keeps the result in 0..count-1 for negative values too, but does not
  // count back from the end: with 32-bit integers, -1 and count 7 give 3, not 6. A count of 0 also
  // gives 0, so callers must check for an empty list themselves.
  return static_cast<int>(static_cast<unsigned>(value) % static_cast<unsigned>(count));
}

Card* CardBattle::ChooseOneRandomCard(CardBattlePlayer* side) { return side ? side->ChooseOneCardInField() : nullptr; }

// ---- queues and trigger lists

void CardBattle::TriggerPassiveSkill(PassiveSkill* skill, Card* card) {
  if (skill == nullptr) return;
  skill->onTrigger(card);
  // A protect skill runs at once, so its effect is in place when the triggering code continues.
  // Others wait for a step of their own, and a skill triggered twice is queued twice.
  if (skill->m_triggerType == PassiveSkill::E_TRIGGER_NORMAL_PROTECT) {
    RunSkill(skill);
  } else {
    m_passiveQueue.push_back(skill);
  }
}

// Only notes the cancellation; the queue is filtered at the start of the next passive step, so a
// skill can cancel itself or others while the queue is being worked on.
void CardBattle::RemoveTriggeredPassiveSkill(PassiveSkill* skill, Card*) { m_passiveCancels.push_back(skill); }

void CardBattle::TriggerSummonSkill(ActiveSkill* skill) {
  if (skill != nullptr && skill->m_isSummon) m_summonQueue.push_back(skill);
}

void CardBattle::AddCardDamageTemp(CardDamageTemp record) { m_damageTemps.push_back(record); }

void CardBattle::OnCardMoving(Card* card) {
  if (card != nullptr) m_movingCards.push_back(card);
}

std::list<Card*>* CardBattle::TriggerList(int kind) {
  if (kind == E_TRIGGER_SOME_DIE) return &m_dieTriggerCards;
  if (kind == E_TRIGGER_WALL_DAMAGED) return &m_wallTriggerCards;
  return nullptr;
}

void CardBattle::AddTrigger(int kind, Card* card) {
  std::list<Card*>* list = TriggerList(kind);
  // A card is listed once per kind, so it reacts once to each event; an unknown kind is ignored.
  if (list != nullptr && std::find(list->begin(), list->end(), card) == list->end()) list->push_back(card);
}

void CardBattle::RemoveTrigger(int kind, Card* card) {
  if (std::list<Card*>* list = TriggerList(kind)) list->remove(card);
}

void CardBattle::ExecTriggerCardWhenSomeDie(Card* dead) {
  if (m_dieTriggerCards.empty()) return;
  // A snapshot: a reaction may move cards in or out of the list.
  CardList cards(m_dieTriggerCards.begin(), m_dieTriggerCards.end());
  for (Card* card : cards) {
    // Checked again for each card, since an earlier reaction may have taken it off the field.
    if (card->IsOnField()) card->TriggerCardWhenSomeDie(dead);
  }
}

bool CardBattle::TriggerWallCovers(CardBattlePlayer* side, Card* source, int damage) {
  CardList cards(m_wallTriggerCards.begin(), m_wallTriggerCards.end());
  for (Card* card : cards) {
    // Cards are asked in the order they registered, and the first that covers the wall ends the
    // search, so one hit is covered by at most one card.
    if (card->IsOnField() && card->m_owner == side && card->TriggerCardWhenPlayerDamaged(side, source, damage)) {
      return true;
    }
  }
  return false;
}

// ---- deferred destruction

void CardBattle::RetireSkill(PrototypeSkill* skill) {
  if (skill == nullptr) return;
  // The summon queue holds plain pointers, so the entry must go before the skill is destroyed. The
  // passive queue is not touched here; its entries leave through RemoveTriggeredPassiveSkill.
  if (ActiveSkill* active = skill->AsActive()) m_summonQueue.remove(active);
  m_retiredSkills.emplace_back(skill);
  m_hasRetired = true;
}

void CardBattle::RetireAffliction(CardAffliction* affliction) {
  if (affliction == nullptr) return;
  // The battle takes ownership, so the caller must not delete the affliction, though it may go on
  // using it until the step ends.
  m_retiredAfflictions.emplace_back(affliction);
  m_hasRetired = true;
}

void CardBattle::ReleaseRetired() {
  m_retiredSkills.clear();
  m_retiredAfflictions.clear();
  m_hasRetired = false;
}

}  // namespace cardbattle
