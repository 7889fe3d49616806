/*
 * Carries a selection between the screen that asks for it and the list that edits it. setParam has
 * to come first, because taps, Return and OK all work on the caller's block through m_info and are
 * refused without it. A tap edits the selection in the block directly, so OK has only to leave,
 * while Return first puts the saved copy back. The derived lists supply the pop-ups and the
 * redrawing through virtual methods.
 */
#include "collection/list/CGSelectListLayer.h"

#include <algorithm>

#include "common/CGTextFormatter.h"
#include "common/GameCommon.h"
#include "core/player/CardSelectInfo.h"
#include "ui/detail/CGDetailButtons.h"
#include "ui/detail/CGDetailLayer.h"
#include "ui/scene/LoginScene.h"
#include "ui/text/TextString.h"
#include "ui/widget/CGControlButton.h"

CGSelectListLayer::CGSelectListLayer(int screenId, bool keepsSelectionCopy)
    : CGReturnLayer(-1, -1, ""), m_screenId(screenId), m_keepsSelectionCopy(keepsSelectionCopy) {}

void CGSelectListLayer::setParam(void* block) {
  // The copy is cleared even for a null block, so no selection of an earlier visit is left in it.
  if (m_keepsSelectionCopy) m_savedSelection.clear();
  if (block == nullptr) return;
  m_info = static_cast<CardSelectInfo*>(block);
  if (m_keepsSelectionCopy) m_savedSelection = m_info->m_selected;
}

bool CGSelectListLayer::HasInfo(const char* action) const {
  if (m_info != nullptr) return true;
  GameCommon::GameLog("screen %d: %s refused, no parameter block", m_screenId, action);
  return false;
}

void CGSelectListLayer::EnterScreen(int to) {
  if (LoginScene* scene = LoginScene::GetRunning()) scene->EnterLayer(m_screenId, to, nullptr, false);
}

void CGSelectListLayer::onReturn(zivo::Ref*, unsigned) {
  if (!HasInfo("return")) return;
  // The selection is put back before the screen change, since leaving the stage drops m_info.
  if (m_keepsSelectionCopy) m_info->m_selected = m_savedSelection;
  EnterScreen(m_info->m_returnLayer);
}

void CGSelectListLayer::onOK(zivo::Ref*, unsigned) {
  if (!HasInfo("OK")) return;
  EnterScreen(m_info->m_returnLayer);
}

void CGSelectListLayer::onExit() {
  // The pop-up goes while the block is still set; after this the list no longer touches the
  // caller's memory.
  CloseDetail();
  m_info = nullptr;
  CGReturnLayer::onExit();
}

bool CGSelectListLayer::HasOkButton() const {
  return m_info != nullptr && (m_info->m_mode == CardSelectInfo::E_MODE_MULTIPLE ||
                               m_info->m_mode == CardSelectInfo::E_MODE_MULTIPLE_OK);
}

void CGSelectListLayer::ResetOkButton(bool listenTutorial) {
  if (m_okButton != nullptr) m_okButton->removeFromParentAndCleanup(true);
  // The pointer is cleared before the early returns below, so it never refers to the removed
  // button.
  m_okButton = nullptr;
  if (!HasOkButton()) return;
  m_okButton = CGControlButton::CreateWithImages("UI/Common/ConfirmBtn1.png", "UI/Common/ConfirmBtn2.png",
                                                 "UI/Common/ConfirmBtn3.png");
  if (m_okButton == nullptr) return;
  m_okButton->setPosition(kOkX, kOkY);
  m_okButton->setName("okButton");
  m_okButton->addTargetWithActionForControlEvents(this, &CGSelectListLayer::onOK,
                                                  zivo::E_CONTROL_EVENT_TOUCH_UP_INSIDE);
  addChild(m_okButton);
  if (LoginScene* scene = LoginScene::GetRunning(); scene && listenTutorial)
    scene->AddTutorialListener(m_okButton);
}

// Uses m_info unchecked, so callers must have passed HasInfo first, as TapEntry does.
bool CGSelectListLayer::ToggleSelection(long long id, const char* maxKey) {
  std::vector<long long>& selected = m_info->m_selected;
  auto found = std::find(selected.begin(), selected.end(), id);
  if (found != selected.end()) {
    selected.erase(found);
    return true;
  }
  // The limit is tested only for new ids, so a full selection can still be reduced. With a maximum
  // of 5 and five ids held, a sixth is refused, but tapping one of the five removes it.
  if (static_cast<int>(selected.size()) >= m_info->m_maxCount) {
    char text[128];
    CGTextFormatter::FormatTo(text, sizeof text, TextString::GetTextString(maxKey), m_info->m_maxCount);
    if (LoginScene* scene = LoginScene::GetRunning()) scene->MessageBox(0, text);
    return false;
  }
  selected.push_back(id);
  return true;
}

void CGSelectListLayer::OpenDetail(zivo::Node* popup, int zOrder) {
  // The old pop-up goes even when the new one is null, so a failed creation leaves none open.
  CloseDetail();
  if (popup == nullptr) return;
  m_detail = popup;
  addChild(popup, zOrder);
}

void CGSelectListLayer::CloseDetail() {
  if (m_detail != nullptr) m_detail->removeFromParentAndCleanup(true);
  m_detail = nullptr;
}

bool CGSelectListLayer::TapEntry(long long id, void* item, const char* maxKey) {
  if (!HasInfo("a tap") || item == nullptr) return false;
  switch (m_info->m_mode) {
    case CardSelectInfo::E_MODE_SINGLE:
      // The pick replaces the whole selection, and it is stored before the screen change so that
      // the return screen finds it in the block.
      m_info->m_selected = {id};
      EnterScreen(m_info->m_returnLayer);
      return true;
    case CardSelectInfo::E_MODE_LINEUP:
      m_info->m_selected = {id};
      OpenLineupDetail(item);
      return true;
    case CardSelectInfo::E_MODE_MULTIPLE:
    case CardSelectInfo::E_MODE_MULTIPLE_OK:
      ToggleSelection(id, maxKey);
      SelectionChanged();
      return true;
    default:
      return false;
  }
}

bool CGSelectListLayer::AnswerDetail(void* answer) {
  const int code = CGDetailLayer::CodeOf(answer);
  const bool lineup = m_info != nullptr && m_info->m_mode == CardSelectInfo::E_MODE_LINEUP;
  if (lineup && code == CGDetailButtons::E_CLOSE) m_info->m_selected.clear();
  if (lineup && code == CGDetailButtons::E_PUT_ON) {
    // DetailEntryId reads the open pop-up, so the pick has to be taken before CloseDetail removes
    // it.
    m_info->m_selected = {DetailEntryId()};
    EnterScreen(kLineupEditorScreen);
  }
  CloseDetail();
  return true;
}
