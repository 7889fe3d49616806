/*
 * Holds the server's state in maps keyed by id and hands out the ids, session values and shifted
 * time. Accounts and random draws share one generator seeded in the constructor. Lookups answer
 * null or 0 for what is unknown, so callers must test the result.
 */
#include "DevWorld.h"

#include "common/CGInviteKey.h"
#include "common/GameClock.h"

namespace {

constexpr long kSecondsPerDay = 86400;

}  // namespace

// m_random is declared before m_accounts, so it is already seeded when the account book receives
// it.
DevWorld::DevWorld(unsigned seed) : m_random(seed), m_accounts(m_random) {
  CGNoticeData welcome;
  welcome.m_type = CGNoticeData::ENT_SYSTEM;
  welcome.m_param2 = "Welcome to the test server.";
  // Dated when the server starts: a notice without a date is never newer than the last one a client showed.
  welcome.m_noticeTime.SetTime_t(GameClock::nowSeconds());
  m_notices.push_back(welcome);
}

// Both ends can be drawn; low must not exceed high.
int DevWorld::RandomBetween(int low, int high) {
  return std::uniform_int_distribution<int>(low, high)(m_random);
}

// A shift of 2 adds 172800 seconds, and a negative shift moves the clock back.
long DevWorld::NowSeconds() const {
  return static_cast<long>(GameClock::nowSeconds()) + m_dayShift.load() * kSecondsPerDay;
}

CGDateTime DevWorld::Now() const {
  CGDateTime now;
  now.SetTime_t(NowSeconds());
  return now;
}

// Draws again on a value in use, since storing it would hand the older session to this account.
int DevWorld::OpenSession(int accountId) {
  int verification = 0;
  while (verification == 0 || m_sessions.count(verification)) verification = RandomBetween(1, 1 << 30);
  m_sessions[verification] = accountId;
  return verification;
}

int DevWorld::SessionAccount(int verification) const {
  auto it = m_sessions.find(verification);
  return it == m_sessions.end() ? 0 : it->second;
}

DevPlayer* DevWorld::FindPlayer(int playerId) {
  auto it = m_players.find(playerId);
  return it == m_players.end() ? nullptr : &it->second;
}

// The map key and m_playerId must be the same number, so the counter advances only after both
// uses. The reference stays valid as more players are added, because map insertion does not move
// elements.
DevPlayer& DevWorld::AddPlayer(int accountId) {
  DevPlayer& player = m_players[m_nextPlayerId];
  player.m_accountId = accountId;
  player.m_info.m_baseInfo.m_playerId = m_nextPlayerId++;
  return player;
}

bool DevWorld::RoleNameTaken(const std::string& name) const {
  for (const auto& [id, player] : m_players) {
    if (player.m_info.m_baseInfo.m_roleName == name) return true;
  }
  return false;
}

// Makes the key of each player's id and compares it; an id that yields no key is skipped.
DevPlayer* DevWorld::FindPlayerByInviteKey(const std::string& key) {
  for (auto& [id, player] : m_players) {
    std::string own;
    if (CGInviteKey::GetInviteKeyFromRoleId(id, own) && own == key) return &player;
  }
  return nullptr;
}
