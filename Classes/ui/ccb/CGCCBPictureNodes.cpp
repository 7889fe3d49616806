/*
 * Turns a placeholder's picture description into a file name, with pickers that read the number
 * from the player model.
 */
#include "ui/ccb/CGCCBPictureNodes.h"

#include "common/CGTextFormatter.h"
#include "core/player/CGPlayerClientInfoManager.h"

std::string CGCCBPictureFile(const CGCCBPicture& picture) {
  if (picture.number == nullptr) return picture.file;
  const int number = picture.number();
  return number < 0 ? std::string() : CGTextFormatter::Format(picture.file, number);
}

int CGCCBBattleBackgroundNumber() {
  const int number = CGPlayerClientInfoManager::Instance()->m_currentBattleBackGround;
  // Out of range falls back to 1 instead of a negative number, so 0 or 13 still gives a
  // background, where an unlisted cast effect gives none.
  return number >= 1 && number <= 12 ? number : 1;
}

int CGCCBCastEffectNumber() {
  switch (CGPlayerClientInfoManager::Instance()->m_castEffectId) {
    case 500:
      return 2;
    case 501:
      return 3;
    case 502:
      return 4;
    case 504:
      return 5;
    case 505:
      return 6;
    case 506:
      return 7;
    case 507:
      return 8;
    default:
      return -1;
  }
}
