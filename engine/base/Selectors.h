#pragma once

namespace zivo {

class Ref;
class Node;

// Member functions of engine objects used as callbacks. A member of a derived class converts with
// static_cast, which the templates of Node, CallFunc and NotificationCenter do for their callers.
using ScheduleSelector = void (Ref::*)(float);
using CallSelector = void (Ref::*)();
using NodeSelector = void (Ref::*)(Node*);
using ObjectSelector = void (Ref::*)(Ref*);

}  // namespace zivo
