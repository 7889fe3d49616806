/*
 * Adapts the root scene to the request client's host interface; it keeps only a reference, so the
 * scene has to outlive the host that was built on it.
 */
#pragma once

#include "core/net/CGWebClientHost.h"

class LoginScene;

// The root scene as the request client's host.
class CGSceneWebHost : public CGWebClientHost {
 public:
  explicit CGSceneWebHost(LoginScene& scene) : m_scene(scene) {}

  void StartWebRequire() override;
  void EndWebRequire() override;
  void onSetPackage() override;
  void UpdateMainBG() override;
  void CheckNewReward() override;
  bool DefaultProcessMessage(PackageMessageReturn* reply) override;
  void ShowRetryBox(CommonCallBack onAnswer) override;
  void ReturnToStart() override;

 private:
  LoginScene& m_scene;
};
