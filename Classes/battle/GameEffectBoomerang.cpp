/*
 * Picks one of three constant rows by the parameter and has GameEffectStandard build the effect
 * from it.
 */
#include "battle/GameEffectBoomerang.h"

#include "battle/GameEffectClassInfo.h"
#include "battle/GameEffectStandard.h"

namespace {

constexpr auto S = GameEffectTime::Scaled;
using Picture = GameEffectPicture;
using Info = GameEffectClassInfo;

// clang-format off
const Info kReturnRow{"GameEffectBoomerang", S(0.7f), Picture{Picture::E_SHEET, "skl_bmr_3", 7, 0.1f}, 2, {0, 0}};
// The time matches the animation: 12 times 0.1 is 1.2.
const Info kRightRow{"GameEffectBoomerang", S(1.2f), Picture{Picture::E_SHEET, "skl_bmr_2", 12, 0.1f}, 2, {110, 0}, Info::E_TURN_MIRROR};
const Info kLeftRow{"GameEffectBoomerang", S(1.2f), Picture{Picture::E_SHEET, "skl_bmr_2", 12, 0.1f}, 2, {-110, 0}};
// clang-format on

}  // namespace

GameEffectStandard* GameEffectBoomerang::create(zivo::Node* target, int param) {
  // Parameter -1 takes the return row and 1 the right row; 0 or 5 falls through to the left row.
  const Info* row = param == kReturn ? &kReturnRow : param == kRight ? &kRightRow : &kLeftRow;
  return GameEffectStandard::create(target, row, param);
}
