/*
 * Hashes a block of memory with one libcrypto call and spells a digest as text, high half of each
 * byte first: 0x3A gives "3a".
 */
#include "core/update/CGMD5.h"

#include <openssl/evp.h>

CGMD5::Digest CGMD5::Of(const void* data, size_t size) {
  Digest digest{};
  unsigned int length = 0;
  EVP_Digest(data, size, digest.data(), &length, EVP_md5(), nullptr);
  return digest;
}

std::string CGMD5::ToHex(const Digest& digest) {
  static const char kHex[] = "0123456789abcdef";
  std::string text;
  for (unsigned char byte : digest) {
    text += kHex[byte >> 4];
    text += kHex[byte & 15];
  }
  return text;
}
