#pragma once

#include <string>

#include "core/app/CommonCallBack.h"

// One queued message box.
struct MessageBoxInfo {
  enum Type { E_NOTICE = 0, E_YES_NO = 1, E_TEXT_INPUT = 2, E_EDIT_BOX = 3 };

  int m_type = E_NOTICE;
  // Empty: the default title (the text of "MESSAGEBOX_TIP_WORD").
  std::string m_title;
  // The message (types 0 and 1) or the placeholder and start text (types 2 and 3).
  std::string m_text;
  // The answer's target and handler; holds the target alive while the box waits.
  CommonCallBack m_callback;
  // A script function reference (0: none); used when there is no callback.
  int m_scriptHandler = 0;
};
