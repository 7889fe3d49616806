/*
 * Reads a whole file into a string, through the reader installed in g_reader when there is one and
 * from disk otherwise. ReadFileData holds a shared pointer to the reader during the call, so
 * replacing the hook meanwhile does not destroy the reader in use.
 */
#include <cstdio>
#include <memory>

#include "common/AtomicHook.h"
#include "common/GameCommon.h"

namespace {
AtomicHook<GameCommon::FileReader> g_reader;
}

namespace GameCommon {

bool ReadFileFromDisk(const std::string& path, std::string& data) {
  std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
  if (!file) return false;
  if (std::fseek(file.get(), 0, SEEK_END) != 0) return false;
  long size = std::ftell(file.get());
  if (size < 0 || size > kMaxDataFileSize || std::fseek(file.get(), 0, SEEK_SET) != 0) return false;
  // The bytes go to a local string first, so a short read fails with `data` unchanged.
  std::string bytes(static_cast<size_t>(size), '\0');
  if (size > 0 && std::fread(&bytes[0], 1, bytes.size(), file.get()) != bytes.size()) return false;
  data.swap(bytes);
  return true;
}

bool ReadFileData(const std::string& path, std::string& data) {
  std::shared_ptr<const FileReader> reader = g_reader.get();
  if (reader) return (*reader)(path, data);
  return ReadFileFromDisk(path, data);
}

FileReader SetFileReader(FileReader reader) { return g_reader.set(std::move(reader)); }

}  // namespace GameCommon
