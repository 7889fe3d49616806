#pragma once

#include <string>
#include <vector>

#include "core/update/CGUpdateFileList.h"

// The choice of the game server on the login screen, apart from its bar and list: the servers offered, the
// default choice and the code of the chosen one. Requests go to the chosen server's address, so an address
// that is not http or https with a host name is never taken (each refusal logged).
class CGServerChoice {
 public:
  using Server = CGUpdateFileList::SServerInfo;
  enum State { E_NORMAL = 0, E_BUSY = 1, E_RECOMMEND = 3 };

  // The server list of the update (CGUpdateFileListProcessor::GetURL) without the servers whose address is
  // refused.
  static std::vector<Server> Offered();
  static bool IsUsableAddress(const std::string& address);

  // The default choice: a chosen server with a name takes the last entry of that name; without a name the
  // first recommended entry, else the first normal one, else the first of the list. A stored address that is
  // refused is emptied. The code is then looked up (GetServerCode).
  static void ChooseDefault(Server& chosen, const std::vector<Server>& servers);
  // The code of the first entry with the chosen server's address; empty when none has it.
  static std::string GetServerCode(const Server& chosen, const std::vector<Server>& servers);

  // The text key and colour of a state (any other state reads as closed).
  static const char* StateTextKey(int state);
  struct Colour {
    unsigned char r, g, b;
  };
  static Colour StateColour(int state);
};
