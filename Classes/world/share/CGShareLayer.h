#pragma once

#include <string>

#include "core/app/CommonCallBack.h"
#include "engine/scene/Layer.h"
#include "ui/scene/CGClosablePopup.h"

namespace zivo {
class Sprite;
}

// The share pop-up over everything: the screenshot just saved, the share reward on offer, and three buttons:
// share to Weibo with a text the player may edit (refused when the word filter would change it), share the
// picture to WeChat moments, or cancel. It takes every touch; closing runs its callback (the root scene then
// removes it). Node names for tests: "sharePanel", "shareTitle", "shareRewardText", "shareRewardIcon",
// "shareRewardValue", "sharePicture", "shareCancel", "shareWeixin", "shareWeibo".
class CGShareLayer : public zivo::Layer, public CGClosablePopup {
 public:
  static constexpr int kTouchPriority = -950;
  static constexpr int kButtonPriority = -951;
  static constexpr const char* kTextKey = "SharedText";
  static constexpr const char* kImageKey = "SharedImagePath";

  // Null when the pop-up cannot be set up (its panel picture is missing).
  static CGShareLayer* create(const std::string& shareText, const std::string& imagePath);

  void SetCallback(CommonCallBack onClose) override { m_closeCallback = std::move(onClose); }

  void registerWithTouchDispatcher() override;
  bool touchBegan(zivo::Touch* touch) override;

  void onCancel(zivo::Ref* sender, unsigned event);
  void onShareSinaWeibo(zivo::Ref* sender, unsigned event);
  void onShareWeixin(zivo::Ref* sender, unsigned event);
  // The answer of the text box: null when it was cancelled.
  bool onSinaWeiboClicked(void* text);

  const std::string& GetShareText() const { return m_shareText; }
  const std::string& GetImagePath() const { return m_imagePath; }
  zivo::Sprite* GetPanel() const { return m_panel; }

 private:
  CGShareLayer(std::string shareText, std::string imagePath)
      : m_shareText(std::move(shareText)), m_imagePath(std::move(imagePath)) {}
  bool InitShareContents();
  void AddRewardLine();
  void Close();

  std::string m_shareText;
  std::string m_imagePath;
  zivo::Sprite* m_panel = nullptr;
  CommonCallBack m_closeCallback;
};
