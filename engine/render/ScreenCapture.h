#pragma once

#include <functional>
#include <string>

namespace zivo {

// How a host learns what the game shows: the game reports each screen it enters, by a name of its
// choosing (the screen id will do), and each screen it asks for and has nothing to show for; a host that
// takes pictures of the screen or runs the game's road listens. Without a listener a report does nothing.
// Main thread only.
class ScreenCapture {
 public:
  using Listener = std::function<void(const std::string& screenName)>;

  // An empty listener removes the present one.
  static void setListener(Listener listener);
  static void screenEntered(const std::string& screenName);

  static void setMissingListener(Listener listener);
  static void screenMissing(const std::string& screenName);
};

}  // namespace zivo
