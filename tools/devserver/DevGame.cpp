/*
 * Ties the server together: it holds the world, the services and their handler table, and turns a
 * request frame into a reply frame. Answer parses the frame, takes m_mutex and passes the request
 * to Dispatch, which checks the sender's access and calls the handler registered for its code. A
 * reply's code is the request's code plus one. Handlers called this way run one at a time, since
 * the lock is held until the reply is framed and stored.
 */
#include "DevGame.h"

#include <algorithm>

#include "cardbattle/data/BattleTables.h"
#include "common/SocketPackageIn.h"
#include "core/boss/CGBossEventInfoManager.h"
#include "core/boss/CGBossShowInfoManager.h"
#include "core/data/CGCommonConfig.h"
#include "core/level/CGLevelInfoManager.h"
#include "core/message/MessageFrame.h"
#include "core/message/PackageMessageFactory.h"
#include "core/message/ProtocolCode.h"
#include "core/message/ResultCode.h"
#include "core/rank/CGDailyRankConfig.h"
#include "core/reward/CGRewardManager.h"
#include "core/shop/CGPayManager.h"
#include "core/table/CGVipManager.h"

namespace {

// A refusal in the reply class of the code (with its default body, so that the client can read it), or a
// bare header for a code whose reply the client does not build.
std::unique_ptr<PackageMessageReturn> Refusal(short replyCode, int result) {
  std::unique_ptr<PackageMessageReturn> reply = PackageMessageFactory::CreateReply(replyCode);
  if (!reply) {
    reply = std::make_unique<PackageMessageReturn>();
    reply->m_ProtocolCode = replyCode;
  }
  reply->m_iReturnCode = result;
  return reply;
}

}  // namespace

// The services share one world, and those that make or grant cards one collection; the boss and
// rank services also get the battle service. Members are built in the order the class declares
// them, not in the order of this list.
DevGame::DevGame(unsigned seed)
    : m_world(seed),
      m_collection(m_world),
      m_accountService(m_collection),
      m_battleService(m_world, m_collection),
      m_blessService(m_world),
      m_bossService(m_world, m_battleService),
      m_collectionService(m_world),
      m_marketMailService(m_world, m_collection),
      m_playerService(m_world, m_collection),
      m_rankService(m_world, m_collection, m_battleService),
      m_shopService(m_world, m_collection) {
  m_accountService.Register(m_table);
  m_battleService.Register(m_table);
  m_blessService.Register(m_table);
  m_bossService.Register(m_table);
  m_collectionService.Register(m_table);
  m_marketMailService.Register(m_table);
  m_playerService.Register(m_table);
  m_rankService.Register(m_table);
  m_shopService.Register(m_table);
}

std::vector<std::string> DevGame::LoadTables(const std::string& folder) {
  const std::string base = folder.empty() || folder.back() == '/' ? folder : folder + "/";
  std::vector<std::string> failed = cardbattle::BattleTables::Load(folder);
  // `loaded` is worked out before the call, so each manager loads even after earlier failures. The
  // search keeps names unique: SpecialBossLevelInfo.xml is read by two managers but listed once if
  // both fail.
  auto load = [&](const char* file, bool loaded) {
    if (!loaded && std::find(failed.begin(), failed.end(), file) == failed.end()) failed.push_back(file);
  };
  load("SpecialBossLevelInfo.xml",
       CGBossEventInfoManager::Create()->Load(base + "SpecialBossLevelInfo.xml") != 0);
  load("SpecialBossLevelInfo.xml",
       CGBossShowInfoManager::Create()->Load(base + "SpecialBossLevelInfo.xml") != 0);
  load("DailyRank.xml", CGDailyRankConfig::Create()->Load(base + "DailyRank.xml") != 0);
  load("Pay.xml", CGPayManager::Create()->Load(base + "Pay.xml"));
  load("LevelInfo.xml", CGLevelInfoManager::Create()->Load(base + "LevelInfo.xml") != 0);
  load("Rewards.xml", CGRewardManager::Create()->Load(base + "Rewards.xml"));
  load("CommonConfig.xml", CGCommonConfig::Create()->Load(base + "CommonConfig.xml"));
  load("VipReward.xml", CGVipManager::Create()->Load(base + "VipReward.xml") != 0);
  return failed;
}

bool DevGame::Answer(const std::string& requestFrame, std::string& replyFrame) {
  if (requestFrame.empty()) return false;
  SocketPackageIn in(requestFrame.data(), static_cast<unsigned long>(requestFrame.size()));
  const short code = in.getCode();
  std::unique_ptr<PackageMessageReturn> reply;
  PackageMessageFactory::RequestPtr request = PackageMessageFactory::CreateRequest(code);
  // An unknown code or an unreadable body is refused without the lock and leaves m_lastHeader and
  // the stored replies alone.
  if (!request || !request->parse(&in)) {
    reply = Refusal(static_cast<short>(code + 1), ResultCode::E_ERROR);
  } else {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_lastHeader = DevRequestHeader{request->m_ProtocolCode, request->m_Index, request->m_iPlayerID,
                                    request->m_iVerification, request->m_version};
    // A client that lost a reply sends the same request again: it gets the same answer, applied once.
    const bool counted = request->m_Index > 0 && m_world.SessionAccount(request->m_iVerification) != 0;
    // One reply is kept per session, its latest counted one: index 7 sent twice gets the stored
    // frame, but 7 sent again after 8 runs anew. `counted` is settled before Dispatch, so a
    // request that creates its own session is not stored.
    auto last = counted ? m_lastReplies.find(request->m_iVerification) : m_lastReplies.end();
    if (last != m_lastReplies.end() && last->second.m_index == request->m_Index &&
        last->second.m_code == request->m_ProtocolCode) {
      replyFrame = last->second.m_frame;
      return true;
    }
    reply = Dispatch(*request);
    reply->m_Index = request->m_Index;
    replyFrame = MessageFrame::Frame(*reply);
    if (counted)
      m_lastReplies[request->m_iVerification] = {request->m_Index, request->m_ProtocolCode, replyFrame};
    return true;
  }
  // An unknown code has no request object to take an index from, hence the 0.
  reply->m_Index = request ? request->m_Index : 0;
  replyFrame = MessageFrame::Frame(*reply);
  return true;
}

DevRequestHeader DevGame::LastHeader() {
  // The same lock as in Answer, so the copy cannot mix fields of two requests.
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_lastHeader;
}

std::unique_ptr<PackageMessageReturn> DevGame::Dispatch(PackageMessage& request) {
  const short replyCode = static_cast<short>(request.m_ProtocolCode + 1);
  // Answered before the table and session checks, so this code works without a login; Refusal just
  // builds the reply, here with a success code.
  if (request.m_ProtocolCode == P_HEART) return Refusal(replyCode, ResultCode::E_SUCCESS);
  const DevHandlerTable::Entry* entry = m_table.Find(request.m_ProtocolCode);
  if (!entry) return Refusal(replyCode, ResultCode::E_ERROR);

  DevContext context{m_world};
  // Access rises in steps: E_OPEN needs no session, the others need an account, and E_PLAYER also
  // needs a player whose id matches the one in the request. A handler can rely on the pointers its
  // own level requires.
  if (entry->m_access != DevHandlerTable::E_OPEN) {
    context.m_account = m_world.Accounts().Find(m_world.SessionAccount(request.m_iVerification));
    if (!context.m_account) return entry->m_refuse(ResultCode::E_UNLOGIN);
  }
  if (entry->m_access == DevHandlerTable::E_PLAYER) {
    context.m_player = m_world.FindPlayer(context.m_account->m_playerId);
    if (!context.m_player || request.m_iPlayerID != context.m_account->m_playerId)
      return entry->m_refuse(ResultCode::E_UNLOGIN);
  }
  return entry->m_handle(request, context);
}
