/*
 * Fills message and record objects with predictable test values by acting as the visitor that
 * wireFields expects. A call with several fields goes through them from left to right, and
 * overload resolution picks the fill for each type, descending into records, arrays and
 * containers. The values come from the counter m_next, so they depend on the visiting order and
 * are the same in each run with a fresh filler. m_pinnedInt overrides the counter once, to choose
 * the type of a reward item.
 */
#pragma once

#include <list>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include "cardbattle/records/CardBattlePlayerInfo.h"
#include "cardbattle/records/CardBattleRandInfo.h"
#include "cardbattle/records/CardBattleReplayInfo.h"
#include "cardbattle/records/CardBattleSpecialInfo.h"
#include "cardbattle/records/CardInfo.h"
#include "cardbattle/records/CardInfoWithState.h"
#include "cardbattle/records/CardWareInfo.h"
#include "cardbattle/records/InscriptionInfo.h"
#include "cardbattle/records/PlayerDeckInfo.h"
#include "cardbattle/records/StrategyInfo.h"
#include "cardbattle/records/StrategyPieceInfo.h"
#include "common/CGDateTime.h"
#include "common/wire/WireList.h"
#include "common/wire/WireTraits.h"
#include "core/reward/CGGeneralRewardInfo.h"

namespace testsupport {

// Visits a field list like the wire reader does and gives every field a distinct, non-default value: numbers
// count up, texts and dates follow the count, every list gets two items and every reward list one item of
// each reward type. A record filled this way and written, read back and written again must give the same
// bytes.
class TestMessageFiller {
 public:
  // Tells wireFields that this visitor assigns to the fields, as a reader does.
  static constexpr bool kReading = true;

  template <class... Fields>
  bool operator()(Fields&&... fields) {
    (fill(fields), ...);
    // Reports success, as there is no input that could run out.
    return true;
  }

  template <class T>
  void fillRecord(T& record) {
    fill(record);
  }

 private:
  int next() { return m_next++; }

  void fill(bool& v) { v = next() % 2 == 1; }
  void fill(char& v) { v = static_cast<char>(next()); }
  void fill(unsigned char& v) { v = static_cast<unsigned char>(next()); }
  // Like the int overload, this one goes through nextInt and can therefore receive a pinned reward
  // type; the unsigned overloads cannot.
  void fill(short& v) { v = static_cast<short>(nextInt()); }
  void fill(unsigned short& v) { v = static_cast<unsigned short>(next()); }
  void fill(int& v) { v = nextInt(); }
  void fill(unsigned int& v) { v = static_cast<unsigned int>(next()); }
  // Both halves are nonzero, so losing the upper 32 bits on the wire would change the value.
  void fill(long long& v) { v = 0x100000000LL * next() + next(); }
  void fill(unsigned long long& v) { v = 0x100000000ULL * next() + next(); }
  // A quarter is exact in binary, so the fraction survives writing and reading unchanged.
  void fill(float& v) { v = static_cast<float>(next()) + 0.25f; }
  void fill(double& v) { v = next() + 0.125; }
  void fill(std::string& v) { v = "text" + std::to_string(next()); }
  // The day stays within 1 to 28 and is thus valid in each month. A count of 1 gives 2011-02-02
  // 01:01:07.
  void fill(CGDateTime& v) {
    int n = next();
    v.m_year = static_cast<short>(2010 + n % 20);
    v.m_month = static_cast<short>(1 + n % 12);
    v.m_day = static_cast<short>(1 + n % 28);
    v.m_hour = static_cast<short>(n % 24);
    v.m_minute = static_cast<short>(n % 60);
    v.m_second = static_cast<short>((n * 7) % 60);
  }

  // A reward item of each type in turn, 20 standing for a type the client does not know.
  void fill(CGGeneralRewardInfo& item) {
    static const int kTypes[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 20};
    // The first short or int that wireFields visits takes this value, so the type must be visited
    // before other such fields.
    m_pinnedInt = kTypes[m_rewardType++ % (sizeof(kTypes) / sizeof(kTypes[0]))];
    item.wireFields(*this);
  }
  void fill(std::vector<CGGeneralRewardInfo>& items) {
    items.clear();
    // kTypes has 17 entries, so 17 consecutive items show each type once, wherever m_rewardType
    // stood before.
    for (int i = 0; i < 17; ++i) fillItem(items);
  }

  // The records of the rules engine, by their fields.
  void fill(cardbattle::CardInfo& c) {
    (*this)(c.m_CardUID, c.m_CardID, c.m_Attack, c.m_HP, c.m_Level, c.m_Exp, c.m_Stars, c.m_tradeable,
            c.m_locked, c.m_blessTimes, c.m_inscriptionId);
  }
  void fill(cardbattle::CardInfoWithState& c) {
    // The cast selects the CardInfo overload; without it the call would pick this same function
    // and never end.
    fill(static_cast<cardbattle::CardInfo&>(c));
    fill(c.m_state);
  }
  void fill(cardbattle::CardWareInfo& c) {
    fill(static_cast<cardbattle::CardInfo&>(c));
    (*this)(c.m_WareUID, c.m_price, c.m_selltime, c.m_state);
  }
  void fill(cardbattle::StrategyInfo& s) {
    (*this)(s.m_StrategyUID, s.m_StrategyID, s.m_Level, s.m_Exp, s.m_locked);
  }
  void fill(cardbattle::StrategyPieceInfo& p) { (*this)(p.m_StrategyID, p.m_count); }
  void fill(cardbattle::InscriptionInfo& i) { (*this)(i.m_inscriptionId, i.m_count); }
  void fill(cardbattle::PlayerDeckInfo& d) {
    fill(d.m_currentDeck);
    for (auto& cards : d.m_deckCards) fillContainer(cards);
    for (auto& strategy : d.m_deckStrategy) fill(strategy);
    for (auto& turn : d.m_strategyStartTurn) fill(turn);
  }
  void fill(cardbattle::CardBattlePlayerInfo& p) {
    (*this)(p.m_roleName, p.m_headIcon, p.m_playerHP, p.m_playerLevel, p.m_strategyInfo);
    fillContainer(p.m_vectorCardInfo);
    fill(p.m_StrategyStartTurn);
  }
  void fill(cardbattle::CardBattleRandInfo& r) {
    r.m_values.clear();
    for (int i = 0; i < 5; ++i) r.m_values.push_back(static_cast<unsigned char>(next()));
    // The count is a separate field and has to agree with the 5 values just stored.
    r.m_count = static_cast<int>(r.m_values.size());
  }
  void fill(cardbattle::SpecialExtraCard& e) { (*this)(e.m_down, e.m_cardId, e.m_level, e.m_star); }
  void fill(cardbattle::SpecialVictoryCondition& c) { (*this)(c.m_down, c.m_type, c.m_value); }
  void fill(cardbattle::CardBattleSpecialInfo& s) {
    fillContainer(s.m_extraCards);
    fillContainer(s.m_victoryConditions);
    fill(s.m_dialogId);
  }
  void fill(cardbattle::CardBattleReplayInfo& r) {
    (*this)(r.m_player1, r.m_player2, r.m_randInfo, r.m_specialInfo);
    fillContainer(r.m_listTurnOfStrategyUsed);
    fill(r.m_battleTime);
  }

  // Takes part only for types with wireFields. The plain overloads above win over it for the types
  // they name.
  template <class T>
  std::enable_if_t<wire::HasWireFields<T, TestMessageFiller>::value> fill(T& record) {
    record.wireFields(*this);
  }

  template <class T, std::size_t N>
  void fill(T (&items)[N]) {
    for (T& item : items) fill(item);
  }

  template <class T, class A>
  void fill(std::vector<T, A>& items) {
    fillContainer(items);
  }
  template <class T, class A>
  void fill(std::list<T, A>& items) {
    fillContainer(items);
  }
  template <class T, class C, class A>
  void fill(std::set<T, C, A>& items) {
    fillContainer(items);
  }
  template <class C, wire::CountWidth W>
  void fill(wire::CountedList<C, W>& list) {
    fillContainer(list.items);
  }
  template <class M, class K, wire::CountWidth W, wire::OnDuplicate P>
  void fill(wire::KeyedList<M, K, W, P>& list) {
    list.items.clear();
    for (int i = 0; i < 2; ++i) {
      typename M::mapped_type value{};
      fill(value);
      // The key is copied out of the filled value, so the map key and the key field inside the
      // record agree.
      auto key = value.*list.key;
      list.items.emplace(key, value);
    }
  }
  template <class M, wire::CountWidth W>
  void fill(wire::PairList<M, W>& list) {
    list.items.clear();
    for (int i = 0; i < 2; ++i) {
      typename M::key_type key{};
      typename M::mapped_type value{};
      fill(key);
      fill(value);
      list.items.emplace(key, value);
    }
  }
  // Both lists get two items, as one count has to fit both.
  template <class F, class S>
  void fill(wire::SharedCountLists<F, S>& lists) {
    fillContainer(lists.first);
    fillContainer(lists.second);
  }

  template <class C>
  void fillContainer(C& items) {
    items.clear();
    for (int i = 0; i < 2; ++i) fillItem(items);
  }
  template <class C>
  void fillItem(C& items) {
    typename C::value_type item{};
    fill(item);
    // Inserting at the end with an iterator works for vector, list and set alike.
    items.insert(items.end(), item);
  }

  int nextInt() {
    if (m_pinnedInt) {
      int v = *m_pinnedInt;
      // Used once; the following numbers come from the counter again.
      m_pinnedInt.reset();
      return v;
    }
    return next();
  }

  // Starts at 1 so that the first number differs from a zero default.
  int m_next = 1;
  int m_rewardType = 0;
  std::optional<int> m_pinnedInt;
};

}  // namespace testsupport
