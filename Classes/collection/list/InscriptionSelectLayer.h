#pragma once

#include "collection/list/CGSelectListLayer.h"

class CGInscriptionScrollView;
class CGListFilter;

// The inscription list and picker (90). Its block names inscription ids: the candidates, the owned count of
// each in m_disabled, the rarity filter (0 all, 1..5 rare) and in m_extra the card whose skills decide which
// inscriptions conflict (dimmed, no tap). Only mode 0 picks: a tap selects the inscription and returns;
// Return keeps the selection as it is. A long press opens the detail once the tutorial is finished.
// Node names: "inscriptionGrid", "returnButton" and the filter's.
class InscriptionSelectLayer : public CGSelectListLayer {
 public:
  static constexpr int kScreenId = 90;
  static constexpr float kGridTop = 705;

  static InscriptionSelectLayer* create();
  bool init() override;
  void onEnter() override;
  void onExit() override;
  void onOK(zivo::Ref*, unsigned) override {}

  void SetFilter(int filter);
  int GetFilter() const { return m_filter; }
  void ShowSort(bool show);
  virtual bool onInscriptionClicked(void* id);
  virtual bool onInscriptionLongClicked(void* id);
  bool onDetailClosed(void* code);
  void RefreshInscription();

  CGInscriptionScrollView* GetGrid() const { return m_grid; }
  CGListFilter* GetFilterControls() const { return m_filterControls; }

 protected:
  explicit InscriptionSelectLayer(int screenId = kScreenId) : CGSelectListLayer(screenId, false) {}
  bool HasOkButton() const override { return false; }

  CGInscriptionScrollView* m_grid = nullptr;
  CGListFilter* m_filterControls = nullptr;
  int m_filter = 0;

 private:
  void RemoveGrid();
};
