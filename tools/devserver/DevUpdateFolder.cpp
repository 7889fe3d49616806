/*
 * Serves update files from below one root folder and makes the file list when the folder has none
 * to give. Read checks the name, then tries the disk, and falls back to MakeList for kListName
 * alone. MakeList walks the folder anew on each call, so a made list follows files added or
 * changed while the program runs.
 */
#include "DevUpdateFolder.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "common/SocketPackage.h"
#include "core/update/CGMD5.h"
#include "core/update/CGUpdateFileList.h"

namespace fs = std::filesystem;

namespace {

constexpr std::uintmax_t kMaxFileSize = 64u << 20;

// A size that cannot be read counts as too large, because file_size then returns the greatest
// uintmax_t value. An empty file succeeds with empty bytes.
bool ReadFile(const fs::path& path, std::string& bytes) {
  std::error_code error;
  if (!fs::is_regular_file(path, error) || fs::file_size(path, error) > kMaxFileSize) return false;
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  bytes = out.str();
  return static_cast<bool>(in) || in.eof();
}

}  // namespace

bool DevUpdateFolder::IsSafeName(const std::string& name) {
  if (name.empty() || name.front() == '/' || name.find('\\') != std::string::npos ||
      name.find('\0') != std::string::npos)
    return false;
  // Whole path parts are compared, so "a/../b" is refused while "a..b" passes.
  for (const auto& part : fs::path(name)) {
    if (part == "..") return false;
  }
  return true;
}

bool DevUpdateFolder::Read(const std::string& name, const std::string& serverAddress, std::string& bytes) const {
  // An empty root would turn the name into a path relative to the working directory.
  if (!IsSafeName(name) || m_root.empty()) return false;
  const fs::path path = fs::path(m_root) / name;
  if (ReadFile(path, bytes)) return true;
  if (name != kListName) return false;
  bytes = MakeList(serverAddress);
  return true;
}

std::string DevUpdateFolder::MakeList(const std::string& serverAddress) const {
  CGUpdateFileList list;
  list.m_listVersion = m_listVersion;
  list.m_updateURL = serverAddress + "/update/";
  std::error_code error;
  // A walk error ends the loop, and the list keeps the files found so far.
  for (fs::recursive_directory_iterator it(m_root, error), end; !error && it != end; it.increment(error)) {
    if (!it->is_regular_file()) continue;
    std::string relative = fs::relative(it->path(), m_root).generic_string();
    std::string bytes;
    if (relative == kListName || !ReadFile(it->path(), bytes)) continue;
    CGUpdateFileList::SFileInfo file;
    file.m_name = relative;
    const CGMD5::Digest digest = CGMD5::Of(bytes);
    std::copy(digest.begin(), digest.end(), file.m_digest);
    list.m_files.push_back(file);
  }
  // Directory iteration has no set order; sorting by name makes the list repeatable.
  std::sort(list.m_files.begin(), list.m_files.end(),
            [](const auto& a, const auto& b) { return a.m_name < b.m_name; });
  CGUpdateFileList::SServerInfo server;
  server.m_id = 1;
  server.m_name = "Test server";
  server.m_address = serverAddress + "/game";
  server.m_status = 1;
  list.m_servers.push_back(server);
  SocketPackage package;
  list.create(&package);
  return std::string(reinterpret_cast<const char*>(package.getBuffer()), package.getLength());
}
