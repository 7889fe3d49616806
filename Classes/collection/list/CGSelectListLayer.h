#pragma once

#include <vector>

#include "engine/base/Vec2.h"
#include "ui/screen/CGReturnLayer.h"

class CardSelectInfo;
class CGControlButton;

// The part the card, strategy and inscription lists share: the parameter block they serve (the caller owns
// it; the list only points to it from setParam to its stage leave), the copy of the selection taken when the
// block was handed over, Return and OK, the OK button, the multiple toggle and the one open detail pop-up.
// Every screen change leaves from the list's own screen id.
//
// A list entered without a block refuses it: it logs, builds nothing and its buttons do nothing.
class CGSelectListLayer : public CGReturnLayer {
 public:
  static constexpr float kOkX = 588;
  static constexpr float kOkY = 211;
  static constexpr int kDetailZOrder = 30;
  static constexpr int kLineupEditorScreen = 21;

  void setParam(void* block) override;
  // Return: the selection as it was when the block was handed over (lists that keep a copy), then the
  // block's return screen. OK: the return screen, keeping the changes.
  void onReturn(zivo::Ref* sender, unsigned event) override;
  virtual void onOK(zivo::Ref* sender, unsigned event);
  void onExit() override;

  int GetScreenId() const { return m_screenId; }
  CardSelectInfo* GetInfo() const { return m_info; }
  const std::vector<long long>& GetSavedSelection() const { return m_savedSelection; }
  CGControlButton* GetOkButton() const { return m_okButton; }
  zivo::Node* GetDetail() const { return m_detail; }

 protected:
  CGSelectListLayer(int screenId, bool keepsSelectionCopy);

  // True when a block is served; logs the refusal otherwise.
  bool HasInfo(const char* action) const;
  void EnterScreen(int to);
  // Whether this list offers OK for its block: modes 1 and 3 (mode 1 needs it to hand a selection back).
  virtual bool HasOkButton() const;
  // Drops the OK button, then adds it when the block asks for one.
  void ResetOkButton(bool listenTutorial);
  // The multiple toggle of modes 1 and 3: a selected id is removed; a new one is added unless the selection
  // holds the maximum already, which shows the box of `maxKey` (formatted with the maximum) and answers
  // false.
  bool ToggleSelection(long long id, const char* maxKey);
  // Closes the open detail pop-up, if any, and shows `popup` in its place.
  void OpenDetail(zivo::Node* popup, int zOrder);
  void CloseDetail();

  // A tap on entry `id` (its record `item`) by the block's mode: 0 picks it and enters the return screen,
  // 2 picks it and opens the lineup pop-up (OpenLineupDetail), 1 and 3 toggle it (ToggleSelection with
  // `maxKey`), then SelectionChanged. False for a refused tap.
  bool TapEntry(long long id, void* item, const char* maxKey);
  // The answer of a detail pop-up: in mode 2 its close empties the pick and its put-on picks the pop-up's
  // entry (DetailEntryId) and enters the lineup editor; the pop-up goes in any case.
  bool AnswerDetail(void* answer);
  virtual void OpenLineupDetail(void*) {}
  virtual long long DetailEntryId() const { return 0; }
  virtual void SelectionChanged() {}

  CardSelectInfo* m_info = nullptr;
  std::vector<long long> m_savedSelection;
  CGControlButton* m_okButton = nullptr;
  zivo::Node* m_detail = nullptr;

 private:
  int m_screenId;
  bool m_keepsSelectionCopy;
};
