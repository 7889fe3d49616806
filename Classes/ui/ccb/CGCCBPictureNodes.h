#pragma once

#include <string>

#include "ui/ccb/CGCCBNode.h"

// What a picture placeholder shows: the file (a format of one number when `number` is set), where, and the
// fade rule. `number` picks the number from the game state; below 0 shows nothing.
struct CGCCBPicture {
  const char* file;
  float x;
  float y;
  CGCCBNode::Fade fade;
  int (*number)();
};

// A placeholder that shows one picture as its content child; `Derived::kPicture` says which.
template <class Derived>
class CGCCBPictureNode : public CGCCBNodeFor<Derived> {
 public:
  CGCCBPictureNode() : CGCCBNodeFor<Derived>(Derived::kPicture.fade) {}
  bool init() override {
    if (!CGCCBNode::init()) return false;
    const std::string file = CGCCBPictureFile(Derived::kPicture);
    if (!file.empty()) this->SetPicture(file, zivo::Vec2(Derived::kPicture.x, Derived::kPicture.y));
    return true;
  }
};

// The file a picture placeholder shows now; empty for none.
std::string CGCCBPictureFile(const CGCCBPicture& picture);
// The battle field's background number: m_currentBattleBackGround when 1..12, else 1.
int CGCCBBattleBackgroundNumber();
// The picture number of the cast effect m_castEffectId (500 -> 2 .. 507 -> 8, no 503); -1 for none.
int CGCCBCastEffectNumber();

class CGCCBLoginButtonNode4 : public CGCCBPictureNode<CGCCBLoginButtonNode4> {
 public:
  static constexpr CGCCBPicture kPicture{"UI/StartMenu/StartGameBtn1.png", 0, 0,
                                         CGCCBNode::E_FADE_OWN_AND_CONTENT, nullptr};
};
class CGCCBLevelNew : public CGCCBPictureNode<CGCCBLevelNew> {
 public:
  static constexpr CGCCBPicture kPicture{"UI/LevelMenu/tag_new.png", 2, 2, CGCCBNode::E_FADE_OWN, nullptr};
};
class CGCCBBattlePassed : public CGCCBPictureNode<CGCCBBattlePassed> {
 public:
  static constexpr CGCCBPicture kPicture{"UI/BonusMenu/tag_pas.png", 2, 2, CGCCBNode::E_FADE_OWN, nullptr};
};
class CGCCBBattleUnpass : public CGCCBPictureNode<CGCCBBattleUnpass> {
 public:
  static constexpr CGCCBPicture kPicture{"UI/BonusMenu/tag_unPas.png", 2, 2, CGCCBNode::E_FADE_OWN, nullptr};
};
class CGCCBBattleFailTimeOver : public CGCCBPictureNode<CGCCBBattleFailTimeOver> {
 public:
  static constexpr CGCCBPicture kPicture{"UI/BattleMenu/txt_falCdt1.png", 0, 0, CGCCBNode::E_FADE_CONTENT,
                                         nullptr};
};
class CGCCBBattleFailPlayerDied : public CGCCBPictureNode<CGCCBBattleFailPlayerDied> {
 public:
  static constexpr CGCCBPicture kPicture{"UI/BattleMenu/txt_falCdt2.png", 0, 0, CGCCBNode::E_FADE_CONTENT,
                                         nullptr};
};
class CGCCBBattleEnter : public CGCCBPictureNode<CGCCBBattleEnter> {
 public:
  static constexpr CGCCBPicture kPicture{"UI/BackGround/background%d.jpg", 0, 0,
                                         CGCCBNode::E_FADE_OWN_AND_CONTENT, &CGCCBBattleBackgroundNumber};
};
class CGCCBCastEffectCharacter : public CGCCBPictureNode<CGCCBCastEffectCharacter> {
 public:
  static constexpr CGCCBPicture kPicture{"ccbPic/btlCst/img_btlCstChr%d.png", 0, 0, CGCCBNode::E_FADE_CONTENT,
                                         &CGCCBCastEffectNumber};
};
class CGCCBCastEffectName : public CGCCBPictureNode<CGCCBCastEffectName> {
 public:
  static constexpr CGCCBPicture kPicture{"ccbPic/btlCst/img_btlCstNam%d.png", 0, 0, CGCCBNode::E_FADE_CONTENT,
                                         &CGCCBCastEffectNumber};
};
