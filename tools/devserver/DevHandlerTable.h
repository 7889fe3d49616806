#pragma once

#include <functional>
#include <map>
#include <memory>

#include "DevAccountBook.h"
#include "core/message/PackageMessage.h"
#include "core/message/PackageMessageReturn.h"

class DevWorld;
struct DevPlayer;

// What a handler sees of the request's sender.
struct DevContext {
  DevWorld& m_world;
  DevAccountBook::Account* m_account = nullptr;  // null before a login
  DevPlayer* m_player = nullptr;                 // null before the player exists
};

// The server's answer to each request code. A handler fills the reply of its class and answers the result
// code; access says what the sender must have: nothing, a session, or a session with a player whose id the
// request's header carries.
class DevHandlerTable {
 public:
  enum Access { E_OPEN, E_SESSION, E_PLAYER };
  using ReplyPtr = std::unique_ptr<PackageMessageReturn>;
  struct Entry {
    Access m_access = E_OPEN;
    std::function<ReplyPtr(PackageMessage&, DevContext&)> m_handle;
    // A refusal in the reply's own class with its default body (also for replies only the scripts read).
    std::function<ReplyPtr(int result)> m_refuse;
  };

  // fn: int(const Request&, Reply&, DevContext&).
  template <class Request, class Reply, class Fn>
  void Add(Access access, Fn fn) {
    Entry entry;
    entry.m_access = access;
    entry.m_handle = [fn](PackageMessage& request, DevContext& context) -> ReplyPtr {
      auto reply = std::make_unique<Reply>();
      reply->m_iReturnCode = fn(static_cast<const Request&>(request), *reply, context);
      return reply;
    };
    entry.m_refuse = [](int result) -> ReplyPtr {
      auto reply = std::make_unique<Reply>();
      reply->m_iReturnCode = result;
      return reply;
    };
    m_entries[Request().m_ProtocolCode] = std::move(entry);
  }

  const Entry* Find(short code) const {
    auto it = m_entries.find(code);
    return it == m_entries.end() ? nullptr : &it->second;
  }

 private:
  std::map<short, Entry> m_entries;
};
