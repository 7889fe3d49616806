// The desktop host's input script: any file the host is pointed at is read and its events looked up.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "InputScript.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::string path =
      (std::filesystem::temp_directory_path() / "fuzz_host_input_script.txt").string();
  std::ofstream(path, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  InputScript script;
  if (script.load(path)) {
    for (int frame : {0, 1, 60}) script.eventsAt(frame);
  }
  return 0;
}
