/*
 * Encrypts a password for storage and decrypts it again with a random key kept in its own file.
 * Protect loads or creates the key, seals the text with AES-256-GCM and stores a marker followed
 * by Base64 of nonce, ciphertext and tag. Reveal takes that apart in the same order and fails if
 * the key, the context or any sealed byte differs. Both wipe their copy of the key after use.
 */
#include "core/config/CGPasswordCipher.h"

#include <fcntl.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <vector>

#include "common/AtomicFile.h"
#include "common/GameCommon.h"
#include "common/ZBase64.h"

namespace {

constexpr char kMarker[] = "gcm1:";
// The terminator is left out, so this is 5.
constexpr size_t kMarkerLength = sizeof kMarker - 1;
constexpr int kKeySize = 32;
constexpr int kNonceSize = 12;
constexpr int kTagSize = 16;
// Ties a protected text to its use, so it cannot be moved into another field.
constexpr char kContext[] = "User.Config password";

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

bool readExactly(int fd, unsigned char* out, size_t size) {
  size_t got = 0;
  // read may deliver fewer bytes than asked or be interrupted by a signal, so the loop goes on
  // until the count is reached.
  while (got < size) {
    ssize_t n = ::read(fd, out + got, size - got);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    got += static_cast<size_t>(n);
  }
  unsigned char extra;
  // The file must end here; a longer one is treated as damaged too.
  return ::read(fd, &extra, 1) == 0;
}

// Runs AES-256-GCM over `in`; on decryption `tag` is checked, on encryption it is filled.
bool runGcm(bool encrypt, const unsigned char* key, const unsigned char* nonce, const unsigned char* in, int length,
            unsigned char* out, unsigned char* tag) {
  CipherContext context(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
  int n = 0;
  const unsigned char* aad = reinterpret_cast<const unsigned char*>(kContext);
  // The order matters: cipher, nonce length, key and nonce, context, then data. The context is
  // authenticated but not encrypted, hence the null output.
  if (!context || EVP_CipherInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr, encrypt) != 1 ||
      EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_IVLEN, kNonceSize, nullptr) != 1 ||
      EVP_CipherInit_ex(context.get(), nullptr, nullptr, key, nonce, encrypt) != 1 ||
      EVP_CipherUpdate(context.get(), nullptr, &n, aad, static_cast<int>(sizeof kContext - 1)) != 1 ||
      (length > 0 && EVP_CipherUpdate(context.get(), out, &n, in, length) != 1)) {
    return false;
  }
  // Decryption needs the expected tag before the final call, which does the comparison. Until that
  // succeeds, out holds unverified text that the caller must not use.
  if (!encrypt && EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_TAG, kTagSize, tag) != 1) return false;
  unsigned char rest[16];
  if (EVP_CipherFinal_ex(context.get(), rest, &n) != 1) return false;
  return !encrypt || EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_GET_TAG, kTagSize, tag) == 1;
}

}  // namespace

bool CGPasswordCipher::IsProtected(const std::string& stored) {
  return stored.compare(0, kMarkerLength, kMarker) == 0;
}

bool CGPasswordCipher::LoadKey(unsigned char* key, bool create) const {
  // A symbolic link at this path is refused by O_NOFOLLOW and handled as an unreadable key. A file
  // that does not exist is the normal first use and is not logged.
  int fd = ::open(m_keyPath.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
  if (fd >= 0) {
    bool ok = readExactly(fd, key, kKeySize);
    ::close(fd);
    if (ok) return true;
    GameCommon::GameLog("password key file %s is damaged; a new key is made", m_keyPath.c_str());
  } else if (errno != ENOENT) {
    GameCommon::GameLog("password key file %s cannot be read; a new key is made", m_keyPath.c_str());
  }
  // Without a usable key a stored password cannot be read: it is asked again and protected with a new key.
  return create && MakeKey(key);
}

// Replaces any key already in the file, after which texts sealed with the old one can no longer be
// opened.
bool CGPasswordCipher::MakeKey(unsigned char* key) const {
  if (RAND_bytes(key, kKeySize) != 1) return false;
  // A crash while the key is written leaves the old file or the whole new one, never a short key.
  if (AtomicFile::Write(m_keyPath, key, kKeySize, 0600) != AtomicFile::Result::Written) {
    GameCommon::GameLog("cannot write the password key file %s", m_keyPath.c_str());
    // A key that was not saved could never open its text again, so it is wiped from the caller's
    // buffer.
    OPENSSL_cleanse(key, kKeySize);
    return false;
  }
  return true;
}

bool CGPasswordCipher::Protect(const std::string& clear, std::string& stored) const {
  // An empty password is stored as empty, without marker, so Reveal returns false for it.
  if (clear.empty()) {
    stored.clear();
    return true;
  }
  if (clear.size() > 4096) return false;
  unsigned char key[kKeySize];
  if (!LoadKey(key, true)) return false;
  // One buffer holds all three parts: 8 characters of password need 12 + 8 + 16 = 36 bytes.
  std::vector<unsigned char> sealed(kNonceSize + clear.size() + kTagSize);
  unsigned char* nonce = sealed.data();
  unsigned char* body = nonce + kNonceSize;
  unsigned char* tag = body + clear.size();
  // GCM must not use a nonce twice with the same key, so each call draws a new one; equal
  // passwords therefore give different stored texts.
  bool ok = RAND_bytes(nonce, kNonceSize) == 1 &&
            runGcm(true, key, nonce, reinterpret_cast<const unsigned char*>(clear.data()),
                   static_cast<int>(clear.size()), body, tag);
  OPENSSL_cleanse(key, sizeof key);
  if (!ok) return false;
  stored = kMarker + ZBase64::Encode(sealed.data(), static_cast<int>(sealed.size()));
  return true;
}

bool CGPasswordCipher::Reveal(const std::string& stored, std::string& clear) const {
  if (!IsProtected(stored)) return false;
  int count = 0;
  std::string sealed = ZBase64::Decode(stored.data() + kMarkerLength, static_cast<int>(stored.size() - kMarkerLength), count);
  // Keeps length from going negative; exactly 28 bytes means an empty text, for which runGcm skips
  // the data step.
  if (sealed.size() < static_cast<size_t>(kNonceSize + kTagSize)) return false;
  unsigned char key[kKeySize];
  // No key is created here, since a new one could not open an existing text.
  if (!LoadKey(key, false)) return false;
  const unsigned char* nonce = reinterpret_cast<const unsigned char*>(sealed.data());
  int length = static_cast<int>(sealed.size()) - kNonceSize - kTagSize;
  std::vector<unsigned char> tag(nonce + kNonceSize + length, nonce + sealed.size());
  std::string opened(static_cast<size_t>(length), '\0');
  bool ok = runGcm(false, key, nonce, nonce + kNonceSize, length, reinterpret_cast<unsigned char*>(&opened[0]),
                   tag.data());
  OPENSSL_cleanse(key, sizeof key);
  if (!ok) return false;
  // The result is handed over only after the tag has matched; on any failure clear keeps its old
  // value.
  clear.swap(opened);
  return true;
}
