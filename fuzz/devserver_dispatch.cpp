// Request frames as a client could send them to the stand-in server, handed to its dispatch in process with
// a logged-in player: the first byte picks the request class, the rest is the body after a header that
// carries the player's session, so that the bytes reach every handler and not only the session check.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "DevGame.h"
#include "common/GameCommon.h"
#include "common/SocketPackage.h"
#include "core/message/AccountMessages.h"
#include "core/message/MessageFrame.h"
#include "core/message/PackageMessageFactory.h"
#include "engine/base/Log.h"

namespace {

struct Session {
  int playerId = 0;
  int verification = 0;
};

template <class Reply>
std::unique_ptr<Reply> Ask(DevGame& game, PackageMessage& request) {
  std::string reply;
  if (!game.Answer(MessageFrame::Frame(request), reply)) return nullptr;
  PackageMessageFactory::ReplyPtr parsed = PackageMessageFactory::ParseReplyFrame(reply);
  auto* typed = dynamic_cast<Reply*>(parsed.get());
  if (typed) parsed.release();
  return std::unique_ptr<Reply>(typed);
}

Session LogIn(DevGame& game) {
  Session session;
  PackageMessageLogin login;
  login.m_sessionId = "fuzz-guest";
  auto reply = Ask<PackageMessageReturnLogin>(game, login);
  if (!reply) return session;
  session.verification = reply->m_login.m_verification;
  PackageMessageCreatePlayer create;
  create.m_iVerification = session.verification;
  create.m_accountId = reply->m_login.m_accountId;
  create.m_roleName = "Fuzzer";
  auto created = Ask<PackageMessageReturnCreatePlayer>(game, create);
  if (created) session.playerId = created->m_playerInfo.m_baseInfo.m_playerId;
  return session;
}

const std::vector<short>& requestCodes() {
  static const std::vector<short> codes = [] {
    std::vector<short> list = {0};
    for (const auto& entry : PackageMessageFactory::Classes())
      list.push_back(entry.makeRequest()->m_ProtocolCode);
    return list;
  }();
  return codes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static DevGame* game = nullptr;
  static Session session;
  static int index = 0;
  if (!game) {
    GameCommon::SetLogSink([](const char*) {});
    zivo::setLogSink([](const std::string&) {});
    DevGame::LoadTables(GAME_RESOURCES_DIR);
    game = new DevGame(7);
    session = LogIn(*game);
  }
  if (size == 0) return 0;
  SocketPackage frame;
  frame.writeShort(requestCodes()[data[0] % requestCodes().size()]);
  frame.writeInt(++index);
  frame.writeInt(session.playerId);
  frame.writeInt(session.verification);
  frame.writeInt(0);
  frame.write(reinterpret_cast<const char*>(data) + 1, static_cast<int>(size - 1));
  if (!frame.readyToSend(MessageFrame::kTag)) return 0;
  std::string reply;
  game->Answer(std::string(frame.getBuffer(), frame.getLength()), reply);
  return 0;
}
