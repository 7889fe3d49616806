/*
 * Turns a text script into events of two sorts: those tied to one exact frame, which eventsAt()
 * picks out, and the tap-when ones, which waitingTaps() hands over for the caller to time. load()
 * comes first and has parseLine() check each line in full.
 */
#include "InputScript.h"

#include <cstdio>
#include <fstream>
#include <sstream>

namespace {
// Frame and kind come first, then what the kind needs: "120 tap 320 480" gives frame 120, x 320, y
// 480. Fields a kind does not use keep their defaults.
bool parseLine(const std::string& line, InputScript::Event& event) {
  std::istringstream words(line);
  std::string kind;
  if (!(words >> event.frame >> kind) || event.frame < 0) return false;
  using Event = InputScript::Event;
  if (kind == "tap") {
    event.kind = Event::E_TAP;
    if (!(words >> event.x >> event.y)) return false;
  } else if (kind == "tap-node" || kind == "tap-when") {
    event.kind = kind == "tap-node" ? Event::E_TAP_NODE : Event::E_TAP_WHEN;
    if (!(words >> event.name)) return false;
  } else if (kind == "down" || kind == "move" || kind == "up") {
    event.kind = kind == "down" ? Event::E_DOWN : kind == "move" ? Event::E_MOVE : Event::E_UP;
    if (!(words >> event.id >> event.x >> event.y)) return false;
  } else if (kind == "back") {
    event.kind = Event::E_BACK;
  } else if (kind == "menu") {
    event.kind = Event::E_MENU;
  } else if (kind == "background") {
    event.kind = Event::E_BACKGROUND;
  } else if (kind == "foreground") {
    event.kind = Event::E_FOREGROUND;
  } else {
    return false;
  }
  std::string rest;
  // A leftover word makes the line malformed: "10 back now" is refused.
  return !(words >> rest);
}
}  // namespace

bool InputScript::load(const std::string& path) {
  std::ifstream file(path);
  if (!file) {
    std::fprintf(stderr, "game-host: cannot read the input script %s\n", path.c_str());
    return false;
  }
  std::string line;
  int number = 0;
  while (std::getline(file, line)) {
    ++number;
    // The carriage return counts as blank, so an empty line with a Windows ending is skipped.
    size_t start = line.find_first_not_of(" \t\r");
    if (start == std::string::npos || line[start] == '#') continue;
    Event event;
    if (!parseLine(line, event)) {
      std::fprintf(stderr, "game-host: %s:%d: malformed event\n", path.c_str(), number);
      return false;
    }
    m_events.push_back(event);
  }
  return true;
}

std::vector<InputScript::Event> InputScript::eventsAt(int frame) const {
  std::vector<Event> events;
  // The whole list is scanned, so the lines need not be in frame order.
  for (const Event& event : m_events) {
    if (event.frame == frame && event.kind != Event::E_TAP_WHEN) events.push_back(event);
  }
  return events;
}

std::vector<InputScript::Event> InputScript::waitingTaps() const {
  std::vector<Event> taps;
  for (const Event& event : m_events) {
    if (event.kind == Event::E_TAP_WHEN) taps.push_back(event);
  }
  return taps;
}
