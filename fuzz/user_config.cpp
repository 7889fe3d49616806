// "User.Config" as found on the device: any bytes parse cleanly or fail.

#include <cstddef>
#include <cstdint>

#include "common/GameCommon.h"
#include "common/SocketPackage.h"
#include "common/SocketPackageIn.h"
#include "core/config/CGFilePath.h"
#include "core/config/CGUserConfig.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool ready = [] {
    GameCommon::SetLogSink([](const char*) {});
    CGFilePath::s_writablePath = "/nonexistent-fuzz-folder/";  // no key: protected passwords stay unread
    return true;
  }();
  (void)ready;
  static SocketPackageIn in;
  in = SocketPackageIn(reinterpret_cast<const char*>(data), size, 0);
  CGUserConfig config;
  if (config.parse(&in)) {
    // A clean read writes back (the password is dropped without a key) and reads again.
    config.m_password.clear();
    SocketPackage out;
    config.create(&out);
    static SocketPackageIn again;
    again = SocketPackageIn(out.getBuffer(), out.getLength(), 0);
    CGUserConfig reread;
    if (!reread.parse(&again) || reread.m_numbers != config.m_numbers || reread.m_account != config.m_account) {
      __builtin_trap();
    }
  }
  return 0;
}
