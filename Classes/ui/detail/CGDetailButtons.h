#pragma once

// The action buttons the detail pop-up variants share: their callback codes and pictures (normal, and
// highlighted and selected).
class CGDetailButtons {
 public:
  enum Code { E_CLOSE = 0, E_CHANGE = 1, E_REMOVE = 2, E_PUT_ON = 3, E_SELECT = 4, E_SET = 4, E_LOCK = 5 };

  static constexpr const char* kChange = "UI/CardDetail/tihuan1.png";
  static constexpr const char* kChangePressed = "UI/CardDetail/tihuan2.png";
  static constexpr const char* kRemove = "UI/CardDetail/xiexia1.png";
  static constexpr const char* kRemovePressed = "UI/CardDetail/xiexia2.png";
  static constexpr const char* kPutOn = "UI/CardDetail/zhuangshang1.png";
  static constexpr const char* kPutOnPressed = "UI/CardDetail/zhuangshang2.png";

  struct Pictures {
    const char* normal;
    const char* pressed;
  };
  // The lock button of an unlocked record, the unlock button of a locked one.
  static Pictures LockPictures(bool locked) {
    return locked ? Pictures{"UI/CardDetail/btn_dLckCrd1.png", "UI/CardDetail/btn_dLckCrd2.png"}
                  : Pictures{"UI/CardDetail/btn_lckCrd1.png", "UI/CardDetail/btn_lckCrd2.png"};
  }
};
