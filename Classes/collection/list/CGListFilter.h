#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Color3B.h"
#include "engine/base/Vec2.h"
#include "engine/scene/Node.h"

namespace zivo {
class LabelTTF;
}
class CGControlButton;

// The filter controls of the card and inscription lists: the filter button showing the current filter's
// caption, and the pop-up of one row a filter that opens under it. Choosing a row hides the pop-up and hands
// the row's filter to the screen. The controls sit in this node, which the screen adds above its grid.
// Node names: "sortButton", "sortPopup", "sortRow<filter>".
class CGListFilter : public zivo::Node {
 public:
  struct Row {
    float y;
    int filter;
  };
  struct Layout {
    zivo::Vec2 button;
    zivo::Vec2 popupTop;                // the pop-up hangs from this point
    std::vector<Row> rows;              // top to bottom
    std::vector<const char*> captions;  // text keys by filter value
  };
  static constexpr float kRowX = 128;
  static constexpr int kPopupPriority = -5;
  static constexpr int kRowPriority = -6;
  static constexpr const char* kFontName = "Thonburi";
  static constexpr zivo::Color3B kCaptionColour = {240, 235, 216};
  static constexpr zivo::Color3B kShadowColour = {51, 0, 0};
  static constexpr float kButtonCaptionSize = 32;
  static constexpr float kRowCaptionSize = 28;

  static CGListFilter* create(const Layout& layout, std::function<void(int)> chosen);

  // The caption of filter f centred on `node`, in the colour and size; with the shadow outlined in
  // (51, 0, 0). Added to the node and returned.
  zivo::LabelTTF* ShowFilterWord(int filter, zivo::Node* node, const zivo::Color3B& colour, float size,
                                 bool shadow) const;
  // The filter button's caption becomes filter f's.
  void ShowCaption(int filter);
  void ShowSort(bool show);
  bool IsSortShown() const;

  void onBtnSortOpen(zivo::Ref* sender, unsigned event);
  void onBtnSort(zivo::Ref* sender, unsigned event);

  CGControlButton* GetSortButton() const { return m_sortButton; }
  CGControlButton* GetSortPopup() const { return m_sortPopup; }
  zivo::LabelTTF* GetSortLabel() const { return m_sortLabel; }
  const std::vector<CGControlButton*>& GetSortRows() const { return m_sortRows; }

 private:
  CGListFilter() = default;
  bool init(const Layout& layout, std::function<void(int)> chosen);

  Layout m_layout;
  std::function<void(int)> m_chosen;
  CGControlButton* m_sortButton = nullptr;
  CGControlButton* m_sortPopup = nullptr;
  zivo::LabelTTF* m_sortLabel = nullptr;
  std::vector<CGControlButton*> m_sortRows;
};
