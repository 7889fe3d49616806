#pragma once

class SocketPackage;
class SocketPackageIn;
class TiXmlElement;

namespace cardbattle {

// A card that a special battle puts on a side's field at the start (m_down: the own side).
class SpecialExtraCard {
 public:
  bool m_down = false;
  int m_cardId = 0;
  int m_level = 0;
  int m_star = 0;

  // "down" of exactly 1 is true, anything else false; a missing "id", "level" or "star" leaves the field.
  void SetInfo(const TiXmlElement* element);
  void create(SocketPackage* package) const;
  int parse(SocketPackageIn* package);

  template <class S, class V>
  static void Fields(S& s, V& v) {
    v.field(s.m_down);
    v.field(s.m_cardId);
    v.field(s.m_level);
    v.field(s.m_star);
  }
};

}  // namespace cardbattle
