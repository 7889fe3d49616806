#pragma once

#include "ui/screen/CGReturnLayer.h"

namespace zivo {
class EditBox;
}
class CGControlButton;
class PackageMessageReturn;

// The feedback form (52), behind the system menu: a suggestion box and a contact box sent to the server. A
// suggestion of 11 bytes or fewer is refused here with result code 78; the texts are cut to 540 and 42 bytes.
// Node names for tests: "suggestionBox", "contactBox", "sendButton".
class CGSuggestionLayer : public CGReturnLayer {
 public:
  static constexpr int kScreenId = 52;
  static constexpr size_t kMaxSuggestion = 540;
  static constexpr size_t kMaxContact = 42;
  static constexpr size_t kMinSuggestion = 12;
  static constexpr const char* kFontName = "Thonburi";

  static CGSuggestionLayer* create();
  bool init() override;

  void onClickSend(zivo::Ref* sender, unsigned event);
  bool onWebSendSuggestion(PackageMessageReturn* reply);
  bool onSuccessConfirm(void* answer);

  zivo::EditBox* GetSuggestionBox() const { return m_suggestion; }
  zivo::EditBox* GetContactBox() const { return m_contact; }

 private:
  CGSuggestionLayer() : CGReturnLayer(kScreenId, 48, "UI/Title/jianyiheyijian.png") {}

  zivo::EditBox* m_suggestion = nullptr;
  zivo::EditBox* m_contact = nullptr;
  CGControlButton* m_send = nullptr;
};
