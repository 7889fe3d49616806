/*
 * Holds two script handler references and gives each back to the script bridge when it is replaced
 * or the view is destroyed.
 */
#include "collection/list/InscriptionScrollView.h"

#include "core/app/CGScriptBridge.h"
#include "engine/base/Create.h"

InscriptionScrollView* InscriptionScrollView::create() {
  auto* view = new InscriptionScrollView();
  return zivo::finishCreate(view, view->initWithViewSize(zivo::Size(), nullptr));
}

InscriptionScrollView::~InscriptionScrollView() {
  Release(m_tapHandler);
  Release(m_longPressHandler);
}

// 0 counts as a held reference; resetting to -1 keeps a later call from releasing the same one
// twice.
void InscriptionScrollView::Release(int& handler) {
  if (handler >= 0) {
    if (CGScriptBridge* bridge = CGScriptBridge::Get()) bridge->ReleaseHandler(handler);
  }
  handler = -1;
}

void InscriptionScrollView::setLuaCallBack(int tapHandler, int longPressHandler) {
  Release(m_tapHandler);
  Release(m_longPressHandler);
  m_tapHandler = tapHandler;
  m_longPressHandler = longPressHandler;
}
