#pragma once

#include "engine/control/ScrollView.h"

// A scroll view that only keeps two script handler references (tap and long press; -1 none) and does nothing
// else: it lays nothing out, makes no widgets and calls neither handler. No screen creates it.
class InscriptionScrollView : public zivo::ScrollView {
 public:
  static InscriptionScrollView* create();
  ~InscriptionScrollView() override;

  // Releases each stored reference that is 0 or above, then keeps the new ones.
  void setLuaCallBack(int tapHandler, int longPressHandler);
  int GetTapHandler() const { return m_tapHandler; }
  int GetLongPressHandler() const { return m_longPressHandler; }

  void Refresh() {}
  void CheckInscriptionSprite() {}
  void onEnter() override {}
  void onExit() override {}
  void registerWithTouchDispatcher() override {}

 private:
  InscriptionScrollView() = default;
  static void Release(int& handler);

  int m_tapHandler = -1;
  int m_longPressHandler = -1;
};
