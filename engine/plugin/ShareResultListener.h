#pragma once

namespace zivo {

enum ShareResultCode { E_SHARE_SUCCESS = 0, E_SHARE_FAIL = 1, E_SHARE_CANCEL = 2, E_SHARE_TIMEOUT = 3 };

// Hears how a share through a social plugin ended.
class ShareResultListener {
 public:
  virtual ~ShareResultListener() = default;
  virtual void onShareResult(ShareResultCode code, const char* message) = 0;
};

}  // namespace zivo
