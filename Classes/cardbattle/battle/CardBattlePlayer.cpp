/*
 * Keeps one side of a battle: its cards, its hit points, its strategy and its auras. Cards are
 * created here and owned through m_allCards, while deck, hand, field and dead list hold plain
 * pointers that the movement methods pass between them. A drawn card waits in the hand, goes onto
 * the field through PutOnField, and may die, be sent back or be revived, with most of these moves
 * reported to the battle. Removing a card leaves the other cards' m_position as it was until
 * CheckCardOnField renumbers them. The random choosers read the battle's table, so the number and
 * order of their reads is part of the result.
 */
#include "cardbattle/battle/CardBattlePlayer.h"

#include <algorithm>

#include "cardbattle/BattleMath.h"
#include "cardbattle/battle/Card.h"
#include "cardbattle/battle/CardBattle.h"
#include "cardbattle/battle/CardList.h"
#include "cardbattle/data/CardBattleStrategy.h"
#include "cardbattle/skill/PassiveSkillAura.h"
#include "cardbattle/strategy/PrototypeStrategy.h"
#include "common/GameCommon.h"

namespace cardbattle {

namespace {

// Values of m_prototype by which CheckAuraAttack and CheckAuraHp pick the auras to offer a card
// to.
const int kAuraAttack = 300;
const int kAuraHp = 301;

// Removes the first match and keeps the order of the rest. The movement methods use the false
// result as their test that the card really was in the list they take it from.
template <class Container>
bool Erase(Container& cards, Card* card) {
  auto found = std::find(cards.begin(), cards.end(), card);
  if (found == cards.end()) return false;
  cards.erase(found);
  return true;
}

template <class Container>
bool Contains(const Container& cards, const Card* card) {
  return std::find(cards.begin(), cards.end(), card) != cards.end();
}

// The walk of the single choosers: a counter runs over every entry; at the chosen count the first entry that
// qualifies from there on is taken.
template <class Container, class Qualifies>
Card* WalkTo(const Container& cards, int chosen, Qualifies qualifies) {
  // Entries passed while counting need not qualify, and the walk does not wrap round. With A fit,
  // B unfit, C fit and chosen 1, A raises the count to 1, B is refused and C is returned; without
  // C the result is nullptr although A is fit.
  int count = 0;
  for (Card* card : cards) {
    if (count != chosen) {
      ++count;
    } else if (qualifies(card)) {
      return card;
    }
  }
  return nullptr;
}

// Visits the auras of a list as it stands when the walk begins: a visit may add auras to the list or drop them.
// The copy is on the stack for the few auras a side has.
template <class Visit>
void ForEachAura(const std::list<PassiveSkillAura*>& auras, Visit visit) {
  // The copy holds bare pointers, so an aura dropped from the list during the walk is still
  // visited and must stay alive until the walk ends. Beyond eight auras the copy moves to the
  // heap.
  constexpr size_t kOnStack = 8;
  const size_t count = auras.size();
  if (count == 0) return;
  PassiveSkillAura* onStack[kOnStack];
  std::vector<PassiveSkillAura*> onHeap;
  PassiveSkillAura** copy = onStack;
  if (count > kOnStack) {
    onHeap.assign(auras.begin(), auras.end());
    copy = onHeap.data();
  } else {
    std::copy(auras.begin(), auras.end(), onStack);
  }
  for (size_t i = 0; i < count; ++i) visit(copy[i]);
}

}  // namespace

// The deck takes the order of the records. Records with an id below 1, and cards whose m_cardId
// comes out as 0, are left out of all lists.
CardBattlePlayer::CardBattlePlayer(std::vector<CardInfo> cards, CardBattle* battle, int bossIndex, int bossHp,
                                   int bossMaxHp)
    : m_battle(battle) {
  // Room for every card up front: the rules keep no element across a push, but a battle then never grows these.
  size_t room = cards.size() + kMaxField;
  for (std::vector<Card*>* list : {&m_hand, &m_field, &m_dead, &m_allCards}) list->reserve(room);
  for (size_t i = 0; i < cards.size(); ++i) {
    if (cards[i].m_CardID < 1) continue;
    Card* card = new Card(cards[i]);
    if (card->m_cardId == 0) {
      delete card;
      continue;
    }
    card->m_owner = this;
    m_deck.push_back(card);
    m_allCards.push_back(card);
    // The boss is matched by its place among the records, skipped ones included: with ids 5, 0, 9
    // and bossIndex 2, the card of id 9 is the boss though it is second in the deck. Here bossHp
    // acts as a switch, negative meaning no boss; the card itself starts from bossMaxHp.
    if (static_cast<int>(i) == bossIndex && bossHp >= 0) {
      card->m_isBoss = true;
      card->m_baseHp = card->m_hp = bossMaxHp;
    }
  }
}

// Cards are deleted through m_allCards alone, because a card enters it once on creation and no
// move takes it out. Deleting through the other lists as well would free a card twice.
CardBattlePlayer::~CardBattlePlayer() {
  m_deck.clear();
  m_hand.clear();
  m_field.clear();
  m_dead.clear();
  for (Card* card : m_allCards) delete card;
  m_allCards.clear();
  delete m_strategy;
}

void CardBattlePlayer::InitPlayerHP(int hp) { m_hp = m_maxHp = hp; }

// The first strategy created stays; later calls are ignored. If creation yields nullptr, the start
// round is left alone and another call may still succeed.
void CardBattlePlayer::InitStrategy(int strategyId, int level, int startRound) {
  if (strategyId <= 0 || m_strategy != nullptr) return;
  m_strategy = CardBattleStrategy::CreatePrototypeStrategy(strategyId, level);
  if (m_strategy != nullptr) m_strategyStartRound = startRound;
}

// In command mode the list is a schedule that CheckStrategyCommand consumes; otherwise
// ExecStrategy appends to it the turns on which the strategy ran. The turns must be ascending,
// since just the front is compared and a turn already past would hold back those behind it.
void CardBattlePlayer::SetStrategyCommand(std::list<int> turns) {
  m_strategyCommandMode = true;
  m_strategyTurns = std::move(turns);
}

// Puts a card straight onto the field, without the CheckAura and OnGotoField calls that PutOnField
// makes. A full field or an unusable card id leaves the side unchanged.
void CardBattlePlayer::AddExtraCard(int cardId, int level, int star) {
  if (m_field.size() >= kMaxField) return;
  CardInfo record;
  record.m_CardID = cardId;
  record.m_Level = level;
  record.m_Stars = star;
  Card* card = new Card(record);
  if (card->m_cardId == 0) {
    delete card;
    return;
  }
  card->m_owner = this;
  card->ResetAttribute();
  card->m_position = static_cast<int>(m_field.size());
  card->m_state = Card::E_ON_FIELD;
  m_allCards.push_back(card);
  m_field.push_back(card);
}

// ---- phases

bool CardBattlePlayer::DrawCardFromDeck() {
  // Waits shorten even when nothing can be drawn. The new card joins the hand afterwards, so its
  // own wait is first shortened at the next draw. The floor of 0 matters because SummonCard tests
  // for exactly 0.
  for (Card* card : m_hand) card->m_wait = std::max(0, card->m_wait - 1);
  if (m_deck.empty() || m_hand.size() >= kMaxHand) return false;
  Card* card = m_deck.front();
  card->ResetAttribute();
  card->m_state = Card::E_IN_HAND;
  m_hand.push_back(card);
  m_deck.pop_front();
  return true;
}

// The caller must already have taken the card out of its former list. The position is the field's
// size before the push, which equals the card's index. The side's auras reach the card before its
// own OnGotoField runs.
void CardBattlePlayer::PutOnField(Card* card, const char* logFormat) {
  card->m_state = Card::E_ON_FIELD;
  card->m_position = static_cast<int>(m_field.size());
  m_field.push_back(card);
  if (GameCommon::IsLogOn()) GameCommon::GameLog(logFormat, card->m_name);
  CheckAura(card);
  card->OnGotoField();
}

void CardBattlePlayer::SummonCard() {
  // The index moves on just when a card stays, since erasing shifts the next card into the same
  // slot. A waiting card does not block those behind it: with waits 0, 2, 0 and room on the field,
  // the first and third cards go.
  for (size_t i = 0; i < m_hand.size();) {
    Card* card = m_hand[i];
    if (card->m_wait == 0 && m_field.size() < kMaxField) {
      m_hand.erase(m_hand.begin() + static_cast<long>(i));
      PutOnField(card, "[%s] goto field");
    } else {
      ++i;
    }
  }
}

int CardBattlePlayer::ExecStrategyPre(CardBattle*) { return m_strategy ? m_strategy->checkCD() : 0; }

void CardBattlePlayer::ExecStrategy(CardBattle* battle) {
  // Tested before the schedule is looked at, so a commanded turn is taken off the list only when
  // the strategy can run.
  if (m_strategy == nullptr || m_strategy->m_cd >= 1) return;
  if (m_strategyCommandMode) {
    if (CheckStrategyCommand()) m_strategy->exec(battle);
    return;
  }
  int turn = battle->m_turn;
  // Two turns make one round: turns 1 and 2 give 1, turns 3 and 4 give 2. A start round of 3 is
  // therefore reached on turn 5, as (5 + 1) / 2 = 3.
  bool started = m_strategyStartRound < 1 || !m_strategyWaitStart || (turn + 1) / 2 >= m_strategyStartRound;
  if (m_strategyOn && started) {
    m_strategy->exec(battle);
    m_strategyTurns.push_back(turn);
  }
}

bool CardBattlePlayer::CheckStrategyCommand() {
  if (m_strategyTurns.empty() || m_battle == nullptr || m_strategyTurns.front() != m_battle->m_turn) return false;
  m_strategyTurns.pop_front();
  return true;
}

Card* CardBattlePlayer::GetCurrentCardInBattle() const {
  // m_battleIndex is an index into the vector, not an m_position, so removing an earlier card
  // changes which card it names. An index past the end, as after a removal, gives nullptr.
  if (m_battleIndex < 0 || m_battleIndex >= static_cast<int>(m_field.size())) return nullptr;
  return m_field[static_cast<size_t>(m_battleIndex)];
}

// ---- wall

int CardBattlePlayer::PlayerReceiveDamage(int damage) {
  // Returns the hit points really lost: a side with 120 left that takes 300 drops to 0 and returns
  // 120. A negative scaled amount is handed back with nothing changed.
  int dealt = MulDiv(damage, m_damageRate, 100);
  if (dealt < 0) return dealt;
  // Covering cards are asked with the scaled damage and before any hit points go. The -1 lets a
  // caller tell a covered hit from a hit of 0.
  if (m_battle != nullptr && m_battle->ExecTriggerCardWhenPlayerDamaged(this, nullptr, dealt)) return -1;
  int before = m_hp;
  m_hp = Wrap32(static_cast<int64_t>(m_hp) - dealt);
  if (m_hp < 1) {
    // Set to 0 before PlayerDie, so whatever that call reads does not see a negative value.
    m_hp = 0;
    if (m_battle != nullptr) m_battle->PlayerDie(this);
    return before;
  }
  return dealt;
}

void CardBattlePlayer::PlayerReceiveHeal(int amount) {
  if (amount < 0) return;
  // The sum is made in 64 bits, so a huge heal cannot overflow before it is capped at m_maxHp.
  m_hp = static_cast<int>(std::min<int64_t>(static_cast<int64_t>(m_hp) + amount, m_maxHp));
}

float CardBattlePlayer::GetPlayerHPPercent() const {
  // A fraction of the maximum, not a number out of 100; a side without a maximum gives 0 rather
  // than a division by zero.
  return m_maxHp <= 0 ? 0.0f : static_cast<float>(m_hp) / static_cast<float>(m_maxHp);
}

// Modifiers do not add up: the highest raise and the deepest cut count. With 20, 50, -30 and -10
// the rate is 100 + 50 - 30 = 120. All entries are kept so that removing the 50 brings the 20 back
// into force, and a removal takes out one equal entry, so adds and removes must pair up.
void CardBattlePlayer::ChangePlayerDamageRate(int mod, bool add) {
  if (add) {
    m_damageRateMods.push_back(mod);
  } else {
    auto found = std::find(m_damageRateMods.begin(), m_damageRateMods.end(), mod);
    if (found != m_damageRateMods.end()) m_damageRateMods.erase(found);
  }
  int highest = 0;
  int lowest = 0;
  for (int value : m_damageRateMods) {
    highest = std::max(highest, value);
    lowest = std::min(lowest, value);
  }
  m_damageRate = Wrap32(100 + static_cast<int64_t>(highest) + lowest);
}

// ---- card movements

void CardBattlePlayer::DieCard(Card* card) {
  // A card that is already dead (hit again in the same step) is not moved or announced again.
  if (card == nullptr || card->m_state != Card::E_ON_FIELD || !Erase(m_field, card)) return;
  // By now the card is off the field; state and dead list are set before OnLeaveField and the
  // battle's queue, so both find it already dead. The remaining cards keep their positions, gap
  // included, until CheckCardOnField.
  card->m_state = Card::E_DEAD;
  m_dead.push_back(card);
  card->OnLeaveField(true);
  if (m_battle != nullptr) m_battle->OnCardMoving(card);
}

void CardBattlePlayer::CheckCardOnField() {
  // In place, keeping the field's order.
  size_t kept = 0;
  for (size_t i = 0; i < m_field.size(); ++i) {
    Card* card = m_field[i];
    // Cleared before IsOnField is asked, for cards that stay and cards that go alike.
    card->m_isFakeDead = false;
    if (card->IsOnField()) {
      // Closes the gaps: cards left at positions 0, 2 and 3 become 0, 1 and 2. Since kept never
      // passes i, no unread entry is overwritten.
      card->m_position = static_cast<int>(kept);
      m_field[kept++] = card;
    } else if (!Contains(m_dead, card)) {
      m_dead.push_back(card);
    }
  }
  // The slots from kept onward hold leftover pointers to cards already moved forward or put among
  // the dead, so they are cut off.
  m_field.erase(m_field.begin() + static_cast<long>(kept), m_field.end());
}

// Ignores m_wait, unlike SummonCard. Room is checked before the card leaves the hand, or a full
// field would leave it in no list. Returns 1 when the card was placed, otherwise 0.
int CardBattlePlayer::SpecialSummonCard(Card* card) {
  if (m_hand.empty() || m_field.size() >= kMaxField) return 0;
  if (!Erase(m_hand, card)) return 0;
  PutOnField(card, "[%s] goto field special");
  return 1;
}

void CardBattlePlayer::SendBackCard(Card* card) {
  if (card == nullptr || !card->IsOnField() || !Contains(m_field, card)) return;
  // The card can refuse the move; asking before anything is written leaves a refusing card as it
  // was.
  if (!card->CheckCanBeMagic(nullptr, -1)) return;
  card->m_moveReason = Card::E_MOVE_SENT_BACK;
  card->m_state = Card::E_IN_DECK;
  if (m_battle != nullptr) m_battle->OnCardMoving(card);
  // Runs while the card is still in m_field, though its state is already E_IN_DECK; DieCard, in
  // contrast, erases first. Code called from here must go by the state, not by presence in the
  // list.
  card->OnLeaveField(false);
  // The front of the deck is where DrawCardFromDeck takes from, so the card is the next one drawn
  // unless another is put before it.
  m_deck.push_front(card);
  Erase(m_field, card);
}

void CardBattlePlayer::ReviveCardToDeck(Card* card) {
  if (card == nullptr || card->m_state != Card::E_DEAD || !Erase(m_dead, card)) return;
  card->m_state = Card::E_IN_DECK;
  card->ResetAttribute();
  m_deck.push_front(card);
  if (m_battle != nullptr) m_battle->OnCardMoving(card);
}

void CardBattlePlayer::ReviveCard(Card* card) {
  if (card == nullptr || card->m_state != Card::E_DEAD || !Erase(m_dead, card)) return;
  card->ResetAttribute();
  // A full hand does not stop the revival: the card goes to the front of the deck instead.
  // m_moveReason records which of the two happened and is set before the battle queues the move.
  if (m_hand.size() < kMaxHand) {
    m_hand.push_back(card);
    card->m_state = Card::E_IN_HAND;
    card->m_moveReason = Card::E_MOVE_REVIVED_TO_HAND;
  } else {
    m_deck.push_front(card);
    card->m_state = Card::E_IN_DECK;
    card->m_moveReason = Card::E_MOVE_REVIVED_TO_DECK;
  }
  if (m_battle != nullptr) m_battle->OnCardMoving(card);
}

// ---- auras

void CardBattlePlayer::AuraAdd(PassiveSkillAura* aura) {
  if (aura != nullptr) m_auras.push_back(aura);
}

// Takes out one entry, matching one AuraAdd, which accepts duplicates. ForgetAura clears all
// entries of the aura from both lists, so no pointer to it stays behind.
void CardBattlePlayer::AuraRemove(PassiveSkillAura* aura) {
  auto found = std::find(m_auras.begin(), m_auras.end(), aura);
  if (found != m_auras.end()) m_auras.erase(found);
}

void CardBattlePlayer::AttackEffectAuraAdd(PassiveSkillAura* aura) {
  if (aura != nullptr) m_attackEffectAuras.push_back(aura);
}

void CardBattlePlayer::AttackEffectAuraRemove(PassiveSkillAura* aura) {
  auto found = std::find(m_attackEffectAuras.begin(), m_attackEffectAuras.end(), aura);
  if (found != m_attackEffectAuras.end()) m_attackEffectAuras.erase(found);
}

void CardBattlePlayer::ForgetAura(PassiveSkillAura* aura) {
  m_auras.remove(aura);
  m_attackEffectAuras.remove(aura);
}

void CardBattlePlayer::CheckAura(Card* card) {
  ForEachAura(m_auras, [card](PassiveSkillAura* aura) { aura->onTriggerNewMember(card); });
}

// Offers the card again to one kind of aura, leaving the others untouched; CheckAura offers it to
// the whole list.
void CardBattlePlayer::CheckAuraAttack(Card* card) {
  ForEachAura(m_auras, [card](PassiveSkillAura* aura) {
    if (aura->m_prototype == kAuraAttack) aura->onTriggerNewMember(card);
  });
}

void CardBattlePlayer::CheckAuraHp(Card* card) {
  ForEachAura(m_auras, [card](PassiveSkillAura* aura) {
    if (aura->m_prototype == kAuraHp) aura->onTriggerNewMember(card);
  });
}

void CardBattlePlayer::CheckAttackEffectAura(Card* attacker, Card* target, int damage) {
  if (attacker == nullptr || attacker->m_position < 0) return;
  ForEachAura(m_attackEffectAuras, [=](PassiveSkillAura* aura) {
    if (!aura->checkPositionInAura(attacker)) return;
    const std::vector<int>& p = aura->m_params;
    // Parameters up to index 3 are read, so an aura with fewer than four has no effect here. The
    // one at index 1 is not passed on.
    if (p.size() >= 4) attacker->TriggerAttackEffectAura(target, damage, p[0], p[2], p[3]);
  });
}

// ---- queries

CardBattlePlayer* CardBattlePlayer::GetEnemyPlayer() const {
  // The battle's two side pointers start out null, so the result can be null until both are set;
  // the methods here that use it check for that.
  if (m_battle == nullptr) return nullptr;
  return m_battle->m_player1 == this ? m_battle->m_player2 : m_battle->m_player1;
}

CardList CardBattlePlayer::GetAllCards() const {
  CardList cards;
  for (Card* card : m_allCards) {
    if (card != nullptr) cards.push_back(card);
  }
  return cards;
}

CardList CardBattlePlayer::GetAllCardsDied() const {
  CardList cards;
  for (Card* card : m_dead) {
    // The state is tested because CheckCardOnField puts any card no longer on the field into
    // m_dead, whatever its state.
    if (card->m_state == Card::E_DEAD) cards.push_back(card);
  }
  return cards;
}

template <class Keep>
CardList CardBattlePlayer::FieldCardsWhere(Keep keep) const {
  CardList cards;
  for (Card* card : m_field) {
    if (card->IsOnField() && keep(card)) cards.push_back(card);
  }
  return cards;
}

CardList CardBattlePlayer::GetAllCardsInField() const {
  return FieldCardsWhere([](const Card*) { return true; });
}

CardList CardBattlePlayer::GetAllCardsInField(int country) const {
  return FieldCardsWhere([country](const Card* card) { return card->m_faction == country; });
}

// Searches by m_position, which can differ from the index while the field has gaps. The first card
// with that position decides: if it is not on the field the answer is nullptr and the search
// stops.
Card* CardBattlePlayer::FindCardByIndex(int position) const {
  for (Card* card : m_field) {
    if (card->m_position == position) return card->IsOnField() ? card : nullptr;
  }
  return nullptr;
}

Card* CardBattlePlayer::FindOppositeCard(Card* card) const {
  if (card == nullptr || card->m_position < 0) return nullptr;
  return FindOppositeCard(GetEnemyPlayer(), card->m_position);
}

Card* CardBattlePlayer::FindOppositeCard(CardBattlePlayer* side, int position) const {
  return side ? side->FindCardByIndex(position) : nullptr;
}

CardList CardBattlePlayer::FindOpposite3Cards(CardBattlePlayer* enemy, Card* card, bool needOpposite) const {
  CardList cards;
  if (enemy == nullptr || card == nullptr || !card->IsOnField() || card->m_position < 0) return cards;
  int position = card->m_position;
  Card* opposite = enemy->FindCardByIndex(position);
  if (opposite == nullptr && needOpposite) return cards;
  // The order is opposite, left, right, so a card at position 2 gets those at 2, 1 and 3. Missing
  // ones are left out.
  for (Card* found : {opposite, enemy->FindCardByIndex(position - 1), enemy->FindCardByIndex(position + 1)}) {
    if (found != nullptr) cards.push_back(found);
  }
  return cards;
}

CardList CardBattlePlayer::ChooseCardsNeighbor(Card* card) const {
  CardList cards;
  if (card == nullptr || card->m_position < 0) return cards;
  // Does not test IsOnField, so a neighbour still listed but no longer on the field is included;
  // ChooseOneNeighborCard would skip it.
  for (Card* other : m_field) {
    if (other->m_position == card->m_position - 1 || other->m_position == card->m_position + 1) cards.push_back(other);
  }
  return cards;
}

CardList CardBattlePlayer::ChooseCardsMoreContinuousSideInFiled(Card* card) const {
  CardList right;
  CardList left;
  if (card == nullptr || card->m_position < 0) return right;
  right.push_back(card);
  left.push_back(card);
  // Both runs start with the card itself and stop at the first gap, listing outward. On a field of
  // positions 0 to 4, position 1 gives four cards to the right against two to the left. At
  // position 2 both have three, and a tie goes right.
  for (int p = card->m_position + 1; Card* next = FindCardByIndex(p); ++p) right.push_back(next);
  for (int p = card->m_position - 1; p >= 0; --p) {
    Card* next = FindCardByIndex(p);
    if (next == nullptr) break;
    left.push_back(next);
  }
  return left.size() > right.size() ? left : right;
}

// ---- choosers

int CardBattlePlayer::CountCardsInField() const {
  return static_cast<int>(
      std::count_if(m_field.begin(), m_field.end(), [](const Card* card) { return card->IsOnField(); }));
}

Card* CardBattlePlayer::ChooseOneCardInField() {
  // Read before the count is known, so an empty field still uses up one table entry; moving the
  // read below the test would shift all later chances. With value 137 and four cards, 137 % 4 = 1
  // skips one entry and takes the next that is on the field.
  int value = m_battle ? m_battle->GetRandomRawValue() : 0;
  int count = CountCardsInField();
  if (count == 0) return nullptr;
  return WalkTo(m_field, value % count, [](const Card* card) { return card->IsOnField(); });
}

Card* CardBattlePlayer::ChooseOneCardInHand() {
  // As for the field, an empty hand still costs one read.
  int value = m_battle ? m_battle->GetRandomRawValue() : 0;
  int count = static_cast<int>(m_hand.size());
  if (count == 0) return nullptr;
  return WalkTo(m_hand, value % count, [](const Card* card) { return card != nullptr; });
}

Card* CardBattlePlayer::ChooseOneCardInDied() {
  // Here an empty list costs no read. The mapped value can be negative with an empty table, hence
  // WrapIndex in place of a plain remainder.
  if (m_dead.empty() || m_battle == nullptr) return nullptr;
  int chosen = CardBattle::WrapIndex(m_battle->GetRandomValue(100), static_cast<int>(m_dead.size()));
  return WalkTo(m_dead, chosen, [](const Card* card) { return card->m_state == Card::E_DEAD; });
}

Card* CardBattlePlayer::ChooseOneCardHpLowest() const {
  Card* lowest = nullptr;
  for (Card* card : m_field) {
    // The strict comparison lets the card nearest the front win a tie; the other lowest, slowest
    // and fastest choosers do the same.
    if (card->IsOnField() && (lowest == nullptr || card->m_hp < lowest->m_hp)) lowest = card;
  }
  return lowest;
}

Card* CardBattlePlayer::ChooseOneCardHpLowestPercent() const {
  Card* lowest = nullptr;
  for (Card* card : m_field) {
    // Compares shares, not points: 40 of 400 is lower than 30 of 100, although
    // ChooseOneCardHpLowest would take the 30.
    if (card->IsOnField() && (lowest == nullptr || card->GetHPPercent() < lowest->GetHPPercent())) lowest = card;
  }
  return lowest;
}

Card* CardBattlePlayer::ChooseOneNeighborCard(int position) {
  if (position < 0) return nullptr;
  Card* left = FindCardByIndex(position - 1);
  Card* right = FindCardByIndex(position + 1);
  if (left != nullptr && right != nullptr) {
    // The table is read just when both neighbours exist. Byte 51 maps to 50 and picks left, byte
    // 52 maps to 51 and picks right; a negative value from an empty table also picks left.
    int value = m_battle ? m_battle->GetRandomValue(100) : 0;
    return value <= 50 ? left : right;
  }
  return left != nullptr ? left : right;
}

Card* CardBattlePlayer::ChooseOneCardSlowestInHand() const {
  Card* slowest = nullptr;
  for (Card* card : m_hand) {
    if (slowest == nullptr || card->m_wait > slowest->m_wait) slowest = card;
  }
  return slowest;
}

Card* CardBattlePlayer::ChooseOneCardFastestInHand() const {
  Card* fastest = nullptr;
  for (Card* card : m_hand) {
    if (fastest == nullptr || card->m_wait < fastest->m_wait) fastest = card;
  }
  return fastest;
}

// Draws without repeats, one raw read per pick even when all candidates are taken. The chosen slot
// is swapped with the last live one, which then drops out of range. From A, B, C, D with values 6
// and 4: 6 % 4 = 2 takes C and leaves A, B, D, then 4 % 3 = 1 takes B.
CardList CardBattlePlayer::ChooseCards(int n, CardList candidates) {
  CardList result;
  if (n < 0) return result;
  int live = static_cast<int>(candidates.size());
  int picks = std::min(n, live);
  for (int pick = 0; pick < picks; ++pick, --live) {
    int value = m_battle ? m_battle->GetRandomRawValue() : 0;
    size_t chosen = static_cast<size_t>(value % live);
    Card* card = candidates[chosen];
    auto at = std::find_if(result.begin(), result.end(),
                           [card](const Card* other) { return other->m_position > card->m_position; });
    // Inserting before the first higher position keeps the result in field order, whatever the
    // order of the picks.
    result.insert(at, card);
    std::swap(candidates[chosen], candidates[static_cast<size_t>(live - 1)]);
  }
  return result;
}

// The filtered choosers below have no shortcut: they use one read per card picked even if n covers
// all that fit.
template <class Keep>
CardList CardBattlePlayer::ChooseFieldCardsWhere(int n, Keep keep) {
  if (n < 0) return {};
  return ChooseCards(n, FieldCardsWhere(keep));
}

CardList CardBattlePlayer::ChooseCardsInField(int n, Card* exclude) {
  if (n < 0) return {};
  // Taking the whole field needs no reads. Sending this case through ChooseCards would return the
  // same cards but move the table on and change later chances.
  if (exclude == nullptr && n >= static_cast<int>(m_field.size())) return GetAllCardsInField();
  return ChooseFieldCardsWhere(n, [exclude](const Card* card) { return card != exclude; });
}

// Sides come from the card's owner, not from this object. Without random, n below 2 means the
// opposite card alone, and any larger n means the opposite card and its neighbours, at most three,
// or none if nobody stands opposite.
CardList CardBattlePlayer::ChooseOppositeOrRamdomCards(int n, bool random, Card* card) {
  if (card == nullptr || card->m_owner == nullptr) return {};
  CardBattlePlayer* enemy = card->m_owner->GetEnemyPlayer();
  if (random) return enemy ? enemy->ChooseCardsInField(n, nullptr) : CardList();
  if (n < 2) {
    Card* opposite = card->m_owner->FindOppositeCard(card);
    return opposite ? CardList{opposite} : CardList();
  }
  return FindOpposite3Cards(enemy, card, true);
}

CardList CardBattlePlayer::ChooseCardsHpNotFull(int n) {
  return ChooseFieldCardsWhere(n, [](const Card* card) { return card->m_hp < card->m_maxHp; });
}

CardList CardBattlePlayer::ChooseCardsBetweenHPpercent(int n, int low, int high) {
  // The bounds are percentages while GetHPPercent gives a fraction, and both ends count: for 25 to
  // 50, a card at 30 of 100 has 0.3 and fits.
  float lowFraction = static_cast<float>(low) / 100.0f;
  float highFraction = static_cast<float>(high) / 100.0f;
  return ChooseFieldCardsWhere(n, [=](const Card* card) {
    float fraction = card->GetHPPercent();
    return lowFraction <= fraction && fraction <= highFraction;
  });
}

CardList CardBattlePlayer::ChooseCardsBetweenHP(int n, int low, int high) {
  return ChooseFieldCardsWhere(n, [=](const Card* card) { return low <= card->m_hp && card->m_hp <= high; });
}

CardList CardBattlePlayer::ChooseCardsAfflicted(int n) {
  return ChooseFieldCardsWhere(n, [](const Card* card) { return card->IsAfflicted(); });
}

CardList CardBattlePlayer::ChooseCardsSameCountryInField(int n, int country, Card* exclude) {
  // A null exclude leaves nobody out, since no card on the field compares equal to it.
  return ChooseFieldCardsWhere(
      n, [country, exclude](const Card* card) { return card != exclude && card->m_faction == country; });
}

}  // namespace cardbattle
