#pragma once

#include <string>
#include <vector>

// Touches, keys and life-cycle events the host plays at given frames, one per line:
//   <frame> tap <x> <y>            down and up of finger 0, in frame pixels (origin top left)
//   <frame> tap-node <name>         down and up on the centre of the first node of that name
//   <frame> down|move|up <id> <x> <y>
//   <frame> back | menu             the device keys
//   <frame> background | foreground the application leaving and coming back
// Blank lines and lines starting with "#" are skipped.
class InputScript {
 public:
  struct Event {
    enum Kind { E_TAP, E_TAP_NODE, E_DOWN, E_MOVE, E_UP, E_BACK, E_MENU, E_BACKGROUND, E_FOREGROUND };
    int frame = 0;
    Kind kind = E_TAP;
    int id = 0;
    float x = 0;
    float y = 0;
    std::string name;
  };

  // False (after a message on stderr) when the file cannot be read or a line is malformed.
  bool load(const std::string& path);
  // The events of a frame, in file order.
  std::vector<Event> eventsAt(int frame) const;
  size_t size() const { return m_events.size(); }

 private:
  std::vector<Event> m_events;
};
