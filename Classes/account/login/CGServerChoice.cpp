/*
 * Filters the update's server list down to the entries whose address can be used, and picks the
 * entry the login screen starts with. IsUsableAddress is the common gate: Offered applies it to
 * the list, and ChooseDefault applies it again to the address it ends with, which may be a stored
 * one instead of a listed one. The functions are static and keep nothing between calls.
 */
#include "account/login/CGServerChoice.h"

#include "common/GameCommon.h"
#include "core/update/CGUpdateFileListProcessor.h"

namespace {

// The text after "scheme://" when the scheme is one of ours (letters in any case).
bool StripScheme(const std::string& address, std::string& rest) {
  for (const char* scheme : {"http://", "https://"}) {
    const std::string prefix = scheme;
    if (address.size() < prefix.size()) continue;
    bool same = true;
    for (size_t i = 0; same && i < prefix.size(); ++i) {
      const char c = address[i];
      same = (c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c) == prefix[i];
    }
    if (same) {
      rest = address.substr(prefix.size());
      return true;
    }
  }
  return false;
}

bool IsHostCharacter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
         c == '[' || c == ']' || c == ':';
}

}  // namespace

bool CGServerChoice::IsUsableAddress(const std::string& address) {
  std::string rest;
  if (!StripScheme(address, rest)) return false;
  const size_t end = rest.find_first_of("/?#");
  const std::string authority = rest.substr(0, end);
  // With an '@' the host stands behind it, while the cut below reads the host from the front.
  if (authority.empty() || authority.find('@') != std::string::npos) return false;
  for (char c : authority) {
    if (!IsHostCharacter(c)) return false;
  }
  // The host itself, without a port: "[::1]:80" keeps "[::1]", "host:80" keeps "host".
  std::string host = authority;
  if (host.front() == '[') {
    const size_t close = host.find(']');
    // In "[]" the bracket closes at 1, which means no address between the brackets.
    if (close == std::string::npos || close < 2) return false;
    host = host.substr(0, close + 1);
  } else {
    host = host.substr(0, host.find(':'));
  }
  // ":80" comes out of the cut above as an empty host and ends here.
  if (host.empty() || host.front() == '.' || host.front() == '-') return false;
  // The authority has passed already; this covers the path and query too. As unsigned values,
  // bytes above 0x7f are not taken for control characters.
  for (unsigned char c : address) {
    if (c <= ' ' || c == 0x7f) return false;
  }
  return true;
}

std::vector<CGServerChoice::Server> CGServerChoice::Offered() {
  std::vector<Server> all;
  CGUpdateFileListProcessor::Create()->GetURL(all);
  std::vector<Server> usable;
  for (const Server& server : all) {
    if (IsUsableAddress(server.m_address)) {
      usable.push_back(server);
    } else {
      GameCommon::GameLog("Server %d refused: its address is not http or https with a host name",
                          server.m_id);
    }
  }
  return usable;
}

void CGServerChoice::ChooseDefault(Server& chosen, const std::vector<Server>& servers) {
  if (!chosen.m_name.empty()) {
    for (const Server& server : servers) {
      // There is no break, so the last entry of that name wins; the copy keeps the name, so the
      // comparison stays valid for the entries after it.
      if (server.m_name == chosen.m_name) chosen = server;
    }
  } else {
    for (int state : {E_RECOMMEND, E_NORMAL}) {
      for (const Server& server : servers) {
        if (server.m_status != state) continue;
        chosen = server;
        // Leaves the list loop only; the name test below ends the search, so an entry without a
        // name does not stop it.
        break;
      }
      if (!chosen.m_name.empty()) break;
    }
    if (chosen.m_name.empty() && !servers.empty()) chosen = servers.front();
  }
  if (!chosen.m_address.empty() && !IsUsableAddress(chosen.m_address)) {
    GameCommon::GameLog("The stored server address is refused: it is not http or https with a host name");
    chosen.m_address.clear();
  }
  // Must follow the emptying above, because the lookup goes by address: an emptied one matches
  // nothing in a list from Offered, and the code becomes empty.
  chosen.m_code = GetServerCode(chosen, servers);
}

std::string CGServerChoice::GetServerCode(const Server& chosen, const std::vector<Server>& servers) {
  for (const Server& server : servers) {
    if (server.m_address == chosen.m_address) return server.m_code;
  }
  return "";
}

const char* CGServerChoice::StateTextKey(int state) {
  switch (state) {
    case E_NORMAL:
      return "SERVER_NORMAL";
    case E_BUSY:
      return "SERVER_BUSY";
    case E_RECOMMEND:
      return "SERVER_RECOMMEND";
    default:
      return "SERVER_CLOSE";
  }
}

CGServerChoice::Colour CGServerChoice::StateColour(int state) {
  switch (state) {
    case E_NORMAL:
      return {252, 236, 185};
    case E_BUSY:
      return {236, 51, 51};
    case E_RECOMMEND:
      return {8, 189, 94};
    default:
      return {127, 127, 127};
  }
}
