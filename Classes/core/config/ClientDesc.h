#pragma once

#include <string>
#include <vector>

// The description texts of "fonts/ClientDesc.xml" (the card bless screen shows them).
class ClientDesc {
 public:
  // Empties the list, then appends the `text` of every `DescText` under `Configs`/`BlessDesc`. False only
  // when the file cannot be read ("Load xml %s failed ").
  static bool LoadXml(const std::string& path);
  static void Release();

  static std::vector<std::string> m_blessDesc;
};
