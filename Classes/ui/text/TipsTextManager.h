#pragma once

#include <map>
#include <random>
#include <string>
#include <vector>

#include "common/CGSingleton.h"

// The gameplay tips of "fonts/tipstext.xml" (root `TipsRoot`, elements `Tips` with `type` and `text`),
// grouped by type in file order. The hub frame's ticker asks for the next tip of a screen: a random tip at
// first, then the following ones in order, for as long as screens of the same type ask. Tips are drawn from
// the manager's own generator, seeded once from the game clock.
class TipsTextManager : public CGSingleton<TipsTextManager> {
 public:
  TipsTextManager();

  bool Load(const std::string& path);
  std::string GetTipsTextString(int screenId);
  // A random tip of a random type among those that have tips ("" when there is none); the argument is not
  // used.
  std::string GetTipsTextStringDirect(int unused = 0);
  static int LayerToTipstype(int screenId);

  // Draws from a fixed seed from now on (tests).
  void Seed(unsigned seed) { m_random.seed(seed); }
  int GetLastType() const { return m_lastType; }
  int GetLastIndex() const { return m_lastIndex; }
  size_t GetTypeCount() const { return m_tips.size(); }

 private:
  size_t Draw(size_t count);

  std::map<int, std::vector<std::string>> m_tips;
  int m_lastType = -1;
  int m_lastIndex = -1;
  std::minstd_rand m_random;
};
