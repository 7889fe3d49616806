#pragma once

class SocketPackage;
class SocketPackageIn;

namespace cardbattle {

// A stack of pieces of one strategy.
class StrategyPieceInfo {
 public:
  int m_StrategyID = 0;
  int m_count = 0;

  void create(SocketPackage* package) const;
  int parse(SocketPackageIn* package);

  template <class S, class V>
  static void Fields(S& s, V& v) {
    v.field(s.m_StrategyID);
    v.field(s.m_count);
  }
};

}  // namespace cardbattle
