#pragma once

#include <atomic>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "DevAccountBook.h"
#include "DevPlayer.h"
#include "cardbattle/records/CardWareInfo.h"
#include "common/CGDateTime.h"
#include "core/data/CGNoticeData.h"

// Everything the stand-in server keeps, in memory: accounts, sessions, players, the market and the notices.
// Its clock is the game clock moved by whole days (a fault option).
class DevWorld {
 public:
  explicit DevWorld(unsigned seed);

  DevAccountBook& Accounts() { return m_accounts; }
  std::mt19937& Random() { return m_random; }
  // A value in [low, high].
  int RandomBetween(int low, int high);

  long NowSeconds() const;
  CGDateTime Now() const;
  void SetDayShift(int days) { m_dayShift = days; }

  // A new session of the account; the answer is its verification value (never 0).
  int OpenSession(int accountId);
  // The account of a verification value, or 0.
  int SessionAccount(int verification) const;

  DevPlayer* FindPlayer(int playerId);
  // The player whose invite code this is, or null.
  DevPlayer* FindPlayerByInviteKey(const std::string& key);
  DevPlayer& AddPlayer(int accountId);
  const std::map<int, DevPlayer>& Players() const { return m_players; }
  bool RoleNameTaken(const std::string& name) const;
  // A fresh instance id for cards, strategies, wares and mails.
  long long NewUid() { return m_nextUid++; }

  std::map<long long, cardbattle::CardWareInfo>& Wares() { return m_wares; }
  std::map<long long, int>& WareSellers() { return m_wareSellers; }
  std::vector<CGNoticeData>& Notices() { return m_notices; }
  // True the first time a store receipt is claimed, false for one seen before.
  bool ClaimReceipt(const std::string& receipt) { return m_receipts.insert(receipt).second; }
  // The feedback received, in order: the player id, the suggestion and the contact.
  struct Suggestion {
    int playerId;
    std::string text;
    std::string contact;
  };
  const std::vector<Suggestion>& Suggestions() const { return m_suggestions; }
  void RecordSuggestion(int playerId, const std::string& text, const std::string& contact) {
    m_suggestions.push_back({playerId, text, contact});
  }
  // The game-open records received, in order ("count key account").
  int GameOpenCount() const { return static_cast<int>(m_gameOpens.size()); }
  const std::vector<std::string>& GameOpens() const { return m_gameOpens; }
  void RecordGameOpen(int count, const std::string& deviceKey, const std::string& account) {
    m_gameOpens.push_back(std::to_string(count) + " " + deviceKey + " " + account);
  }

 private:
  std::mt19937 m_random;
  DevAccountBook m_accounts;
  std::atomic<int> m_dayShift{0};
  std::map<int, int> m_sessions;  // verification -> account id
  std::map<int, DevPlayer> m_players;
  int m_nextPlayerId = 1;
  long long m_nextUid = 100000;
  std::map<long long, cardbattle::CardWareInfo> m_wares;
  std::map<long long, int> m_wareSellers;  // ware id -> player id
  std::vector<CGNoticeData> m_notices;
  std::vector<Suggestion> m_suggestions;
  std::vector<std::string> m_gameOpens;
  std::set<std::string> m_receipts;
};
