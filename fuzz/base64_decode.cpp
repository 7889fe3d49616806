// Base64 text of a reply body: decoding any text stays within its length; encoding any bytes decodes back.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "common/ZBase64.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // An exact-size copy, so a read past the length is a sanitizer report.
  std::vector<char> text(data, data + size);
  int count = 0;
  std::string decoded = ZBase64::Decode(text.data(), static_cast<int>(size), count);
  if (count != static_cast<int>(decoded.size()) || decoded.size() > size) std::abort();

  std::string encoded = ZBase64::Encode(data, static_cast<int>(size));
  count = 0;
  if (ZBase64::Decode(encoded.data(), static_cast<int>(encoded.size()), count) !=
      std::string(reinterpret_cast<const char*>(data), size)) {
    std::abort();
  }
  return 0;
}
