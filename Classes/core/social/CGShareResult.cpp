/*
 * Turns a plugin's share result into a message box and, on success, a share time in the player
 * model.
 */
#include "core/social/CGShareResult.h"

#include "common/CGDateTime.h"
#include "core/platform/CGPlatformScreens.h"
#include "core/player/CGPlayerClientInfoManager.h"

void CGShareResult::onShareResult(zivo::ShareResultCode code, const char*) {
  bool shared = code == zivo::E_SHARE_SUCCESS;
  if (CGPlatformScreens* screens = CGPlatformScreens::Get()) screens->ShowTextBox(shared ? "SHARE_SUCCESS" : "SHARE_FAILED");
  if (!shared) return;
  if (CGPlayerClientInfoManager* player = CGPlayerClientInfoManager::GetInstance()) {
    // CGShareReward compares this time with the current day to mark its gift as reached.
    player->m_ShareTime = CGDateTime::getCurrentServerDatetime();
  }
}
