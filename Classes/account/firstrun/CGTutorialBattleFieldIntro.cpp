/*
 * Lays out a fixed overlay from two tables: init first adds a stretched board for each entry of
 * kBoards, then a centred label for each entry of kCaptions. The two tables are not linked by
 * index; a caption sits on its board only because their coordinates agree, so moving a board means
 * moving its caption too.
 */
#include "account/firstrun/CGTutorialBattleFieldIntro.h"

#include "engine/base/Create.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Scale9Sprite.h"
#include "ui/text/TextString.h"

namespace {

// The x and y are the lower left corner, matching the (0, 0) anchor set in init.
struct Board {
  float x, y, width, height;
};
// Here x and y are the label's centre, and size is the font size. The board {530, 80, 100, 100}
// has its centre at 530 + 50 = 580 and 80 + 50 = 130, where BATTLE_INTRO_DIE_AREA is placed.
struct Caption {
  const char* key;
  float x, y, size;
};

constexpr Board kBoards[] = {{0, 300, 640, 200}, {60, 186, 530, 100}, {530, 80, 100, 100}, {0, 80, 300, 100}};
constexpr Caption kCaptions[] = {{"BATTLE_INTRO_FIGHT_AREA", 320, 400, 38},
                                 {"BATTLE_INTRO_PREPARE_AREA", 320, 236, 38},
                                 {"BATTLE_INTRO_DIE_AREA", 580, 130, 30},
                                 {"BATTLE_INTRO_HP_AREA", 150, 130, 30},
                                 {"BATTLE_INTRO_CLICK", 320, 650, 34}};
const zivo::Color3B kCaptionColour(224, 208, 82);

}  // namespace

CGTutorialBattleFieldIntro* CGTutorialBattleFieldIntro::create() {
  auto* intro = new CGTutorialBattleFieldIntro();
  return zivo::finishCreate(intro, intro->init());
}

bool CGTutorialBattleFieldIntro::init() {
  if (!zivo::Sprite::init()) return false;
  for (const Board& board : kBoards) {
    zivo::Scale9Sprite* picture = zivo::Scale9Sprite::create(
        "UI/Common/board.png", zivo::Rect(0, 0, 106, 106), zivo::Rect(10, 10, 10, 10));
    // One missing board or label fails the whole init, so a partly labelled overlay is never
    // reported as ready.
    if (!picture) return false;
    picture->setPreferredSize(zivo::Size(board.width, board.height));
    picture->setAnchorPoint(zivo::Vec2(0, 0));
    picture->setPosition(board.x, board.y);
    addChild(picture);
  }
  for (const Caption& caption : kCaptions) {
    zivo::LabelTTF* label =
        zivo::LabelTTF::create(TextString::GetTextString(caption.key), "Thonburi", caption.size);
    if (!label) return false;
    label->setName(caption.key);
    label->setColor(kCaptionColour);
    label->setAnchorPoint(zivo::Vec2(0.5f, 0.5f));
    label->setPosition(caption.x, caption.y);
    addChild(label);
  }
  return true;
}
