#pragma once

#include "ui/ccb/CGLayoutAnchors.h"
#include "ui/screen/CGScreenLayer.h"

namespace zivo {
class Node;
}  // namespace zivo
class CGCloudBackdrop;
class CardSprite;
class CGCardDetailLayer;
class PackageMessageReturn;

// Screen 38, the last step of the first run: a story dialog, three starter cards (left, middle, right), the
// detail pop-up of the card opened, the server's grant (900), the card taken forward by the exit layout of
// its side, a closing dialog and the home screen (4).
class ChooseStartCardLayer : public CGScreenLayer, public CGLayoutAnchorHost {
 public:
  static constexpr int kScreenId = 38;
  static constexpr int kMainScreen = 4;
  static constexpr int kIntroDialog = 10001;
  static constexpr int kFirstClosingDialog = 10002;  // 10002 left, 10003 middle, 10004 right
  static constexpr int kCardCount = 3;
  static constexpr const char* kEntryLayout = "ccbPic/ccbPic/eft_crdSlt_in.ccbi";

  // The starter card of a position (1 left, 2 middle, 3 right; anything else is the left one) and back.
  static int GetCardId(int position);
  static int GetCardIndex(int cardId);
  static const char* ExitLayoutOf(int position);

  static ChooseStartCardLayer* create();
  void onEnter() override;
  void onExit() override;
  CGLayoutAnchors& GetLayoutAnchors() override { return m_anchors; }

  bool showChooseCard(void* answer);
  void onCardClicked(zivo::Ref* sender, unsigned event);
  bool onCardDetailCallBack(void* code);
  bool onWebChooseStartCard(PackageMessageReturn* reply);
  void EndAnimationIn();
  void EndAnimationOut();
  void EndYunAnimation();
  bool enterMainLayer(void* answer);

  int GetChosenPosition() const { return m_chosen; }
  CGCardDetailLayer* GetDetail() const { return m_detail; }
  zivo::Node* GetEntryLayout() const { return m_entryLayout; }
  zivo::Node* GetExitLayout() const { return m_exitLayout; }

 private:
  ChooseStartCardLayer() : m_anchors(kCardCount) {}
  void StartAnimationIn();
  void StartAnimationOut();
  // The three starter cards into the anchors; with `touchable` their taps open the pop-up.
  void PlaceCards(bool touchable);
  // Reads a layout with its anchor names and adds it to the screen; null when it cannot be read.
  zivo::Node* AddLayout(const char* path, void (ChooseStartCardLayer::*end)());
  void RemoveLayout(zivo::Node*& layout);

  CGLayoutAnchors m_anchors;
  int m_chosen = 0;
  CGCardDetailLayer* m_detail = nullptr;
  zivo::Node* m_entryLayout = nullptr;
  zivo::Node* m_exitLayout = nullptr;
  CGCloudBackdrop* m_background = nullptr;
};
