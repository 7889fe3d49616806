/*
 * Works out which resource files the device must fetch, by comparing digests in a local and a
 * server list. LoadServer fills m_server and drops refused names; m_local comes from the saved
 * list or from hashing the files that m_server names, so CalcLocalMD5 needs LoadServer first. A
 * fetched body can be checked against m_server, and UpdateLocalMD5 then notes its digest in
 * m_local, which SaveLocal writes out.
 */
#include "core/update/CGUpdateFileListProcessor.h"

#include <algorithm>
#include <unordered_map>

#include "common/GameCommon.h"
#include "core/config/CGFilePath.h"
#include "core/update/CGMD5.h"

#ifndef GAME_BILLBOARD_HOST  // set by the build
#define GAME_BILLBOARD_HOST "http://127.0.0.1:8600"
#endif

namespace {
using SFileInfo = CGUpdateFileList::SFileInfo;

// The pointer aims into the vector, so it holds only until an entry is added or removed.
SFileInfo* FirstEntry(std::vector<SFileInfo>& files, const std::string& name) {
  auto it = std::find_if(files.begin(), files.end(), [&](const SFileInfo& f) { return f.m_name == name; });
  return it == files.end() ? nullptr : &*it;
}
}  // namespace

bool CGUpdateFileListProcessor::LoadServer(std::vector<char>* body) {
  if (!body || !m_server.Load(body->data(), static_cast<int>(body->size()))) {
    GameCommon::GameLog("load UpdateFileList failed!\n");
    return false;
  }
  // A name that could leave the resource folder is dropped before anything reads, hashes or fetches it: a
  // digest of a file elsewhere on the device would tell the server what that file holds.
  auto& files = m_server.m_files;
  // The entries that stay keep their order, which CalcLocalMD5 and GetDifferentFileList pass on.
  files.erase(std::remove_if(files.begin(), files.end(),
                             [](const SFileInfo& file) {
                               if (CGFilePath::IsSafeResourceName(file.m_name)) return false;
                               GameCommon::GameLog("UpdateFileList refused the name %s", file.m_name.c_str());
                               return true;
                             }),
              files.end());
  return true;
}

bool CGUpdateFileListProcessor::LoadLocal() { return m_local.Load(CGFilePath::GetResourceTempPath(kListName)); }

bool CGUpdateFileListProcessor::SaveLocal() {
  // The files are not taken over: m_local.m_files tells what the device holds, and the server's
  // entries in their place would make files not yet fetched look up to date.
  m_local.m_listVersion = m_server.m_listVersion;
  m_local.m_servers = m_server.m_servers;
  m_local.m_updateURL = m_server.m_updateURL;
  std::string path = CGFilePath::GetResourceTempPath(kListName);
  return !path.empty() && m_local.Save(path);
}

bool CGUpdateFileListProcessor::CalcLocalMD5() {
  m_local.m_files.clear();
  for (const SFileInfo& file : m_server.m_files) {
    std::string bytes;
    // A file that cannot be read gets no entry, so GetDifferentFileList later reports it as one to
    // fetch.
    if (!GameCommon::ReadFileData(file.m_name, bytes)) continue;
    SFileInfo entry;
    entry.m_name = file.m_name;
    CGMD5::Digest digest = CGMD5::Of(bytes);
    std::copy(digest.begin(), digest.end(), entry.m_digest);
    m_local.m_files.push_back(entry);
  }
  return true;
}

const SFileInfo* CGUpdateFileListProcessor::LastServerEntry(const std::string& name) const {
  // Searches from the end, so when a name is listed with digest A and later with B, B decides.
  auto it = std::find_if(m_server.m_files.rbegin(), m_server.m_files.rend(),
                         [&](const SFileInfo& f) { return f.m_name == name; });
  return it == m_server.m_files.rend() ? nullptr : &*it;
}

bool CGUpdateFileListProcessor::CheckMD5WithServer(const std::string& name, std::vector<char>* body) const {
  const SFileInfo* entry = LastServerEntry(name);
  if (!body || !entry) return false;
  // The temporary digest lives to the end of the statement, long enough for SameDigest to read its
  // 16 bytes.
  return entry->SameDigest(CGMD5::Of(body->data(), body->size()).data());
}

bool CGUpdateFileListProcessor::UpdateLocalMD5(const std::string& name) {
  const SFileInfo* entry = LastServerEntry(name);
  if (!entry) return false;
  if (SFileInfo* local = FirstEntry(m_local.m_files, name)) {
    std::copy(entry->m_digest, entry->m_digest + CGUpdateFileList::kDigestSize, local->m_digest);
  } else {
    m_local.m_files.push_back(*entry);
  }
  return true;
}

std::vector<SFileInfo> CGUpdateFileListProcessor::GetDifferentFileList() const {
  std::unordered_map<std::string, const SFileInfo*> firstLocal;
  // emplace leaves a name that is already there alone, so the first local entry counts, the same
  // one UpdateLocalMD5 changes. The stored pointers hold because m_local is not changed here.
  for (const SFileInfo& file : m_local.m_files) firstLocal.emplace(file.m_name, &file);
  std::vector<SFileInfo> different;
  for (const SFileInfo& file : m_server.m_files) {
    auto mine = firstLocal.find(file.m_name);
    // With a, b and c on the server, and locally a with the same digest, b with another and no c,
    // the result is b and c.
    if (mine == firstLocal.end() || !mine->second->SameDigest(file.m_digest)) different.push_back(file);
  }
  return different;
}

const std::string& CGUpdateFileListProcessor::GetUpdateURL() const {
  // The reference points into one of the two lists, so a caller that keeps the address past a
  // reload must copy it.
  return m_server.m_updateURL.empty() ? m_local.m_updateURL : m_server.m_updateURL;
}

void CGUpdateFileListProcessor::GetURL(std::vector<CGUpdateFileList::SServerInfo>& out) const {
  out = m_server.m_servers.empty() ? m_local.m_servers : m_server.m_servers;
}

std::string CGUpdateFileListProcessor::GetBillboardURL(int loginType) {
  const char* page = loginType == kOwnBoardLoginType ? "/games/Zazorev/board.html" : "/games/Zuvi/board.html";
  return std::string(GAME_BILLBOARD_HOST) + page;
}
