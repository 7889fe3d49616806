/*
 * Runs one battle card: its stats, statuses, skills, and the damage it deals and takes. The three
 * execBattlePhase methods move m_step from skills to attack to end and back, with cursors that let
 * a step spread over several calls. Normal and magic hits pass through separate chains of shield,
 * protection and passive hooks, and both finish in ReceiveDamage, where hp falls and death is
 * decided. Passives answer through m_success and m_value. During a battle, dropped skills and
 * afflictions are handed to the battle rather than freed, as a running step may still use them.
 */
#include "cardbattle/battle/Card.h"

#include <algorithm>
#include <cstdint>

#include "cardbattle/BattleMath.h"
#include "cardbattle/battle/BattleEventCode.h"
#include "cardbattle/battle/CardBattle.h"
#include "cardbattle/battle/CardBattlePlayer.h"
#include "cardbattle/battle/GameEventEffect.h"
#include "cardbattle/data/CardBaseInfo.h"
#include "cardbattle/data/CardSkill.h"
#include "cardbattle/skill/ActiveSkill.h"
#include "cardbattle/skill/PassiveProtectSkill.h"
#include "cardbattle/skill/PassiveSkill.h"
#include "cardbattle/skill/PassiveSkillAura.h"
#include "common/GameCommon.h"

namespace cardbattle {

namespace {

// Prototypes that set card flags when the card gets its skills.
const int kMustHit = 333;
// Also sets the must-hit flag, so this prototype includes what kMustHit gives.
const int kIgnoreReduce = 334;
const int kFakeDie = 338;
const int kPercentDefence = 340;
const int kReactsToDeaths = 341;
const int kCoversWall = 342;
// Skill and passive prototypes the pipeline looks at.
const int kStealthSkill = 77;
const int kCopySkill = 65;
const int kDodge = 203;
const int kCover = 220;
const int kCoverLink = 221;
const int kAntiMagic = 230;
// Consulted only for afflictions, whereas kAntiMagic is consulted for magic damage too; see
// CheckCanBeMagic.
const int kAntiAffliction = 240;

// Visits the passives of a trigger type in run order until `visit` returns true. By index, with the count
// read again after each visit: a trigger may add or remove skills of the card, and removed ones stay alive
// until the step ends. A card with no skill of the type is passed in one test. The trigger type is compared
// first: an active skill's is 0, which no hook asks for.
template <class Visit>
void ForEachPassive(const SkillList& skills, int triggerType, Visit visit) {
  if (!skills.MayHaveTrigger(triggerType)) return;
  for (size_t i = 0, count = skills.size(); i < count; ++i) {
    if (skills[i]->m_triggerType != triggerType) continue;
    PassiveSkill* passive = skills[i]->AsPassive();
    // A matching trigger type is not enough: AsPassive may still give null, and such a skill is
    // passed over.
    if (passive == nullptr) continue;
    if (visit(passive)) return;
    count = skills.size();
  }
}

}  // namespace

// Builds a card from a player's record, with stats grown by level. An unknown id is logged and
// leaves m_cardId at 0, with neither stats nor skills set up.
Card::Card(const CardInfo& record) : m_cardId(record.m_CardID) {
  const CardBaseInfo* info = CardBaseInfo::GetCardBaseInfo(m_cardId);
  if (info == nullptr) {
    GameCommon::GameLog("Card constuctor error");
    m_cardId = 0;
    return;
  }
  m_level = m_recordLevel = record.m_Level;
  m_stars = record.m_Stars;
  m_tradeable = record.m_tradeable;
  m_inscriptionId = record.m_inscriptionId;
  int64_t growth = static_cast<int64_t>(m_level) - 1;
  // Level 1 adds no growth. Both numbers are truncated before multiplying: attack 100 with 2.9 per
  // level at level 11 gives 100 + 10 * 2 = 120, not 129. The sum is made in 64 bits and then
  // wrapped.
  m_baseAttack = Wrap32(TruncToInt(info->GetAttack()) + growth * TruncToInt(info->GetAPL()));
  m_baseHp = Wrap32(TruncToInt(info->GetHP()) + growth * TruncToInt(info->GetHPL()));
  InitFromDefinition(info);
}

// Here the level is only stored: attack and hp come straight from the definition, with no growth
// added.
Card::Card(int cardId, int level, int stars) : m_cardId(cardId) {
  const CardBaseInfo* info = CardBaseInfo::GetCardBaseInfo(m_cardId);
  if (info == nullptr) {
    GameCommon::GameLog("Card constuctor error");
    m_cardId = 0;
    return;
  }
  m_level = level;
  m_stars = stars;
  // The small addition lifts a float that fell just short of a whole number, such as 99.99999, so
  // that truncation gives 100 and not 99.
  m_baseAttack = TruncToInt(info->GetAttack() + 0.0001f);
  m_baseHp = TruncToInt(info->GetHP() + 0.0001f);
  InitFromDefinition(info);
}

// The order matters: InitSkills needs m_baseInfo, and it must follow InitAttribute, which zeroes
// the fake-death counters and percent base that InitSkills fills.
void Card::InitFromDefinition(const CardBaseInfo* info) {
  m_baseInfo = info;
  m_baseWait = info->GetPrepareTurns();
  m_faction = info->GetCountry();
  m_name = info->GetName();
  InitAttribute();
  InitSkills();
}

// Frees only what still sits in the card's own lists. Retired skills and afflictions have already
// left them, so nothing is deleted twice.
Card::~Card() {
  for (CardAffliction*& affliction : m_afflictions) {
    delete affliction;
    affliction = nullptr;
  }
  for (PrototypeSkill* skill : m_skills) delete skill;
  for (PrototypeSkill* skill : m_onceSkills) delete skill;
}

CardBattle* Card::Battle() const { return m_owner ? m_owner->m_battle : nullptr; }

// Besides the stats this clears m_fakeDieCount and m_percentBase, which come from skills, so
// InitSkills has to run afterwards. ResetAttribute keeps both.
void Card::InitAttribute() {
  m_attack = m_baseAttack;
  m_hp = m_maxHp = m_baseHp;
  m_wait = m_baseWait;
  m_state = E_IN_DECK;
  m_attackBonus = 0;
  m_prevStep = m_step = E_STEP_SKILLS;
  m_skillCursor = 0;
  m_afflictionCursor = 0;
  m_position = -1;
  m_moveReason = E_MOVE_NONE;
  m_isFakeDead = false;
  m_stealth = 0;
  m_shield = 0;
  m_shieldTurn = 0;
  m_fakeDieLeft = m_fakeDieCount = 0;
  m_percentBase = 0;
}

void Card::AddSkill(PrototypeSkill* skill) {
  skill->m_owner = this;
  m_skills.push_back(skill);
}

// Ascending order key; equal keys keep the order in which the skills were added.
void Card::SortSkills() {
  std::stable_sort(m_skills.begin(), m_skills.end(),
                   [](const PrototypeSkill* a, const PrototypeSkill* b) { return a->m_order < b->m_order; });
}

// Rebuilds the permanent skills and every flag derived from them. The old skills are deleted at
// once, not retired, so this must not run while one of them is executing.
void Card::InitSkills() {
  for (PrototypeSkill* skill : m_skills) delete skill;
  m_skills.clear();
  m_mustHit = m_ignoreReduce = m_reactsToDeaths = m_coversWall = false;
  m_fakeDieCount = 0;
  m_percentBase = 0;
  if (m_baseInfo == nullptr) return;
  std::vector<int> ids = m_baseInfo->GetSkills(m_stars);
  if (m_inscriptionId > 0) ids.push_back(m_inscriptionId);
  for (int id : ids) {
    PrototypeSkill* skill = CardSkill::CreateSkill(id);
    if (skill == nullptr) continue;
    AddSkill(skill);
    switch (skill->m_prototype) {
      case kMustHit: m_mustHit = true; break;
      case kIgnoreReduce: m_mustHit = m_ignoreReduce = true; break;
      case kFakeDie: ++m_fakeDieCount; break;
      case kPercentDefence:
        // If several skills carry this prototype, the last one in the id list sets the base.
        if (!skill->m_params.empty()) m_percentBase = skill->m_params[0];
        break;
      case kReactsToDeaths: m_reactsToDeaths = true; break;
      case kCoversWall: m_coversWall = true; break;
      default: break;
    }
  }
  SortSkills();
  m_hasTempSkills = false;
  m_fakeDieLeft = m_fakeDieCount;
}

// Returns the card to its base stats while keeping its permanent skills and their flags. Fake
// deaths are refilled from the count; afflictions, temporary skills and one-use skills are
// dropped.
void Card::ResetAttribute() {
  m_attack = m_baseAttack;
  m_hp = m_maxHp = m_baseHp;
  m_wait = m_baseWait;
  m_attackBonus = 0;
  m_prevStep = m_step = E_STEP_SKILLS;
  m_afflictionCursor = 0;
  m_moveReason = E_MOVE_NONE;
  m_isFakeDead = false;
  m_stealth = 0;
  m_shield = 0;
  m_skillCursor = 0;
  m_position = -1;
  m_fakeDieLeft = m_fakeDieCount;
  RemoveAfflictionAll();
  RemoveTempSkills();
  RemoveOnceSkills();
  CardBattle* battle = Battle();
  // A boss carries over its remaining hp: with base hp 5000 and m_bossHp 1200 it starts at 1200 of
  // 5000. A negative m_bossHp means no cap, and the cap never raises hp.
  if (m_isBoss && battle != nullptr && battle->m_bossHp >= 0 && m_hp > battle->m_bossHp) m_hp = battle->m_bossHp;
}

// ---- attributes

void Card::AttackChange(int delta) { m_attack = std::max(0, Wrap32(static_cast<int64_t>(m_attack) + delta)); }

// Kept apart from m_attack so that the end step can remove it without knowing what was added. It
// may be negative; GetAttackPower adds the two.
void Card::AddAttackBonusOneTurn(int delta) { m_attackBonus = Wrap32(static_cast<int64_t>(m_attackBonus) + delta); }

void Card::AttackBonusOneTurnClear() {
  if (m_attackBonus == 0) return;
  GameEventEffect::Post(E_EVENT_REFRESH_ATTRIBUTES, nullptr, {this});
  m_attackBonus = 0;
}

// Sets current and maximum hp together, so the card ends at full health; the floor of 1 means this
// cannot kill it.
void Card::HpChangeTo(int value) { m_hp = m_maxHp = std::max(1, value); }

// A rise lifts both values: 50 of 100 plus 20 becomes 70 of 120. A drop only caps current hp:
// minus 20 turns 90 of 100 into 80 of 80, but 50 of 100 into 50 of 80.
void Card::HpMaxChange(int delta) {
  m_maxHp = Wrap32(static_cast<int64_t>(m_maxHp) + delta);
  if (delta > 0) {
    m_hp = Wrap32(static_cast<int64_t>(m_hp) + delta);
    return;
  }
  if (m_maxHp <= 0) m_maxHp = m_hp = 0;
  if (m_hp > m_maxHp) m_hp = m_maxHp;
  // A hit of 0 makes ReceiveDamage notice hp that has reached 0. As hp was already 0 before that
  // hit, the lethal passives are not asked.
  if (delta != 0 && IsOnField()) ReceiveDamage(0);
}

void Card::changePrepareTurns(int delta) { m_wait = std::max(0, Wrap32(static_cast<int64_t>(m_wait) + delta)); }

void Card::ReceiveHeal(int amount) {
  if (amount < 0 || m_hp >= m_maxHp) return;
  m_hp = static_cast<int>(std::min<int64_t>(static_cast<int64_t>(m_hp) + CalcHealReduve(amount), m_maxHp));
}

// The wound value is a percentage: with wound 30, a heal of 50 gives 50 * 70 / 100 = 35. A wound
// above 100 would turn negative and is held at 0.
int Card::CalcHealReduve(int amount) const {
  int wound = GetAffliction(CardAffliction::E_WOUND);
  return std::max(0, Wrap32(static_cast<int64_t>(amount) * (100 - static_cast<int64_t>(wound)) / 100));
}

void Card::setShield(int value) {
  CardBattle* battle = Battle();
  int turn = battle ? battle->m_turn : 0;
  // Shields do not add up. Within one turn only a larger one replaces the old, but one from an
  // earlier turn is replaced by any value: after 50 in turn 3, a 30 is ignored in turn 3 and taken
  // in turn 4.
  if (m_shield < value || m_shieldTurn < turn) {
    m_shield = value;
    m_shieldTurn = turn;
  }
}

float Card::GetHPPercent() const {
  return m_maxHp <= 0 ? 0.0f : static_cast<float>(m_hp) / static_cast<float>(m_maxHp);
}

bool Card::isCardCanAttack() const {
  return GetAffliction(CardAffliction::E_STUN) <= 0 && GetAffliction(CardAffliction::E_NO_ATTACK) <= 0;
}

int Card::GetAttackPower() const { return Wrap32(static_cast<int64_t>(m_attack) + m_attackBonus); }

int Card::GetPositionInHand() const {
  if (m_owner == nullptr) return -1;
  auto found = std::find(m_owner->m_hand.begin(), m_owner->m_hand.end(), this);
  return found == m_owner->m_hand.end() ? -1 : static_cast<int>(found - m_owner->m_hand.begin());
}

int Card::GetCost() const {
  CardInfo record;
  record.m_CardID = m_cardId;
  record.m_inscriptionId = m_inscriptionId;
  return record.GetCost();
}

// ---- afflictions

void Card::ReceiveAffliction(int kind, int value) {
  if (!CardAffliction::IsValidKind(kind)) return;
  // Off the field only a curse can be put on a card.
  if (!IsOnField() && kind != CardAffliction::E_CURSE) return;
  CardAffliction*& slot = m_afflictions[kind];
  if (slot != nullptr) {
    // The same kind does not stack; the larger value stays. Bombs compare as packed numbers, so
    // 20001 replaces 10003 and brings its own countdown of 1.
    if (value > slot->m_value) slot->m_value = value;
    return;
  }
  slot = CardAffliction::createAffliction(kind, value, this);
  // The bit mirrors the filled slot (kind 2 sets bit value 4), so slot and bit must change
  // together, as in DropAffliction.
  if (slot != nullptr) m_afflictionKinds = static_cast<uint16_t>(m_afflictionKinds | 1u << kind);
}

void Card::BeginReceiveAffliction(int kind, int value) {
  // An amount of -1 tells CheckCanBeMagic that an affliction is coming, not damage.
  if (CheckCanBeMagic(nullptr, -1)) ReceiveAffliction(kind, value);
}

// The slot is emptied before the object is given away, which lets a caller still inside exec see
// that its affliction has gone. The kind is not checked here and must be valid.
void Card::DropAffliction(int kind) {
  CardAffliction* affliction = m_afflictions[kind];
  m_afflictions[kind] = nullptr;
  if (affliction == nullptr) return;
  m_afflictionKinds = static_cast<uint16_t>(m_afflictionKinds & ~(1u << kind));
  if (CardBattle* battle = Battle()) {
    battle->RetireAffliction(affliction);
  } else {
    delete affliction;
  }
}

bool Card::RemoveAffliction(int kind) {
  if (!CardAffliction::IsValidKind(kind) || m_afflictions[kind] == nullptr) return false;
  DropAffliction(kind);
  return true;
}

void Card::RemoveAfflictionAll() {
  for (int kind = 0; kind < CardAffliction::E_KIND_COUNT; ++kind) DropAffliction(kind);
}

void Card::RemoveAfflictionAllExceptCurse() {
  for (int kind = 0; kind < CardAffliction::E_KIND_COUNT; ++kind) {
    if (kind != CardAffliction::E_CURSE) DropAffliction(kind);
  }
}

// ---- skills

void Card::DropSkill(PrototypeSkill* skill) {
  // Only cuts the skill's ties to battle and side; the caller must take it out of m_skills or
  // m_onceSkills itself.
  CardBattle* battle = Battle();
  if (battle == nullptr) {
    delete skill;
    return;
  }
  if (PassiveSkill* passive = skill->AsPassive()) battle->RemoveTriggeredPassiveSkill(passive, this);
  // A temporary or one-use aura may have registered itself with its side.
  if (PassiveSkillAura* aura = skill->AsAura()) {
    if (m_owner != nullptr) m_owner->ForgetAura(aura);
  }
  battle->RetireSkill(skill);
}

void Card::AddTempSkill(int skillId, int value, int index) {
  PrototypeSkill* skill = CardSkill::CreateSkill(skillId);
  if (skill == nullptr) return;
  // The index counts from 0 here, while CreateOnceSkill counts from 1.
  if (index < 0 || index >= static_cast<int>(skill->m_params.size())) {
    GameCommon::GameLog("AddTempSkill Param error");
    delete skill;
    return;
  }
  skill->m_params[static_cast<size_t>(index)] = value;
  skill->m_isTemp = true;
  AddSkill(skill);
  SortSkills();
  // Sorting may have shifted the skills, so the old cursor no longer marks a known place.
  m_skillCursor = 0;
  m_hasTempSkills = true;
}

void Card::RemoveTempSkills() {
  // The permanent skills keep their order; the temporary ones go in theirs.
  m_skills.RemoveIf([this](PrototypeSkill* skill) {
    bool temporary = skill->m_isTemp;
    if (temporary) DropSkill(skill);
    return temporary;
  });
  m_skillCursor = 0;
  m_hasTempSkills = false;
}

PrototypeSkill* Card::CreateOnceSkill(int skillId, int value, int index) {
  PrototypeSkill* skill = CardSkill::CreateSkill(skillId);
  if (skill == nullptr) return nullptr;
  skill->m_isOnce = true;
  skill->m_owner = this;
  // Index 2 writes m_params[1]. An index of 0 or past the end leaves the parameters as created,
  // and the skill is still returned.
  if (index >= 1 && index <= static_cast<int>(skill->m_params.size())) {
    skill->m_params[static_cast<size_t>(index - 1)] = value;
  }
  // Held outside m_skills, so the phase loops and passive hooks of this card do not find it. It
  // lasts until RemoveOnceSkills, normally in the end step.
  m_onceSkills.push_back(skill);
  return skill;
}

void Card::RemoveOnceSkills() {
  for (PrototypeSkill* skill : m_onceSkills) DropSkill(skill);
  m_onceSkills.clear();
}

void Card::TriggerAttackEffectAura(Card* target, int damage, int skillId, int value, int index) {
  PrototypeSkill* skill = CreateOnceSkill(skillId, value, index);
  if (skill == nullptr) return;
  PassiveSkill* passive = skill->AsPassive();
  // Only a passive can be triggered this way; any other skill is taken off the list again and
  // dropped.
  if (passive == nullptr) {
    m_onceSkills.erase(std::remove(m_onceSkills.begin(), m_onceSkills.end(), skill), m_onceSkills.end());
    DropSkill(skill);
    return;
  }
  // The damage is stored before Trigger, so the skill can already read it while it is being
  // triggered.
  passive->m_value = damage;
  passive->m_damages.clear();
  passive->m_damages.push_back(damage);
  Trigger(passive, target);
}

PrototypeSkill* Card::chooseOneMagicSkill(CardBattle* battle) {
  std::vector<PrototypeSkill*> candidates;
  for (PrototypeSkill* skill : m_skills) {
    // Temporary, conditional and summon skills are left out, and so is the copy skill itself,
    // which keeps a copy from picking another copy.
    if (skill->IsMagicSkill() && !skill->m_isTemp && !skill->hasSkillCondition() && skill->m_prototype != kCopySkill &&
        !skill->m_isSummon) {
      candidates.push_back(skill);
    }
  }
  // With no candidate, no random number is drawn, so the battle's random sequence does not
  // advance.
  if (candidates.empty()) return nullptr;
  int count = static_cast<int>(candidates.size());
  return candidates[static_cast<size_t>(CardBattle::WrapIndex(battle->GetRandomValue(100), count))];
}

// ---- passive hooks

void Card::Trigger(PassiveSkill* skill, Card* card) {
  // A card without an owner has no battle, and its triggers then do nothing.
  if (CardBattle* battle = Battle()) battle->TriggerPassiveSkill(skill, card);
}

// ---- battle phase

void Card::execBattlePhaseSkill(CardBattle* battle) {
  // Runs at most one skill per call and remembers where to go on. The step moves to the attack
  // only in a call that finds no further usable skill, so the method has to be called repeatedly.
  for (size_t i = m_skillCursor; i < m_skills.size(); ++i) {
    PrototypeSkill* skill = m_skills[i];
    if (!skill->IsActiveSkill() || skill->m_isSummon) continue;
    if (m_stealth > 0 && skill->m_prototype != kStealthSkill) continue;
    // Magic skills are stopped by the no-magic status, all other active skills by isNoPassive.
    bool blocked = skill->IsMagicSkill() ? GetAffliction(CardAffliction::E_NO_MAGIC) > 0 : isNoPassive();
    if (blocked) continue;
    battle->RunSkill(skill);
    // Past the skill that ran, wherever it stands now (most often where it stood).
    if (i < m_skills.size() && m_skills[i] == skill) {
      m_skillCursor = i + 1;
      return;
    }
    auto found = std::find(m_skills.begin(), m_skills.end(), skill);
    // If the skill is no longer in the list, its successor has moved to index i, so the cursor
    // stays there instead of stepping past it.
    m_skillCursor = found == m_skills.end() ? i : static_cast<size_t>(found - m_skills.begin()) + 1;
    return;
  }
  m_skillCursor = 0;
  m_step = E_STEP_ATTACK;
}

void Card::execBattlePhaseAttack(CardBattle* battle) {
  bool replaced = false;
  if (!isNoPassive()) {
    // The first passive of this type stands in for the whole attack and ends the visit, whether or
    // not it reports success.
    ForEachPassive(m_skills, PassiveSkill::E_TRIGGER_REPLACE_ATTACK, [&](PassiveSkill* passive) {
      Trigger(passive, this);
      replaced = true;
      return true;
    });
  }
  if (!replaced) {
    CardBattlePlayer* defender = battle->m_defender;
    // With an empty enemy field or no card opposite, the attack goes to the player.
    Card* opposite = defender && !defender->m_field.empty() && m_owner ? m_owner->FindOppositeCard(this) : nullptr;
    if (opposite != nullptr) {
      DoAttackCard(opposite);
    } else if (defender != nullptr) {
      DoAttackPlayer(defender);
    }
  }
  m_step = E_STEP_END;
  OnAttackPhaseOver();
}

void Card::execBattlePhaseEnd(CardBattle* battle) {
  // A card without afflictions has none to tick: its slots are not walked one by one.
  if (IsAfflicted() && execEffectAffliction(battle)) return;
  execNoEffectAffliction(battle);
  if (!m_onceSkills.empty()) RemoveOnceSkills();
  m_afflictionCursor = 0;
  AttackBonusOneTurnClear();
  m_step = E_STEP_SKILLS;
}

bool Card::execEffectAffliction(CardBattle* battle) {
  while (m_afflictionCursor <= CardAffliction::E_BOMB) {
    // The cursor advances before exec, so a kind is not ticked twice in one end step.
    int kind = m_afflictionCursor++;
    CardAffliction* affliction = m_afflictions[kind];
    if (affliction == nullptr) continue;
    // The tick may kill the card, which empties its slots. The comparison makes sure that only the
    // affliction that just ran is dropped.
    if (affliction->exec(battle) && m_afflictions[kind] == affliction) DropAffliction(kind);
    return true;
  }
  return false;
}

void Card::execNoEffectAffliction(CardBattle* battle) {
  bool changed = IsAfflicted() && TickNoEffectAfflictions(battle);
  // A shield set in turn 3 survives end steps of turn 3 and goes at the card's first end step with
  // a turn of 4 or more.
  if (m_shield > 0 && m_shieldTurn < battle->m_turn) {
    m_shield = 0;
    changed = true;
  }
  // A bomb asks for a refresh even when nothing expired, as its countdown changes with its ticks.
  if (changed || m_afflictions[CardAffliction::E_BOMB] != nullptr) {
    GameEventEffect::Post(E_EVENT_REFRESH_CARDS, nullptr, {this});
  }
}

bool Card::TickNoEffectAfflictions(CardBattle* battle) {
  bool dropped = false;
  // These kinds are ticked together in one call. Wound and curse answer false and stay; the others
  // answer true and are removed after the card's skill and attack steps.
  for (int kind = CardAffliction::E_NO_ATTACK; kind < CardAffliction::E_KIND_COUNT; ++kind) {
    CardAffliction* affliction = m_afflictions[kind];
    if (affliction != nullptr && affliction->exec(battle) && m_afflictions[kind] == affliction) {
      DropAffliction(kind);
      dropped = true;
    }
  }
  return dropped;
}

// ---- field hooks

void Card::OnGotoField() {
  ForEachPassive(m_skills, PassiveSkill::E_TRIGGER_FIELD, [&](PassiveSkill* passive) {
    Trigger(passive, this);
    return false;
  });
  CardBattle* battle = Battle();
  if (battle == nullptr) return;
  // The size is read anew each round because a summon skill may change the list. Summons run after
  // the field passives and before the card is registered for triggers.
  for (size_t i = 0; i < m_skills.size(); ++i) {
    ActiveSkill* active = m_skills[i]->AsActive();
    if (active != nullptr && active->m_isSummon) battle->TriggerSummonSkill(active);
  }
  if (m_reactsToDeaths) battle->AddTrigger(CardBattle::E_TRIGGER_SOME_DIE, this);
  if (m_coversWall) battle->AddTrigger(CardBattle::E_TRIGGER_WALL_DAMAGED, this);
}

void Card::OnGotoFieldExtraCard() {
  ForEachPassive(m_skills, PassiveSkill::E_TRIGGER_FIELD, [&](PassiveSkill* passive) {
    Trigger(passive, this);
    return false;
  });
  CardBattle* battle = Battle();
  if (battle == nullptr) return;
  if (m_reactsToDeaths) {
    battle->AddTrigger(CardBattle::E_TRIGGER_SOME_DIE, this);
  } else if (m_coversWall) {
    battle->AddTrigger(CardBattle::E_TRIGGER_WALL_DAMAGED, this);
  }
}

void Card::OnLeaveField(bool keepCurse) {
  // The passives that ran on entering the field run again on leaving, and by then the position is
  // already -1. They also run before the afflictions are cleared.
  m_position = -1;
  ForEachPassive(m_skills, PassiveSkill::E_TRIGGER_FIELD, [&](PassiveSkill* passive) {
    Trigger(passive, this);
    return false;
  });
  if (keepCurse) {
    RemoveAfflictionAllExceptCurse();
  } else {
    RemoveAfflictionAll();
  }
  if (m_shield > 0) m_shield = 0;
  if (CardBattle* battle = Battle()) {
    battle->RemoveTrigger(CardBattle::E_TRIGGER_SOME_DIE, this);
    battle->RemoveTrigger(CardBattle::E_TRIGGER_WALL_DAMAGED, this);
  }
}

void Card::OnDied() {
  GameEventEffect::Post(E_EVENT_CARD_MOVED, this);
  // Under isNoPassive only the event above is posted; the death reactions below are passed over.
  if (isNoPassive()) return;
  ForEachPassive(m_skills, PassiveSkill::E_TRIGGER_DIED, [&](PassiveSkill* passive) {
    Trigger(passive, this);
    return false;
  });
  if (CardBattle* battle = Battle()) battle->ExecTriggerCardWhenSomeDie(this);
}

// ---- attack

void Card::DoAttackCard(Card* target) {
  GameEventEffect::Post(E_EVENT_ATTACK_CARD, this, {target});
  bool dodged = false;
  int damage = target->BeginReceiveNormalDamage(this, dodged);
  // A result of -1 means no damage was dealt now: dodged, blocked or put off by a protection. A
  // result of 0 still counts as a hit, and a blocked attack still reaches the second hook, with
  // -1.
  if (damage >= 0) OnAttackedCard(target, damage);
  if (!dodged) OnAfterAttackedCard(target, damage);
}

void Card::DoAttackPlayer(CardBattlePlayer* side) {
  GameEventEffect::Post(E_EVENT_WALL_HIT, this);
  side->PlayerReceiveDamage(GetAttackPower());
  if (GameCommon::IsLogOn()) GameCommon::GameLog("[%s] Attack EnemyPlayer %d: hp:%d", m_name, side->m_side, side->m_hp);
}

// ---- normal damage

int Card::AbsorbByShield(int damage) {
  // Shield 30 against damage 50 leaves the shield at -20 and returns 20. Shield 50 against 30
  // leaves 20 and returns -20, which callers treat as fully absorbed. A negative shield counts as
  // none, since callers test for above 0.
  int shield = m_shield;
  m_shield = Wrap32(static_cast<int64_t>(shield) - damage);
  return Wrap32(static_cast<int64_t>(damage) - shield);
}

int Card::BeginReceiveNormalDamage(Card* attacker, bool& dodged) {
  dodged = false;
  if (m_stealth > 0) {
    dodged = true;
    return -1;
  }
  bool blocked = false;
  if (!isNoPassive()) {
    int attack = attacker ? attacker->GetAttackPower() : 0;
    ForEachPassive(m_skills, PassiveSkill::E_TRIGGER_ATTACKED, [&](PassiveSkill* passive) {
      passive->m_value = attack;
      Trigger(passive, attacker);
      // The last passive asked decides whether the hit is blocked, while a successful dodge stays
      // recorded.
      blocked = passive->m_success;
      if (passive->m_prototype == kDodge && passive->m_success) dodged = true;
      return false;
    });
  }
  if (blocked) return -1;
  return DuringReceiveNormalDamage(attacker);
}

int Card::DuringReceiveNormalDamage(Card* attacker) {
  int damage = attacker ? attacker->GetAttackPower() : 0;
  if (m_shield > 0) {
    damage = AbsorbByShield(damage);
    if (damage < 1) return 0;
  }
  bool protectedHit = false;
  if (!isNoPassive()) {
    ForEachPassive(m_skills, PassiveSkill::E_TRIGGER_NORMAL_PROTECT, [&](PassiveSkill* passive) {
      Trigger(passive, attacker);
      if (passive->m_success) {
        protectedHit = true;
        // Protections work in sequence, each on the damage that the one before it left.
        if (PassiveProtectSkill* protect = passive->AsProtect()) damage = protect->calcDamage(damage);
      }
      return false;
    });
  }
  // A protected hit is queued with the battle instead of being applied here, and -1 keeps the
  // attacker from running its damage hooks now.
  if (!protectedHit) return ReceiveNormalDamage(attacker, damage);
  if (CardBattle* battle = Battle()) {
    battle->AddCardDamageTemp(CardDamageTemp(CardDamageTemp::E_NORMAL, damage, attacker, this));
  }
  return -1;
}

int Card::ReceiveNormalDamage(Card* attacker, int damage) {
  if (!isNoPassive()) {
    int result = 0;
    bool taken = false;
    ForEachPassive(m_skills, PassiveSkill::E_TRIGGER_NORMAL_DAMAGED, [&](PassiveSkill* passive) {
      passive->m_value = damage;
      Trigger(passive, attacker);
      bool cover = passive->m_prototype == kCover || passive->m_prototype == kCoverLink;
      // The first cover with a positive value settles the result; later ones cannot change it. If
      // that cover succeeded, this card loses no hp here.
      if (cover && result <= 0) {
        result = passive->m_value;
        taken = passive->m_success;
      }
      return false;
    });
    if (taken) return result;
  }
  return ReceiveDamage(damage);
}

// Returns the hp taken, not the size of the hit: with 30 hp, a hit of 50 returns 30. Stealth gives
// -1 and a negative damage 0, both without touching hp.
int Card::ReceiveDamage(int damage) {
  if (m_stealth > 0) return -1;
  if (damage < 0) return 0;
  int oldHp = m_hp;
  m_hp = Wrap32(static_cast<int64_t>(m_hp) - damage);
  if (m_hp > 0) return damage;
  // A card that has already faked its death stays at 1 hp, so only the part above 1 counts: from 5
  // hp the result is 4.
  if (m_isFakeDead) {
    m_hp = 1;
    return Wrap32(static_cast<int64_t>(oldHp) - 1);
  }
  // The test on oldHp keeps a card that was already at 0 from being saved again. Only a successful
  // kFakeDie passive ends the visit and saves it; other lethal passives are triggered and the
  // search goes on.
  if (!isNoPassive() && oldHp > 0) {
    bool survived = false;
    ForEachPassive(m_skills, PassiveSkill::E_TRIGGER_LETHAL, [&](PassiveSkill* passive) {
      Trigger(passive, this);
      survived = passive->m_prototype == kFakeDie && passive->m_success;
      return survived;
    });
    if (survived) {
      m_hp = 1;
      m_isFakeDead = true;
      return oldHp;
    }
  }
  if (m_owner != nullptr) m_owner->DieCard(this);
  return oldHp;
}

int Card::ReceiveDivineDamage(int damage, Card*) { return ReceiveDamage(damage); }

// A card with its own percent base suffers less from percentage damage: 10 percent of a base of
// 500 is 50, where a maximum of 20000 hp would give 2000.
int Card::PercentBase() const { return m_percentBase > 0 ? m_percentBase : m_maxHp; }

int Card::ReceiveDamagePercent(int percent) { return ReceiveDivineDamage(MulDiv(percent, PercentBase(), 100), nullptr); }

// An execution is a hit for the full maximum hp, so stealth and the lethal passives still apply. A
// card with a percent base is immune.
int Card::ReceiveDamageExcute() { return m_percentBase > 0 ? 0 : ReceiveDamage(m_maxHp); }

// ---- magic damage

bool Card::CheckCanBeMagic(Card* attacker, int amount) {
  // Tells whether magic gets through. A negative amount stands for an affliction and consults only
  // the two resisting prototypes; damage consults all passives of this type except
  // kAntiAffliction. The last one consulted decides, and with none the answer is yes.
  if (m_stealth > 0) return false;
  if (isNoPassive()) return true;
  PassiveSkill* last = nullptr;
  ForEachPassive(m_skills, PassiveSkill::E_TRIGGER_MAGIC_TARGETED, [&](PassiveSkill* passive) {
    int prototype = passive->m_prototype;
    bool consulted = amount < 0 ? (prototype == kAntiMagic || prototype == kAntiAffliction) : prototype != kAntiAffliction;
    if (consulted) {
      passive->m_value = amount;
      Trigger(passive, attacker);
      last = passive;
    }
    return false;
  });
  return last == nullptr || !last->m_success;
}

int Card::BeginReceiveMagicDamage(Card* caster, int amount) {
  // Here -1 means the spell was resisted, while 0 can mean that the shield absorbed it or that it
  // was queued.
  if (!CheckCanBeMagic(caster, amount)) return -1;
  return DuringReceiveMagicDamage(caster, amount);
}

int Card::BeginReceiveMagicDamagePercent(Card* caster, int percent) {
  return BeginReceiveMagicDamage(caster, MulDiv(percent, PercentBase(), 100));
}

int Card::DuringReceiveMagicDamage(Card* caster, int amount) {
  if (m_shield > 0) {
    amount = AbsorbByShield(amount);
    if (amount < 1) return 0;
  }
  bool protectedHit = false;
  ForEachPassive(m_skills, PassiveSkill::E_TRIGGER_MAGIC_PROTECT, [&](PassiveSkill* passive) {
    Trigger(passive, caster);
    if (passive->m_success) {
      protectedHit = true;
      if (PassiveProtectSkill* protect = passive->AsProtect()) amount = protect->calcDamage(amount);
    }
    return false;
  });
  if (!protectedHit) {
    ReceiveMagicDamage(caster, amount);
    // Returns the amount after shield and protection even when the card had less hp: 50 against 30
    // hp returns 50.
    return amount;
  }
  if (CardBattle* battle = Battle()) {
    battle->AddCardDamageTemp(CardDamageTemp(CardDamageTemp::E_MAGIC, amount, caster, this));
  }
  return 0;
}

int Card::ReceiveMagicDamage(Card* caster, int amount) {
  if (!isNoPassive()) {
    ForEachPassive(m_skills, PassiveSkill::E_TRIGGER_MAGIC_DAMAGED, [&](PassiveSkill* passive) {
      passive->m_value = amount;
      Trigger(passive, caster);
      return false;
    });
  }
  return ReceiveDamage(amount);
}

// ---- notifications

void Card::OnAttackedCard(Card* target, int damage) {
  if (isNoPassive()) return;
  ForEachPassive(m_skills, PassiveSkill::E_TRIGGER_ATTACK_DAMAGED, [&](PassiveSkill* passive) {
    Trigger(passive, target);
    // The damage is written after Trigger returns and replaces any m_value left by it; m_damages
    // collects one entry per hit.
    passive->m_value = damage;
    passive->m_damages.push_back(damage);
    return false;
  });
  if (m_owner != nullptr) m_owner->CheckAttackEffectAura(this, target, damage);
}

void Card::OnAfterAttackedCard(Card* target, int damage) {
  if (isNoPassive()) return;
  ForEachPassive(m_skills, PassiveSkill::E_TRIGGER_ATTACK_LANDED, [&](PassiveSkill* passive) {
    Trigger(passive, target);
    passive->m_value = damage;
    return false;
  });
}

void Card::OnAttackPhaseOver() {
  if (isNoPassive()) return;
  ForEachPassive(m_skills, PassiveSkill::E_TRIGGER_ATTACK_OVER, [&](PassiveSkill* passive) {
    Trigger(passive, this);
    return false;
  });
}

void Card::TriggerCardWhenSomeDie(Card* dead) {
  ForEachPassive(m_skills, PassiveSkill::E_TRIGGER_OTHER_DIED, [&](PassiveSkill* passive) {
    Trigger(passive, dead);
    return false;
  });
}

bool Card::TriggerCardWhenPlayerDamaged(CardBattlePlayer*, Card* source, int damage) {
  bool taken = false;
  ForEachPassive(m_skills, PassiveSkill::E_TRIGGER_WALL_DAMAGED, [&](PassiveSkill* passive) {
    Trigger(passive, source);
    passive->m_value = damage;
    taken = passive->m_success;
    // The first passive that succeeds ends the visit, so at most one passive of this card takes a
    // given hit on the player.
    return taken;
  });
  return taken;
}

}  // namespace cardbattle
