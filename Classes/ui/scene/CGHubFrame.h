#pragma once

class PackageMessageReturn;

// What the root scene asks of the game's own hub frame (the frame around the screens of the hub, with the
// player bar and the bottom menu). The hub frame's layer class implements it.
class CGHubFrame {
 public:
  virtual ~CGHubFrame() = default;
  virtual void UpdatePlayerInfo() = 0;
  virtual void onSetPackage() = 0;
  virtual void ShowNormalBG() = 0;
  virtual void ShowMainBG() = 0;
  virtual void ShowCampaignBG() = 0;
  virtual void ShowWorkdayBG() = 0;
  virtual void ShowWeekendBG() = 0;
  virtual void UpdateBuzhenNum() = 0;
  virtual void UpdateZhengzhanNum() = 0;
  virtual void onWebNoticeReturn(PackageMessageReturn* reply) = 0;
};
