/*
 * Checks a cost against the client's own AP record; equal AP passes, and a shortfall answers false
 * even when no scene is running to show it.
 */
#include "world/story/CGApCheck.h"

#include "core/message/PackageMessageReturn.h"
#include "core/message/ResultCode.h"
#include "core/player/CGPlayerClientInfoManager.h"
#include "ui/scene/LoginScene.h"

bool CGApCheck::Enough(int cost) {
  if (CGPlayerClientInfoManager::Instance()->m_playerInfo.m_baseInfo.m_AP >= cost) return true;
  PackageMessageReturn refusal;
  refusal.m_iReturnCode = ResultCode::E_NOT_ENOUGH_AP;
  if (LoginScene* scene = LoginScene::GetRunning()) scene->DefaultMessageError(&refusal);
  return false;
}
