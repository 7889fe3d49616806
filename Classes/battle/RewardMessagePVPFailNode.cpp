/*
 * Builds a fixed result panel in one pass: backdrop, title, one text line and a box with a picture
 * in it. No timer or animation is started here.
 */
#include "battle/RewardMessagePVPFailNode.h"

#include <cstdlib>

#include "engine/base/Create.h"
#include "engine/scene/Sprite.h"

RewardMessagePVPFailNode* RewardMessagePVPFailNode::create() {
  auto* node = new RewardMessagePVPFailNode();
  return zivo::finishCreate(node, node->init());
}

bool RewardMessagePVPFailNode::init() {
  if (!zivo::Node::init()) return false;
  AddPicture("UI/BonusMenu/ResultBak.png", zivo::Vec2(0, 0));
  AddPicture("UI/BonusMenu/BattleFailed.png", zivo::Vec2(0, 140));
  AddLabel(TextString::GetTextString("PVP_COMBO_CLEAR"), 30, kDarkLabel, zivo::Vec2(0, 30));
  // The picture is placed relative to the box, so it is left out when the box could not be made.
  // The lowest bit of lrand48 picks one of two.
  if (zivo::Sprite* box = AddPicture("UI/BonusMenu/img_cdtBg.png", zivo::Vec2(0, -70)))
    AddPicture((lrand48() & 1) ? "UI/BonusMenu/tip_fld2.png" : "UI/BonusMenu/tip_fld.png",
               zivo::Vec2(201, 26), box);
  return true;
}
