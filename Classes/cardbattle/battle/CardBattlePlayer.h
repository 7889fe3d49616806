#pragma once

#include <deque>
#include <list>
#include <vector>

#include "cardbattle/battle/Card.h"
#include "cardbattle/battle/CardList.h"
#include "cardbattle/records/CardInfo.h"

namespace cardbattle {

class Card;
class CardBattle;
class PassiveSkillAura;
class PrototypeStrategy;

// One side of a battle: its wall, its cards in deck, hand, field and dead pile, its strategy and its auras.
// Every chooser that involves chance reads the battle's random table exactly as documented.
class CardBattlePlayer {
 public:
  static constexpr int kMaxHand = 5;
  static constexpr int kMaxField = 5;
  static constexpr int kDefaultHp = 500;

  // Builds a card from every record with a card id of 1 or more; records whose definition is missing are skipped.
  // The record at bossIndex (counting every record) becomes the boss when bossHp >= 0.
  CardBattlePlayer(std::vector<CardInfo> cards, CardBattle* battle, int bossIndex, int bossHp, int bossMaxHp);
  ~CardBattlePlayer();
  CardBattlePlayer(const CardBattlePlayer&) = delete;
  CardBattlePlayer& operator=(const CardBattlePlayer&) = delete;

  void InitPlayerHP(int hp);
  void InitStrategy(int strategyId, int level, int startRound);
  // Replay mode: the strategy fires only on these half-turns.
  void SetStrategyCommand(std::list<int> turns);
  void AddExtraCard(int cardId, int level, int star);

  // Phase operations, for the attacking side.
  bool DrawCardFromDeck();
  void SummonCard();
  int ExecStrategyPre(CardBattle* battle);
  void ExecStrategy(CardBattle* battle);
  bool CheckStrategyCommand();
  // One sub-step of the field's current card; true when the field's battle phase is complete. Inline, as the
  // card's sub-step is: most battle steps are one of these.
  bool ExecCardBattlePhase(CardBattle* battle) {
    if (m_field.empty()) return true;
    if (m_battleIndex < 0) m_battleIndex = 0;
    if (m_battleIndex >= static_cast<int>(m_field.size())) {
      m_battleIndex = -1;
      return true;
    }
    if (m_field[static_cast<size_t>(m_battleIndex)]->execBattlePhase(battle)) ++m_battleIndex;
    return false;
  }
  Card* GetCurrentCardInBattle() const;
  void ResetCardBattlePhase() { m_battleIndex = -1; }

  // Wall.
  int PlayerReceiveDamage(int damage);
  void PlayerReceiveHeal(int amount);
  float GetPlayerHPPercent() const;
  void ChangePlayerDamageRate(int mod, bool add);

  // Card movements.
  void DieCard(Card* card);
  void CheckCardOnField();
  int SpecialSummonCard(Card* card);
  void SendBackCard(Card* card);
  void ReviveCardToDeck(Card* card);
  void ReviveCard(Card* card);

  // Auras.
  void AuraAdd(PassiveSkillAura* aura);
  void AuraRemove(PassiveSkillAura* aura);
  void AttackEffectAuraAdd(PassiveSkillAura* aura);
  void AttackEffectAuraRemove(PassiveSkillAura* aura);
  // Drops every registration of an aura whose skill is being destroyed.
  void ForgetAura(PassiveSkillAura* aura);
  void CheckAura(Card* card);
  void CheckAuraAttack(Card* card);
  void CheckAuraHp(Card* card);
  void CheckAttackEffectAura(Card* attacker, Card* target, int damage);

  // Queries; each returns a new list.
  CardBattlePlayer* GetEnemyPlayer() const;
  CardList GetAllCards() const;
  CardList GetAllCardsDied() const;
  CardList GetAllCardsInField() const;
  CardList GetAllCardsInField(int country) const;
  int GetDiedCardAmount() const { return static_cast<int>(m_dead.size()); }
  // The number of on-field cards of m_field.
  int CountCardsInField() const;
  bool IsCardsEmpty() const { return m_deck.empty() && m_hand.empty() && m_field.empty(); }
  Card* FindCardByIndex(int position) const;
  Card* FindOppositeCard(Card* card) const;
  Card* FindOppositeCard(CardBattlePlayer* side, int position) const;
  CardList FindOpposite3Cards(CardBattlePlayer* enemy, Card* card, bool needOpposite) const;
  CardList ChooseCardsNeighbor(Card* card) const;
  CardList ChooseCardsMoreContinuousSideInFiled(Card* card) const;

  // Choosers. A raw value is GetRandomRawValue, a mapped value GetRandomValue(100).
  Card* ChooseOneCardInField();
  Card* ChooseOneCardInHand();
  Card* ChooseOneCardInDied();
  Card* ChooseOneCardHpLowest() const;
  Card* ChooseOneCardHpLowestPercent() const;
  Card* ChooseOneNeighborCard(int position);
  Card* ChooseOneCardSlowestInHand() const;
  Card* ChooseOneCardFastestInHand() const;
  CardList ChooseCards(int n, CardList candidates);
  CardList ChooseCardsInField(int n, Card* exclude);
  CardList ChooseOppositeOrRamdomCards(int n, bool random, Card* card);
  CardList ChooseCardsHpNotFull(int n);
  CardList ChooseCardsBetweenHPpercent(int n, int low, int high);
  CardList ChooseCardsBetweenHP(int n, int low, int high);
  CardList ChooseCardsAfflicted(int n);
  CardList ChooseCardsSameCountryInField(int n, int country, Card* exclude);

  int m_side = 0;
  std::deque<Card*> m_deck;
  // Vectors, indexed every step; the deck alone takes cards at its front.
  std::vector<Card*> m_hand;
  std::vector<Card*> m_field;
  std::vector<Card*> m_dead;
  std::vector<Card*> m_allCards;
  CardBattle* m_battle = nullptr;
  bool m_strategyOn = true;
  bool m_strategyWaitStart = true;
  bool m_strategyCommandMode = false;
  std::list<int> m_strategyTurns;
  int m_strategyStartRound = 0;
  PrototypeStrategy* m_strategy = nullptr;
  std::list<PassiveSkillAura*> m_auras;
  std::list<PassiveSkillAura*> m_attackEffectAuras;
  int m_hp = kDefaultHp;
  int m_maxHp = kDefaultHp;
  int m_damageRate = 100;
  std::list<int> m_damageRateMods;
  int m_battleIndex = -1;

 private:
  void PutOnField(Card* card, const char* logFormat);
  template <class Keep>
  CardList FieldCardsWhere(Keep keep) const;
  template <class Keep>
  CardList ChooseFieldCardsWhere(int n, Keep keep);
};

}  // namespace cardbattle
