/*
 * Looks up a result code's text key in an array of stringized enumerator names, using the code as
 * the index.
 */
#include "core/message/ResultCode.h"

namespace ResultCode {

const char* Key(int code) {
  static const char* const keys[kCount] = {
#define GAME_RESULT_CODE_KEY(name, value) #name,
      GAME_RESULT_CODES(GAME_RESULT_CODE_KEY)
#undef GAME_RESULT_CODE_KEY
  };
  return code >= 0 && code < kCount ? keys[code] : nullptr;
}

}  // namespace ResultCode
