#pragma once

#include <string>

// Protects the stored password with AES-256-GCM. The key is 32 random bytes in a key file of mode 0600,
// created on first use and replaced (after a log line) when it cannot be read or has the wrong size; it is
// never in the code. The protected form is the marker "gcm1:" followed by the
// Base64 text of nonce, ciphertext and tag, so it still travels as a plain string field.
class CGPasswordCipher {
 public:
  explicit CGPasswordCipher(std::string keyPath) : m_keyPath(std::move(keyPath)) {}

  static bool IsProtected(const std::string& stored);

  // The protected form of `clear` (empty stays empty); false when no key could be made or read.
  bool Protect(const std::string& clear, std::string& stored) const;
  // The password of a protected form; false when the key is missing or the text was not made with it.
  bool Reveal(const std::string& stored, std::string& clear) const;

 private:
  // Reads the key; when there is no usable one and `create` is set, makes a new one.
  bool LoadKey(unsigned char* key, bool create) const;
  bool MakeKey(unsigned char* key) const;

  std::string m_keyPath;
};
