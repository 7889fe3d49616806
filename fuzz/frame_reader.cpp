// A reply frame from the server, then every reader on what it holds; the same bytes also as a raw local file.

#include <cstddef>
#include <cstdint>
#include <string>

#include "common/CGDateTime.h"
#include "common/GameCommon.h"
#include "common/SocketPackageIn.h"

namespace {

// Reads values in an order chosen by the input until one read fails.
void readAll(SocketPackageIn& in, const uint8_t* script, size_t length) {
  for (size_t i = 0; i < length; ++i) {
    bool move = (script[i] & 0x80) == 0;
    bool ok = true;
    switch (script[i] % 12) {
      case 0: { char v; ok = in.readByte(v, move); break; }
      case 1: { bool v; ok = in.readBool(v, move); break; }
      case 2: { short v; ok = in.readShort(v, move); break; }
      case 3: { int v; ok = in.readInt(v, move); break; }
      case 4: { long v; ok = in.readLONG(v, move); break; }
      case 5: { long long v; ok = in.readINT64(v, move); break; }
      case 6: { float v; ok = in.readFloat(v, move); break; }
      case 7: { double v; ok = in.readDouble(v, move); break; }
      case 8: { CGDateTime v; ok = in.readDateTime(v, move); break; }
      case 9: { std::string v; ok = in.readString(v, move); break; }
      case 10: {
        char buffer[16];
        short capacity = static_cast<short>(script[i] % 17);
        ok = in.readString(buffer, capacity, move);
        break;
      }
      case 11: {
        char buffer[64];
        ok = in.read(buffer, script[i] % 65, move);
        break;
      }
    }
    if (!ok) return;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool quiet = (GameCommon::SetLogSink([](const char*) {}), true);
  (void)quiet;
  const char* bytes = reinterpret_cast<const char*>(data);
  static SocketPackageIn frame;
  frame = SocketPackageIn(bytes, size);
  readAll(frame, data, size < 64 ? size : 64);

  static SocketPackageIn raw;
  raw = SocketPackageIn(bytes, size, 0);
  readAll(raw, data, size);
  return 0;
}
