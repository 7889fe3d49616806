#pragma once

#include <memory>
#include <string>

#include "core/app/CommonCallBack.h"
#include "core/app/Zivo2dPtr.h"
#include "engine/scene/Scene.h"
#include "ui/messagebox/CGMessageBoxQueue.h"
#include "ui/scene/CGScreenTable.h"

namespace zivo {
class Control;
class Layer;
class Sprite;
}  // namespace zivo
class CGDefaultErrorDisplay;
class CGSceneWebHost;
class CGScreenLayer;
class PackageMessageReturn;
class WebRequireLayer;
class MessageBoxLayer;
class MyKeypadDelegate;
class SystemMessageBoxLayer;

// The one scene of the whole run. It hosts every screen by its id (0..91): a screen is created on first use,
// kept in the cache, attached while it is the current screen. EnterLayer is the only way to change screens;
// the change runs in the per-frame update in four states (0 idle, 1 the old screen animates out, 2 swap,
// 3 the new screen animates in), and a request made during a change waits in one pending slot (the last
// request wins). The swap also attaches or detaches the hub frame and the start background. The scene owns
// the message-box queue and the system box. Before a built-in answer it asks the installed script bridge
// (CGScriptBridge): "GetLayer", "ReleaseLayer", "IsMainBGLayer", "IsNeedDestroyLayer", "createMainBGLayer"
// and the hub-frame hooks.
class LoginScene : public zivo::Scene {
 public:
  enum SwitchState { E_IDLE = 0, E_ANIMATE_OUT = 1, E_SWAP = 2, E_ANIMATE_IN = 3 };
  static constexpr int kStartScreen = 0;
  static constexpr int kBattleScreen = 2;
  static constexpr int kLineupEditorScreen = 21;
  static constexpr int kSystemMaskZOrder = 100;
  static constexpr int kSystemBoxZOrder = 200;
  static constexpr float kClearCacheInterval = 5;
  static constexpr double kUnusedTextureSeconds = 60;

  static LoginScene* create();
  // The director's running scene when it is the root scene, else null.
  static LoginScene* GetRunning();
  ~LoginScene() override;
  bool init() override;

  // Screens.
  void EnterLayer(int from, int to, void* param, bool destroy);
  CGScreenLayer* GetLayer(int id);
  void ClearLayer(int id);
  void ClearCache();
  void CheckDestroy();
  bool IsMainBGUI(int id);
  bool IsTopMenuMainBG(int id) const;
  bool IsStartBGUI(int id) const;
  bool IsNeedDestroy(int id);
  bool CheckEditPlayerDeckLayer(int from, int to);
  void SetIsEditDeck(bool editing) { m_isEditDeck = editing; }
  bool IsEditDeck() const { return m_isEditDeck; }

  // Hub frame and start background.
  zivo::Layer* GetMainBG();
  void ExchangeMainBGLayer(int from, int to);
  void UpdateMainBG();
  void onSetPackage();
  void ShowBG(int type);
  void UpdateNum(int value);
  zivo::Layer* GetStartBGLayer() const { return m_pStartBGLayer; }
  void StartBGLayerAnimation();
  void EndBGLayerAnimation();
  bool IsBGLayerAnimation1End();

  // Message boxes: queued, shown one after the other from the next frame on.
  template <class T>
  void MessageBox(int type, const std::string& text, T* target, bool (T::*handler)(void*),
                  std::string title = "") {
    MessageBox(type, text, CommonCallBack(target, handler), std::move(title));
  }
  void MessageBox(int type, const std::string& text, CommonCallBack answer = {}, std::string title = "");
  void MessageBox_lua(int type, const std::string& text, int scriptHandler, std::string title = "");
  bool MessageBoxClicked(void* answer);
  // The exit question, at once and above everything; a second request while one is open is ignored.
  // The answer and the title are taken and not used.
  void SystemMessageBox(int type, const std::string& text, const CommonCallBack& answer = {},
                        const std::string& title = "");
  bool onSystemMessageBoxClicked(void* answer);
  void endGame();

  // The network wait overlay of the request client, attached at its own z-order and detached without
  // clean-up.
  void StartWebRequire();
  void EndWebRequire();
  WebRequireLayer* GetWebRequireLayer() const { return m_pWebRequireLayer; }
  // The default error display (CGDefaultErrorDisplay): a box for the reply's result code, and the tutorial
  // overlay hidden after it.
  void DefaultMessageError(PackageMessageReturn* reply);
  bool DefaultProcessMessage(PackageMessageReturn* reply);
  // The reward check after a handled reply and the tutorial overlay's hiding come with the reward rules and
  // the tutorial overlay; until then they do nothing.
  void CheckNewReward() {}
  void CloseTutorial() {}
  // The tutorial listener, the screenshot and the share pop-up come with the root scene services; until then
  // they do nothing.
  void AddTutorialListener(zivo::Control*) {}
  bool SaveScreen(const char*) { return false; }
  void ShowShareLayer(const std::string&, const std::string&) {}

  // Per frame: the switch machine, then the message-box machine.
  void exec(float delta);
  void execClearCache(float delta);
  void onEnter() override;
  void onExit() override;
  // An empty hook of the platform SDK's start.
  virtual void initOpSdk() {}

  int GetCurrentLayer() const { return m_currentLayer; }
  int GetNextLayer() const { return m_nextLayer; }
  int GetPendingLayer() const { return m_pendingLayer; }
  int GetSwitchState() const { return m_switchState; }
  double GetElapsedTime() const { return m_elapsedTime; }
  int GetLastErrorCode() const { return m_lastErrorCode; }
  void SetLastErrorCode(int code) { m_lastErrorCode = code; }
  CGMessageBoxQueue& GetMessageBoxes() { return m_messageBoxes; }
  MessageBoxLayer* GetMessageBoxLayer() const { return m_pMessageBoxLayer; }
  SystemMessageBoxLayer* GetSystemMessageBoxLayer() const { return m_pSystemMessageBoxLayer; }

 private:
  LoginScene();
  void Promote();
  void RunSwitchMachine(float delta);
  void Swap();
  // The script's answer for `global` with `id`, when a bridge is installed and answers.
  bool AskScript(const char* global, int id, bool& answer);
  bool IsOwnMainBG(zivo::Layer* frame) const;

  Zivo2dPtr<CGScreenLayer> m_screens[CGScreenTable::kCount];
  Zivo2dPtr<zivo::Layer> m_pMainBGLayer;
  Zivo2dPtr<zivo::Layer> m_pStartBGLayer;
  Zivo2dPtr<MessageBoxLayer> m_pMessageBoxLayer;
  Zivo2dPtr<SystemMessageBoxLayer> m_pSystemMessageBoxLayer;
  Zivo2dPtr<MyKeypadDelegate> m_pKeypadDelegate;
  Zivo2dPtr<WebRequireLayer> m_pWebRequireLayer;
  Zivo2dPtr<CGDefaultErrorDisplay> m_pDefaultErrorDisplay;
  std::unique_ptr<CGSceneWebHost> m_webHost;
  zivo::Sprite* m_pSystemMask = nullptr;

  int m_currentLayer = -1;
  int m_nextLayer = -1;
  int m_pendingLayer = -1;
  bool m_destroyOldLayer = false;
  bool m_pendingDestroyOldLayer = false;
  int m_switchState = E_IDLE;
  int m_lastErrorCode = 0;
  bool m_isEditDeck = false;
  double m_elapsedTime = 0;
  CGMessageBoxQueue m_messageBoxes;
};
