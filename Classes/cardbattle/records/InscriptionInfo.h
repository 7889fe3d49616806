#pragma once

class SocketPackage;
class SocketPackageIn;

namespace cardbattle {

// A stack of owned inscriptions of one kind.
class InscriptionInfo {
 public:
  int m_inscriptionId = 0;
  int m_count = 0;

  void create(SocketPackage* package) const;
  int parse(SocketPackageIn* package);

  template <class S, class V>
  static void Fields(S& s, V& v) {
    v.field(s.m_inscriptionId);
    v.field(s.m_count);
  }
};

}  // namespace cardbattle
