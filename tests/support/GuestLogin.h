#pragma once

#include <functional>
#include <string>

#include "core/message/AccountMessages.h"
#include "core/record/CGPlayerInfo.h"
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

class PackageMessage;
class PackageMessageReturn;

namespace testsupport {

// Keeps the result code (and the login or player record) of one reply.
struct KeptReply : zivo::Ref {
  bool on(PackageMessageReturn* reply);
  int code = -1;
  PackageMessageReturnLogin login;
  CGPlayerInfo player;
};

// Steps frames until the condition holds or the time is up (a screen test's stepUntil).
using StepUntil = std::function<bool(const std::function<bool()>& done)>;

// Sends on the main channel and steps until it is free again; the test fails when the send is refused.
zivo::RefPtr<KeptReply> SendAndWait(PackageMessage& request, const StepUntil& stepUntil);
// Logs a new guest in and makes its player: the player model gets the account id, the verification value and
// the new player record, and the request client the message index. False (after a test failure) otherwise.
bool LogInNewPlayer(const std::string& guestId, const std::string& roleName, const StepUntil& stepUntil);

}  // namespace testsupport
