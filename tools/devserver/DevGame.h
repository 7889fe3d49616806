#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "DevAccountService.h"
#include "DevBattleService.h"
#include "DevBlessService.h"
#include "DevBossService.h"
#include "DevCollection.h"
#include "DevCollectionService.h"
#include "DevHandlerTable.h"
#include "DevMarketMailService.h"
#include "DevPlayerService.h"
#include "DevRankService.h"
#include "DevShopService.h"
#include "DevWorld.h"

// The header of the last request the server read, for tests.
struct DevRequestHeader {
  short m_code = 0;
  int m_index = 0;
  int m_playerId = 0;
  int m_verification = 0;
  int m_version = 0;
};

// The game side of the stand-in server: takes one request frame and answers one reply frame, through the
// project's own message classes. Every request but the open ones must carry the verification value of a
// session, and the requests of a player also that player's id. A request that repeats the index and class of
// its session's last one is answered with the same frame and not applied again. Safe to call from several
// threads.
class DevGame {
 public:
  explicit DevGame(unsigned seed);

  // Reads the tables the answers need (process-wide) from a resource folder: the battle definitions, the boss
  // event, daily rank, payment, level and reward tables, the common configuration and the VIP table. The
  // names of the files that did not load.
  static std::vector<std::string> LoadTables(const std::string& folder);

  // The reply frame for a request frame; a frame that does not parse gets a bare refusal (result 1). False
  // only for no bytes at all.
  bool Answer(const std::string& requestFrame, std::string& replyFrame);

  DevWorld& World() { return m_world; }
  DevCollection& Collection() { return m_collection; }
  DevRequestHeader LastHeader();
  std::mutex& Mutex() { return m_mutex; }

 private:
  std::unique_ptr<PackageMessageReturn> Dispatch(PackageMessage& request);

  // The last counted request of a session and the frame it was answered with.
  struct LastReply {
    int m_index = 0;
    short m_code = 0;
    std::string m_frame;
  };

  std::mutex m_mutex;
  DevRequestHeader m_lastHeader;
  std::map<int, LastReply> m_lastReplies;  // by session verification value
  DevWorld m_world;
  DevCollection m_collection;
  DevAccountService m_accountService;
  DevBattleService m_battleService;
  DevBlessService m_blessService;
  DevBossService m_bossService;
  DevCollectionService m_collectionService;
  DevMarketMailService m_marketMailService;
  DevPlayerService m_playerService;
  DevRankService m_rankService;
  DevShopService m_shopService;
  DevHandlerTable m_table;
};
