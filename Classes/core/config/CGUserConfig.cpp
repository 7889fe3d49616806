/*
 * Keeps the player's settings as one run of wire fields, with a single template giving the field
 * order for both directions. Save lets create fill a packet and writes its bytes to the file; Load
 * reads the bytes back and hands them to parse. The password goes through the cipher outside that
 * template, which handles just its stored form.
 */
#include "core/config/CGUserConfig.h"

#include "common/GameCommon.h"
#include "common/SocketPackage.h"
#include "common/SocketPackageIn.h"
#include "common/wire/WireReader.h"
#include "common/wire/WireWriter.h"
#include "core/config/CGFilePath.h"
#include "core/config/CGPasswordCipher.h"

namespace {
CGPasswordCipher passwordCipher() {
  return CGPasswordCipher(CGFilePath::s_writablePath + CGUserConfig::kKeyFileName);
}
}  // namespace

// The writer and the reader share this list, so its order is the file format: moving or inserting
// a field would make existing files read wrongly.
template <class Io>
bool CGUserConfig::wireFields(Io& io, std::string& storedPassword, bool& passwordRead) {
  if (!io(m_resourceVersion, m_account, storedPassword)) return false;
  // Set between the two calls, so a file cut short after the password still yields it, while an
  // earlier break leaves m_password as it was.
  passwordRead = true;
  return io(m_deviceId, m_server.m_name, m_server.m_address, m_server.m_status, m_music, m_sound, m_numbers);
}

std::string CGUserConfig::FilePath() { return CGFilePath::s_writablePath + kFileName; }

bool CGUserConfig::Load() {
  std::string bytes;
  if (!GameCommon::ReadFileData(FilePath(), bytes)) return false;
  SocketPackageIn in(bytes.data(), bytes.size(), 0);
  return parse(&in) != 0;
}

bool CGUserConfig::Save() {
  SocketPackage out;
  create(&out);
  std::vector<char> bytes(out.getBuffer(), out.getBuffer() + out.getLength());
  return CGFilePath::SaveFile(FilePath(), &bytes);
}

int CGUserConfig::create(SocketPackage* out) {
  std::string stored;
  if (!passwordCipher().Protect(m_password, stored)) {
    GameCommon::GameLog("User.Config: the password cannot be protected and is not stored");
    // An empty password field is written instead, so the other settings still reach the file.
    stored.clear();
  }
  wire::WireWriter writer(out);
  bool written = false;
  return wireFields(writer, stored, written) ? 1 : 0;
}

int CGUserConfig::parse(SocketPackageIn* in) {
  std::string stored;
  wire::WireReader reader(in);
  bool passwordRead = false;
  bool ok = wireFields(reader, stored, passwordRead);
  // A field that is not in the protected form comes from an older file: it is the clear password.
  if (!passwordRead) {
  } else if (!CGPasswordCipher::IsProtected(stored)) {
    m_password = stored;
  } else if (!passwordCipher().Reveal(stored, m_password)) {
    GameCommon::GameLog("User.Config: the stored password cannot be read");
    m_password.clear();
  }
  return ok ? 1 : 0;
}

void CGUserConfig::GetSound(bool& music, bool& sound) const {
  music = m_music;
  sound = m_sound;
}

void CGUserConfig::SetSound(bool music, bool sound) {
  m_music = music;
  m_sound = sound;
  Save();
}
