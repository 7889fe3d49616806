#pragma once

#include "ui/screen/CGScreenLayer.h"

namespace zivo {
class Node;
}  // namespace zivo
class CGCloudBackdrop;

// Screen 51: the opening comic, played once per first run to the starter card choice (38), with the opening
// track; leaving the screen (also before the comic ends) brings back the main theme. The background is
// built on every entry and removed on every exit.
class CGTutorialComicLayer : public CGScreenLayer {
 public:
  static constexpr int kScreenId = 51;
  static constexpr int kStartCardScreen = 38;
  static constexpr int kOpeningTrack = 2;
  static constexpr int kMainTheme = 0;
  static constexpr const char* kLayout = "ccbPic/ccbPic/eft_op_comic.ccbi";

  static CGTutorialComicLayer* create();
  void onEnter() override;
  void onExit() override;
  void EndAnimation();

  zivo::Node* GetComic() const { return m_comic; }

 private:
  CGTutorialComicLayer() = default;
  void RemoveComic();

  CGCloudBackdrop* m_background = nullptr;
  zivo::Node* m_comic = nullptr;
};
