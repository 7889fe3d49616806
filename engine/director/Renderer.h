#pragma once

#include <cstddef>

namespace zivo {

class Node;

// Headless stand-in for the GPU: counts what a frame's visit draws.
class Renderer {
 public:
  void beginFrame() {
    m_visitedNodes = 0;
    m_drawCalls = 0;
  }
  void countVisit() { ++m_visitedNodes; }
  void countDraw() { ++m_drawCalls; }
  size_t getVisitedNodes() const { return m_visitedNodes; }
  size_t getDrawCalls() const { return m_drawCalls; }

 private:
  size_t m_visitedNodes = 0;
  size_t m_drawCalls = 0;
};

}  // namespace zivo
