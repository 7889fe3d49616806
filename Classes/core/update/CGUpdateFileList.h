#pragma once

#include <string>
#include <vector>

#include "common/wire/WireRecord.h"

// One list of resource files with their MD5 digests, as "UpdateFileList.bin" carries it (wire encoding, no
// frame): version, update address, the files, the game servers and, last, the servers' ids.
class CGUpdateFileList {
 public:
  static constexpr int kDigestSize = 16;

  struct SFileInfo {
    std::string m_name;  // relative resource path
    unsigned char m_digest[kDigestSize] = {};
    bool SameDigest(const unsigned char* digest) const;
    WIRE_FIELDS(m_name, m_digest)
  };

  struct SServerInfo {
    int m_id = 0;
    std::string m_name;
    std::string m_address;  // where requests are posted
    int m_status = 0;
    std::string m_code;
    WIRE_FIELDS(m_name, m_address, m_status, m_code)
  };

  // False for no bytes or any short read of version, address, counts, files or servers. A missing or
  // inconsistent id block numbers the servers from 1.
  bool Load(const void* bytes, int length);
  bool Load(const std::string& path);
  bool Save(const std::string& path);

  template <class Io>
  bool wireFields(Io& io);
  WIRE_IO()

  std::vector<SFileInfo> m_files;
  std::string m_updateURL;
  int m_listVersion = 0;
  std::vector<SServerInfo> m_servers;
};

template <class Io>
bool CGUpdateFileList::wireFields(Io& io) {
  if (!io(m_listVersion, m_updateURL, m_files, m_servers)) return false;
  short count = static_cast<short>(m_servers.size() < 32767 ? m_servers.size() : 32767);
  if constexpr (Io::kReading) {
    std::vector<int> ids(m_servers.size());
    bool ok = io(count) && count == static_cast<short>(m_servers.size());
    for (size_t i = 0; ok && i < ids.size(); ++i) ok = io(ids[i]);
    for (size_t i = 0; i < ids.size(); ++i) m_servers[i].m_id = ok ? ids[i] : static_cast<int>(i) + 1;
    return true;
  } else {
    if (!io(count)) return false;
    for (size_t i = 0; i < m_servers.size() && static_cast<short>(i) < count; ++i) {
      if (!io(m_servers[i].m_id)) return false;
    }
    return true;
  }
}
