/*
 * Carries the update list between its fields, memory and disk: the path form of Load reads the
 * whole file and hands it to the byte form, and Save encodes into a package whose bytes go to the
 * file.
 */
#include "core/update/CGUpdateFileList.h"

#include <cstring>

#include "common/GameCommon.h"
#include "common/SocketPackage.h"
#include "common/SocketPackageIn.h"
#include "core/config/CGFilePath.h"

bool CGUpdateFileList::SFileInfo::SameDigest(const unsigned char* digest) const {
  return std::memcmp(m_digest, digest, kDigestSize) == 0;
}

bool CGUpdateFileList::Load(const void* bytes, int length) {
  if (!bytes || length <= 0) return false;
  SocketPackageIn in(static_cast<const char*>(bytes), static_cast<unsigned long>(length), 0);
  return parse(&in) != 0;
}

bool CGUpdateFileList::Load(const std::string& path) {
  std::string bytes;
  if (path.empty() || !GameCommon::ReadFileData(path, bytes)) return false;
  // An existing but empty file still fails, because the byte form refuses length 0.
  return Load(bytes.data(), static_cast<int>(bytes.size()));
}

bool CGUpdateFileList::Save(const std::string& path) {
  SocketPackage out;
  create(&out);
  std::vector<char> bytes(out.getBuffer(), out.getBuffer() + out.getLength());
  return CGFilePath::SaveFile(path, &bytes);
}
