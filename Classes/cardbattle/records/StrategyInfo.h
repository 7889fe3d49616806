#pragma once

class SocketPackage;
class SocketPackageIn;

namespace cardbattle {

// One owned strategy instance; an all-zero record means no strategy.
class StrategyInfo {
 public:
  long long m_StrategyUID = 0;
  int m_StrategyID = 0;
  int m_Level = 0;
  int m_Exp = 0;
  short m_locked = 0;

  void create(SocketPackage* package) const;
  int parse(SocketPackageIn* package);

  template <class S, class V>
  static void Fields(S& s, V& v) {
    v.field(s.m_StrategyUID);
    v.field(s.m_StrategyID);
    v.field(s.m_Level);
    v.field(s.m_Exp);
    v.field(s.m_locked);
  }
};

}  // namespace cardbattle
