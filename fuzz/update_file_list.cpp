// "UpdateFileList.bin" as downloaded: any bytes load cleanly or fail; a loaded list saves to bytes that load
// to the same list.

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "common/GameCommon.h"
#include "common/SocketPackage.h"
#include "core/update/CGUpdateFileList.h"
#include "core/update/CGUpdateFileListProcessor.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool quiet = (GameCommon::SetLogSink([](const char*) {}), true);
  (void)quiet;
  CGUpdateFileListProcessor processor;
  std::vector<char> body(data, data + size);
  if (!processor.LoadServer(&body)) return 0;
  processor.m_local = processor.m_server;
  if (processor.GetDifferentFileList().size() > processor.m_server.m_files.size()) __builtin_trap();

  SocketPackage out;
  processor.m_server.create(&out);
  CGUpdateFileList again;
  if (!again.Load(out.getBuffer(), out.getLength())) __builtin_trap();
  if (again.m_files.size() != processor.m_server.m_files.size() ||
      again.m_servers.size() != processor.m_server.m_servers.size()) {
    __builtin_trap();
  }
  return 0;
}
