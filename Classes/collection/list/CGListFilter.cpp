/*
 * Builds the filter button and its pop-up of rows, and turns a tap on a row into a call of the
 * screen's function. The button toggles the pop-up; a row hides it again and passes on the filter
 * value kept in its tag. Button and row captions come from one method, which looks the text up by
 * filter value. The button caption does not follow a chosen row by itself: the screen has to call
 * ShowCaption.
 */
#include "collection/list/CGListFilter.h"

#include "engine/base/Create.h"
#include "engine/scene/LabelTTF.h"
#include "ui/text/TextString.h"
#include "ui/widget/CGControlButton.h"
#include "ui/widget/InscriptionSprite.h"

CGListFilter* CGListFilter::create(const Layout& layout, std::function<void(int)> chosen) {
  auto* filter = new CGListFilter();
  return zivo::finishCreate(filter, filter->init(layout, std::move(chosen)));
}

bool CGListFilter::init(const Layout& layout, std::function<void(int)> chosen) {
  if (!zivo::Node::init()) return false;
  m_layout = layout;
  m_chosen = std::move(chosen);
  m_sortButton = CGControlButton::CreateWithImages("UI/Common/SortBtn1.png", "UI/Common/SortBtn2.png",
                                                   "UI/Common/SortBtn3.png");
  m_sortPopup = CGControlButton::CreateWithImages("UI/Common/SortBG.png", "UI/Common/SortBG.png");
  if (m_sortButton == nullptr || m_sortPopup == nullptr) return false;
  m_sortButton->setPosition(layout.button);
  m_sortButton->setName("sortButton");
  m_sortButton->addTargetWithActionForControlEvents(this, &CGListFilter::onBtnSortOpen,
                                                    zivo::E_CONTROL_EVENT_TOUCH_UP_INSIDE);
  addChild(m_sortButton, 2);

  // With the anchor at the middle of the top edge, popupTop is where the pop-up hangs from,
  // whatever the height of its picture.
  m_sortPopup->setAnchorPoint(zivo::Vec2(0.5f, 1));
  m_sortPopup->setPosition(layout.popupTop);
  m_sortPopup->setVisible(false);
  m_sortPopup->setTouchPriority(kPopupPriority);
  m_sortPopup->setName("sortPopup");
  addChild(m_sortPopup, 1);
  for (const Row& row : layout.rows) {
    CGControlButton* button = CGControlButton::CreateWithImages(
        "UI/Common/SortBtn4.png", "UI/Common/SortBtn5.png", "UI/Common/SortBtn5.png");
    if (button == nullptr) return false;
    button->setPosition(kRowX, row.y);
    button->setTouchPriority(kRowPriority);
    // The tag is the only link from a row to its filter; onBtnSort reads it back, so it must not
    // be used for anything else.
    button->setTag(row.filter);
    button->setName("sortRow" + std::to_string(row.filter));
    button->addTargetWithActionForControlEvents(this, &CGListFilter::onBtnSort,
                                                zivo::E_CONTROL_EVENT_TOUCH_UP_INSIDE);
    ShowFilterWord(row.filter, button, kCaptionColour, kRowCaptionSize, false);
    m_sortPopup->addChild(button, 1);
    m_sortRows.push_back(button);
  }
  return true;
}

zivo::LabelTTF* CGListFilter::ShowFilterWord(int filter, zivo::Node* node, const zivo::Color3B& colour,
                                             float size, bool shadow) const {
  // The sign is tested before the cast, since a negative value would turn into a huge index. A
  // filter outside the captions gets an empty label: with seven captions, 6 is the last that shows
  // text.
  const bool known = filter >= 0 && static_cast<size_t>(filter) < m_layout.captions.size();
  const std::string text =
      known ? TextString::GetTextString(m_layout.captions[static_cast<size_t>(filter)]) : "";
  zivo::LabelTTF* label =
      shadow ? InscriptionSprite::textAddStroke(text, kFontName, size, colour, kShadowColour, 1)
             : zivo::LabelTTF::create(text, kFontName, size);
  label->setColor(colour);
  const zivo::Size& area = node->getContentSize();
  label->setPosition(area.width / 2, area.height / 2);
  label->setName("caption");
  node->addChild(label);
  return label;
}

void CGListFilter::ShowCaption(int filter) {
  // The old label goes first, otherwise the captions would pile up on the button.
  if (m_sortLabel != nullptr) m_sortLabel->removeFromParentAndCleanup(true);
  m_sortLabel = ShowFilterWord(filter, m_sortButton, kCaptionColour, kButtonCaptionSize, true);
}

void CGListFilter::ShowSort(bool show) { m_sortPopup->setVisible(show); }

bool CGListFilter::IsSortShown() const { return m_sortPopup->isVisible(); }

void CGListFilter::onBtnSortOpen(zivo::Ref*, unsigned) { ShowSort(!IsSortShown()); }

void CGListFilter::onBtnSort(zivo::Ref* sender, unsigned) {
  // Hiding comes before the call, so the pop-up is closed by the time the screen rebuilds its
  // list, and it closes even when no function was given.
  ShowSort(false);
  if (auto* row = dynamic_cast<zivo::Node*>(sender); row && m_chosen) m_chosen(row->getTag());
}
