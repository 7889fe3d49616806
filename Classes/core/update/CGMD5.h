#pragma once

#include <array>
#include <cstddef>
#include <string>

// MD5 digests (RFC 1321) of whole files, from OpenSSL's libcrypto.
class CGMD5 {
 public:
  using Digest = std::array<unsigned char, 16>;

  static Digest Of(const void* data, size_t size);
  static Digest Of(const std::string& bytes) { return Of(bytes.data(), bytes.size()); }
  // Lower-case hexadecimal, 32 characters.
  static std::string ToHex(const Digest& digest);
};
