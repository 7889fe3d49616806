/*
 * Takes a new guest through two requests, login and then player creation, each sent and stepped
 * until the client is idle. The account id from the first reply feeds the second request, and the
 * results end up in the shared player model.
 */
#include "support/GuestLogin.h"

#include <gtest/gtest.h>

#include "core/net/WebClient.h"
#include "core/player/CGPlayerClientInfoManager.h"

namespace testsupport {

bool KeptReply::on(PackageMessageReturn* reply) {
  code = reply->m_iReturnCode;
  // The reply is copied because the test reads the record after this callback has returned.
  if (auto* logged = dynamic_cast<PackageMessageReturnLogin*>(reply)) login = *logged;
  if (auto* created = dynamic_cast<PackageMessageReturnCreatePlayer*>(reply)) player = created->m_playerInfo;
  return true;
}

zivo::RefPtr<KeptReply> SendAndWait(PackageMessage& request, const StepUntil& stepUntil) {
  zivo::RefPtr<KeptReply> reply(new KeptReply());
  // Gives up the reference from creation, leaving the RefPtr as the owner while the client works
  // with the raw pointer.
  reply->release();
  EXPECT_TRUE(WebClient::GetInstance()->send(&request, reply.get(), &KeptReply::on));
  EXPECT_TRUE(stepUntil([] { return !WebClient::GetInstance()->IsSending(); }));
  return reply;
}

bool LogInNewPlayer(const std::string& guestId, const std::string& roleName, const StepUntil& stepUntil) {
  CGPlayerClientInfoManager* model = CGPlayerClientInfoManager::Instance();
  PackageMessageLogin login;
  login.m_sessionId = guestId;
  auto logged = SendAndWait(login, stepUntil);
  EXPECT_EQ(logged->code, 0);
  // The code starts at -1, so a refused send or a reply that never came also stops here.
  if (logged->code != 0) return false;
  model->m_verification = logged->login.m_login.m_verification;
  model->m_accountId = logged->login.m_login.m_accountId;
  // Has to precede the second request, which goes out through the same client.
  WebClient::GetInstance()->SetMessageIndex(logged->login.m_login.m_verification);
  PackageMessageCreatePlayer create;
  create.m_accountId = logged->login.m_login.m_accountId;
  create.m_roleName = roleName;
  auto created = SendAndWait(create, stepUntil);
  EXPECT_EQ(created->code, 0);
  if (created->code != 0) return false;
  model->m_playerInfo = created->player;
  return true;
}

}  // namespace testsupport
