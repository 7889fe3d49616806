#pragma once

#include <deque>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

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
class CGGeneralRewardsReturn;
class CGPlayerInfo;
class CGRewardPopupLayer;
class DialogLayer;
class TutorialLayer;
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
// the message-box queue and the system box, the overlays above the screens (story dialog, tutorial, battle
// result pop-ups, new-content pop-up, profile and share pop-ups) and the services that any screen reaches
// through it: the new-content checks, the purchase poll, the bag check, the background notice request, the
// back key and the end of the game. Before a built-in answer it asks the installed script bridge
// (CGScriptBridge): "GetLayer", "ReleaseLayer", "IsMainBGLayer", "IsNeedDestroyLayer", "createMainBGLayer"
// and the hub-frame hooks.
class LoginScene : public zivo::Scene {
 public:
  enum SwitchState { E_IDLE = 0, E_ANIMATE_OUT = 1, E_SWAP = 2, E_ANIMATE_IN = 3 };
  static constexpr int kStartScreen = 0;
  static constexpr int kBattleScreen = 2;
  static constexpr int kLineupEditorScreen = 21;
  static constexpr int kTutorialZOrder = 80;
  static constexpr int kDialogZOrder = 90;
  static constexpr int kRewardMessageZOrder = 91;
  static constexpr int kShareZOrder = 100;
  static constexpr int kSystemMaskZOrder = 100;
  static constexpr int kSystemBoxZOrder = 200;
  static constexpr int kRewardPopupZOrder = 2000;
  static constexpr float kClearCacheInterval = 5;
  static constexpr double kUnusedTextureSeconds = 60;
  static constexpr float kCheckPayInterval = 10;
  static constexpr int kCheckPayRounds = 6;
  static constexpr const char* kTutorialFile = "TutorialInfo.xml";

  static LoginScene* create();
  // The director's running scene when it is the root scene, else null.
  static LoginScene* GetRunning();
  // A notice box with the text of `textKey` on the running scene, if there is one.
  static void ShowNotice(const char* textKey);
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
  // Answers of the AP and PP recovery offers: Yes sends the recovery; always true.
  bool onRecoverAPConfirm(void* answer);
  bool onRecoverPPConfirm(void* answer);

  // New content: what became reachable is announced in the new-content pop-up, each entry once. Campaigns
  // and battle fields in `after` but not in `before` (in ascending order) join the player model's new sets
  // and raise their counts, and the hub frame's campaign badge is refreshed; lineup slots oldCount + 1 ..
  // newCount and reached rewards are announced only once (the announced slots in memory, the announced
  // rewards in "User.Config").
  void CheckNewCampaign(const std::set<int>& before, const std::set<int>& after);
  void CheckNewBattleField(const std::set<int>& before, const std::set<int>& after);
  void CheckNewDeck(int oldCount, int newCount);
  void CheckNewReward();
  // The one new-content pop-up, created on first use; shown at z-order 2000 while it plays.
  CGRewardPopupLayer* GetRewardPopupLayer();
  void ShowRewardPopupLayer();
  void HideRewardPopupLayer();

  // Purchase poll: after a payment order is accepted, a purchase check every 10 s for at most 6 rounds;
  // the first reply ends it. checkPayedMoney checks at once when money is paid but not credited.
  void readyToCheckPay();
  void checkPayedMoney();
  void execCheckPay(float delta);
  bool onWebCheckPayedMoney(PackageMessageReturn* reply);
  int GetCheckPayCount() const { return m_checkPayCount; }

  // True when the requested bags have room (a bag at its capacity still has room); otherwise queues the
  // full-bag notice, answered by `answer`, and answers false.
  template <class T>
  bool CheckIsBagFull(bool cards, bool strategies, T* target, bool (T::*handler)(void*)) {
    return CheckIsBagFull(cards, strategies, CommonCallBack(target, handler));
  }
  bool CheckIsBagFull(bool cards, bool strategies, CommonCallBack answer = {});

  // The notice ticker's background request; a successful reply goes to the game's own hub frame.
  void CheckNotice();
  bool onWebGetNotice(PackageMessageReturn* reply);

  // The story dialog of that id at z-order 90; `done` runs when it ends. An id missing from the table is
  // logged and shows nothing (`done` is dropped). A dialog asked for while one shows follows it.
  template <class T>
  void ShowDialog(int dialogId, T* target, bool (T::*handler)(void*)) {
    ShowDialog(dialogId, CommonCallBack(target, handler));
  }
  void ShowDialog(int dialogId, CommonCallBack done = {});
  bool DialogLayerFinish(void* argument);
  DialogLayer* GetDialogLayer() const { return m_pDialogLayer; }

  // The battle result pop-ups of what a reply granted, at z-order 91 while they play; they run `done` when
  // the last has gone. A level rise past the speed-open level first turns the battle speed to 2.
  template <class T>
  void ShowRewardMessage(const CGPlayerInfo& before, const CGPlayerInfo& after,
                         const CGGeneralRewardsReturn& rewards, int kind, T* target,
                         bool (T::*handler)(void*)) {
    ShowRewardMessage(before, after, rewards, kind, CommonCallBack(target, handler));
  }
  void ShowRewardMessage(const CGPlayerInfo& before, const CGPlayerInfo& after,
                         const CGGeneralRewardsReturn& rewards, int kind, CommonCallBack done = {});
  zivo::Layer* GetRewardMessageLayer() const { return m_pRewardMessageLayer; }

  // The tutorial overlay (z-order 80) at the player's stage of "TutorialInfo.xml".
  void ShowTutorial();
  void CloseTutorial();
  void ShowTutorialBattleIntro();
  template <class T>
  void SetTutorialLayerCallback(T* target, bool (T::*handler)(void*)) {
    SetTutorialLayerCallback(CommonCallBack(target, handler));
  }
  void SetTutorialLayerCallback(CommonCallBack done);
  // The control's click advances the tutorial while one runs (bound once).
  void AddTutorialListener(zivo::Control* control);
  void OnNextStepTutorial(zivo::Ref* sender, unsigned event);
  TutorialLayer* GetTutorialLayer() const { return m_pTutorialLayer; }

  // The profile and share pop-ups: a new one replaces an open one; each is removed when it closes.
  void ShowPlayerInfo();
  bool onPlayerInfoClose(void* argument);
  void ShowShareLayer(const std::string& text, const std::string& imagePath);
  bool onShareLayerClose(void* argument);
  zivo::Layer* GetPlayerInfoLayer() const { return m_pPlayerInfoLayer; }
  zivo::Layer* GetShareLayer() const { return m_pShareLayer; }

  // Draws the scene at its design size into a JPEG or PNG file of the writable folder; false when the file
  // cannot be written.
  bool SaveScreen(const char* fileName);
  void ShowFloatButton(float x, float y, bool show);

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
  void ShowNewContent(const std::vector<std::pair<int, int>>& entries);
  // Announces the ids of `after` missing from `before` as entries of `kind`, adds them to the model's set of
  // opened ones and its count, and refreshes the campaign badge.
  void AnnounceOpened(int kind, const std::set<int>& before, const std::set<int>& after,
                      std::set<int>& opened, int& openedCount);
  void SendCheckPay();
  TutorialLayer* EnsureTutorialLayer();
  void StartDialog(int dialogId, CommonCallBack done);
  // Removes an open profile or share pop-up and forgets it.
  static void ClosePopup(zivo::Layer*& popup);

  Zivo2dPtr<CGScreenLayer> m_screens[CGScreenTable::kCount];
  bool m_making[CGScreenTable::kCount] = {};
  Zivo2dPtr<zivo::Layer> m_pMainBGLayer;
  Zivo2dPtr<zivo::Layer> m_pStartBGLayer;
  Zivo2dPtr<MessageBoxLayer> m_pMessageBoxLayer;
  Zivo2dPtr<SystemMessageBoxLayer> m_pSystemMessageBoxLayer;
  Zivo2dPtr<MyKeypadDelegate> m_pKeypadDelegate;
  Zivo2dPtr<WebRequireLayer> m_pWebRequireLayer;
  Zivo2dPtr<CGDefaultErrorDisplay> m_pDefaultErrorDisplay;
  Zivo2dPtr<DialogLayer> m_pDialogLayer;
  Zivo2dPtr<TutorialLayer> m_pTutorialLayer;
  Zivo2dPtr<zivo::Layer> m_pRewardMessageLayer;
  Zivo2dPtr<CGRewardPopupLayer> m_pRewardPopupLayer;
  // Open pop-ups, kept alive by the scene's children.
  zivo::Layer* m_pPlayerInfoLayer = nullptr;
  zivo::Layer* m_pShareLayer = nullptr;
  CommonCallBack m_pDialogCallBack;
  // Dialogs asked for while one shows, in order.
  std::deque<std::pair<int, CommonCallBack>> m_pendingDialogs;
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
  int m_checkPayCount = 0;
  CGMessageBoxQueue m_messageBoxes;
};
