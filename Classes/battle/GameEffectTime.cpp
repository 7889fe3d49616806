/*
 * Turns a presentation duration into seconds, applying the battle speed only to scaled ones.
 */
#include "battle/GameEffectTime.h"

#include "core/player/CGPlayerClientInfoManager.h"

float GameEffectTime::Seconds() const {
  return scaled ? CGPlayerClientInfoManager::Instance()->BattleSpeedTimeAdjust(seconds) : seconds;
}
