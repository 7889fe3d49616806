#pragma once

#include "ui/detail/CGDetailLayer.h"

namespace zivo {
class Node;
}
class InscriptionSprite;

// The inscription detail pop-up: the inscription's picture over its background, the note that it is active,
// its skill-name plates and the skill's description (id 0 is an inscription yet to be chosen at random).
// Filled when it enters the stage, emptied when it leaves.
//
// Node names for tests: "background", "inscription", "detail" and in it "validNote", "plate1", "plate2",
// "description".
class CGInscriptionDetailLayer : public CGDetailLayer {
 public:
  static constexpr const char* kFontName = "Thonburi";

  static CGInscriptionDetailLayer* create() { return Make<CGInscriptionDetailLayer>(); }
  bool init() override;

  using CGScreenLayer::setParam;
  virtual void setParam(int id);
  virtual void setParam(int id, CommonCallBack callBack);
  template <class T>
  void setParam(int id, T* target, bool (T::*selector)(void*)) {
    setParam(id, selector ? CommonCallBack(target, selector) : CommonCallBack());
  }
  virtual void initDetail();

  void onEnter() override;
  void onExit() override;

  int GetInscriptionId() const { return m_detailInscriptionId; }
  // The description shown for an id: the random inscription's text for 0, else the skill's (empty without
  // one).
  static std::string Description(int id);

 protected:
  int m_detailInscriptionId = 0;
  InscriptionSprite* m_inscriptionSprite = nullptr;
  zivo::Node* m_detailNode = nullptr;
  zivo::Sprite* m_background = nullptr;
};
