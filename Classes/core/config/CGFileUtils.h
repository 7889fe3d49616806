#pragma once

#include <string>

#include "engine/platform/FileUtils.h"

// The game's file lookup: a file downloaded into the main-version folder of the writable folder is found
// before the packaged one. Reads only the writable folder and the client configuration, which do not change
// after start-up, so the table-loading worker may call it beside the main thread.
class CGFileUtils : public zivo::FileUtils {
 public:
  std::string fullPathForFilename(const std::string& filename) const override;
};
