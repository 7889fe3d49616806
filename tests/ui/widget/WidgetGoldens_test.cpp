/*
 * Draws cards, rich text and an outlined label and compares the result with stored pictures under
 * render/. Each test sets up its widget, puts it on a Board and passes that to drawScene with the
 * board's own width and height, so the dark background fills the frame. The pictures on the cards
 * are those WidgetTest paints, while the two text tests call useSystemFont() before they create a
 * label.
 */
#include <gtest/gtest.h>

#include "engine/scene/LayerColor.h"
#include "engine/scene/Node.h"
#include "support/GoldenImage.h"
#include "tests/ui/widget/WidgetTest.h"
#include "ui/widget/CLabelRichText.h"
#include "ui/widget/CLabelStrokeTTF.h"
#include "ui/widget/CardSprite.h"

namespace {

class WidgetGoldensTest : public widgettest::WidgetTest {
 protected:
  // A dark board of the frame's size holding `content`.
  static zivo::Node* Board(zivo::Node* content, int width, int height) {
    zivo::LayerColor* board = zivo::LayerColor::create(zivo::Color4B(30, 30, 40, 255), width, height);
    board->addChild(content);
    return board;
  }
};

TEST_F(WidgetGoldensTest, FullCard) {
  CardSprite* card = CardSprite::create(1, 2, 1, true);
  card->setPosition(140, 200);
  EXPECT_TRUE(
      testsupport::matchesGolden(drawScene(Board(card, 280, 400), 280, 400), "render/widget_full_card.png"));
}

TEST_F(WidgetGoldensTest, FieldCardWithMarks) {
  CardSprite* card = CardSprite::create(5, 3, 4, true);
  card->setPosition(140, 200);
  card->setCardSpriteType(CardSprite::E_TYPE_FIELD);
  // The marks are all switched on together, so the golden also fixes how they overlap.
  card->Select(true);
  card->setCardIndeck(true);
  card->setCardLock(true);
  // The second argument carries two things in one integer: the reason, and the number 3 shifted up
  // by 16 bits, which adds 196608.
  card->setCardEnabled(false, CardSprite::E_REASON_OVER_COST | (3 << 16));
  EXPECT_TRUE(testsupport::matchesGolden(drawScene(Board(card, 280, 400), 280, 400),
                                         "render/widget_field_card_marks.png"));
}

TEST_F(WidgetGoldensTest, TurnedCards) {
  zivo::Node* row = zivo::Node::create();
  // The angles cover both directions and one turn past 90.
  const float angles[] = {35, -60, 150};
  for (int i = 0; i < 3; ++i) {
    CardSprite* card = CardSprite::create(1, 1, 1, true);
    card->setScale(0.6f);
    // The centres fall at 100, 260 and 420. A standard picture 240 wide shrinks to 144 at scale
    // 0.6, so steps of 160 keep the cards apart.
    card->setPosition(100 + 160 * i, 150);
    card->SetRotateY(angles[i]);
    row->addChild(card);
  }
  CardSprite* tilted = CardSprite::create(7, 1, 2, true);
  tilted->setScale(0.4f);
  tilted->setPosition(260, 380);
  tilted->SetRotateX(40);
  row->addChild(tilted);
  EXPECT_TRUE(testsupport::matchesGolden(drawScene(Board(row, 520, 480), 520, 480),
                                         "render/widget_turned_cards.png"));
}

TEST_F(WidgetGoldensTest, RichTextBlock) {
  useSystemFont();
  // A colour is nine digits, three for each channel: '255204000' is red 255, green 204, blue 0.
  // The span with size 28 overrides the label's 20 for its own words only.
  CLabelRichText* text = CLabelRichText::create(
      "Win {cg color='255204000'}three battles{/cg} in a row to earn {cg color='000255128' size='28'}Sun "
      "Blade{/cg}"
      " and a chest of {cg color='255051000'}500 gold{/cg}.",
      "Thonburi", 20, zivo::Size(300, 100));
  text->setPosition(10, 0);
  EXPECT_TRUE(
      testsupport::matchesGolden(drawScene(Board(text, 320, 110), 320, 110), "render/widget_rich_text.png"));
}

TEST_F(WidgetGoldensTest, OutlinedLabel) {
  useSystemFont();
  zivo::Node* holder = zivo::Node::create();
  CLabelStrokeTTF* label = CLabelStrokeTTF::create("Victory", "Thonburi", 40);
  label->setPosition(120, 40);
  label->setColor({255, 240, 200});
  // The label needs its parent before createStroke(), because the outline becomes its sibling in
  // that parent. It is placed one step below the label: 2 here gives 1 for the outline, behind the
  // letters.
  holder->addChild(label, 2);
  label->createStroke(3, {200, 60, 0}, 255);
  zivo::RenderTexture* first = label->GetStroke();
  // The second createStroke() replaces this outline. Without the extra reference it could be freed
  // by then, and asking for its parent would read a dead object.
  first->retain();
  label->createStroke(3, {200, 60, 0}, 255);
  EXPECT_EQ(first->getParent(), nullptr) << "the previous outline is taken away";
  first->release();
  EXPECT_EQ(label->GetStroke()->getParent(), holder);
  EXPECT_EQ(label->GetStroke()->getZOrder(), 1);
  EXPECT_TRUE(testsupport::matchesGolden(drawScene(Board(holder, 240, 80), 240, 80),
                                         "render/widget_outlined_label.png"));

  label->GetStroke()->removeFromParent();
  label->setVisible(false);  // the label still holds its outline, so this touches no freed texture
  EXPECT_FALSE(label->GetStroke()->isVisible());
}

}  // namespace
