#pragma once

class TiXmlElement;

// An extra condition of a level difficulty; loaded, not evaluated by the client.
struct CGLevelCondition {
  int m_type = 0;
  int m_param1 = 0;
  int m_param2 = 0;
  int m_param3 = 0;

  void Load(const TiXmlElement* element);
};
