#pragma once

#include <string>
#include <vector>

// Touches, keys and life-cycle events the host plays at given frames, one per line:
//   <frame> tap <x> <y>            down and up of finger 0, in frame pixels (origin top left)
//   <frame> tap-node <name>         down and up on the centre of the first node of that name
//   <frame> tap-when <name>         the same once such a node is shown and has stood still for
//                                   kWaitGapFrames, from that frame on: these taps are played in file order,
//                                   each at least kWaitGapFrames after the one before (a road of screens
//                                   whose frames are not known in advance)
//   <frame> down|move|up <id> <x> <y>
//   <frame> back | menu             the device keys
//   <frame> background | foreground the application leaving and coming back
// Blank lines and lines starting with "#" are skipped.
class InputScript {
 public:
  static constexpr int kWaitGapFrames = 30;
  struct Event {
    enum Kind {
      E_TAP,
      E_TAP_NODE,
      E_TAP_WHEN,
      E_DOWN,
      E_MOVE,
      E_UP,
      E_BACK,
      E_MENU,
      E_BACKGROUND,
      E_FOREGROUND
    };
    int frame = 0;
    Kind kind = E_TAP;
    int id = 0;
    float x = 0;
    float y = 0;
    std::string name;
  };

  // False (after a message on stderr) when the file cannot be read or a line is malformed.
  bool load(const std::string& path);
  // The events of a frame, in file order (the tap-when events aside).
  std::vector<Event> eventsAt(int frame) const;
  // The tap-when events, in file order.
  std::vector<Event> waitingTaps() const;
  size_t size() const { return m_events.size(); }

 private:
  std::vector<Event> m_events;
};
