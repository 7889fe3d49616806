#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "common/CGDateTime.h"
#include "core/net/WebCallBack.h"
#include "engine/base/Ref.h"

class CGWebClientHost;
class PackageMessage;
class PackageMessageReturn;
class SocketPackage;
class SocketPackageIn;
namespace zivo {
class HttpClient;
class HttpRequest;
class HttpResponse;
}  // namespace zivo

// The one client of the game server. Channels: main (one request in flight; a request made meanwhile is
// dropped), main from scripts, background (notices) and its script form, game-open, and file downloads. A
// request is stamped, framed and posted as "package=" + Base64; the reply envelope goes through the reply
// factory. A reply that cannot be read is a transfer failure (result code 6, the "WEB_RETRY" box on the main
// channels). A reply of another class than the request's (the server's bare refusal, protocol code 1, among
// them) never reaches the reply handler: on the main channels it goes with its own result code to the
// default error display, as an unhandled reply does; the background and game-open handlers get code 6. A
// completion that belongs to no request in flight any more (after cancelSend or a newer request) is dropped.
//
//   WebClient::GetInstance()->send(&request, this, &CGMyLayer::onWebReply);  // bool
//   onWebReply(PackageMessageReturn*)
class WebClient : public zivo::Ref {
 public:
  static constexpr const char* kTag = "CardGame";
  static constexpr const char* kFrameTag = "qtvk";
  static constexpr short kDayCheckAboveCode = 10;

  static WebClient* GetInstance();
  static void DestroyInstance();
  // The root scene's services (not owned; null: none).
  static void SetHost(CGWebClientHost* host);
  static CGWebClientHost* GetHost();

  template <class T>
  bool send(PackageMessage* message, T* target, bool (T::*method)(PackageMessageReturn*)) {
    return send(message, WebCallBack(target, method));
  }
  // False when a main request is in flight: the request is dropped, nothing is queued and no reply follows.
  // True when it was posted, and also when the day-change check stopped it (result 83 went to the default
  // error display).
  bool send(PackageMessage* message, WebCallBack onReply);
  bool send_lua(PackageMessage* message, int replyHandler, int writeHandler);

  template <class T>
  bool sendBackGround(PackageMessage* message, T* target, bool (T::*method)(PackageMessageReturn*)) {
    return sendBackGround(message, WebCallBack(target, method));
  }
  bool sendBackGround(PackageMessage* message, WebCallBack onReply);
  bool sendBackGround_lua(PackageMessage* message, int replyHandler, int writeHandler);

  template <class T>
  bool sendGameOpen(PackageMessage* message, T* target, bool (T::*method)(PackageMessageReturn*)) {
    return sendGameOpen(message, WebCallBack(target, method));
  }
  bool sendGameOpen(PackageMessage* message, WebCallBack onReply);

  // What a download's callback gets: the name and the body, or a null body on failure.
  using FileResult = std::pair<std::string, std::vector<char>*>;
  using FileCallBack = zivo::Callback<const FileResult&>;
  template <class T>
  bool RequestFile(const std::string& name, const std::string& url, T* target,
                   bool (T::*method)(const FileResult&)) {
    return RequestFile(name, url, FileCallBack(target, method));
  }
  bool RequestFile(const std::string& name, const std::string& url, FileCallBack onFile);

  bool reSend();
  bool onResend(void* answer);
  void cancelSend();
  void SetCheckTime() { m_checkDay = true; }
  void SetMessageIndex(int index) { m_messageIndex = index; }
  int GetMessageIndex() const { return m_messageIndex; }
  bool IsSending() const { return m_sending; }
  bool IsSendingBackGround() const { return m_sendingBG; }
  bool IsSendingGameOpen() const { return m_sendingGO; }

  void onMessageDefaultProcess(PackageMessageReturn* reply);
  void onStartWebRequire();
  void onEndWebRequire();
  // The reply of an HTTP body, or null (each failure logged).
  static std::unique_ptr<PackageMessageReturn> parseResult(std::vector<char>* body);

  // The completion of every request of the main, background and game-open channels, native or script-made.
  void onHttpRequestCompleted(zivo::HttpClient* client, zivo::HttpResponse* response);
  void onRequestFileCompleted(zivo::HttpClient* client, zivo::HttpResponse* response);

 private:
  // How the channels differ once their reply is in.
  struct ChannelRules {
    // The wait overlay, the "WEB_RETRY" box on result code 6, and after the handler the hub refresh (handled)
    // or the default error display (not handled); the other channels hand every reply, code 6 included, to
    // the handler and do nothing more.
    bool main;
    // The script handler's third argument: the client's message index.
    bool scriptGetsMessageIndex;
    // The field named in the log line of a script-made request without handler.
    const char* scriptHandlerName;
  };
  static const ChannelRules kMainRules;
  static const ChannelRules kBackGroundRules;
  static const ChannelRules kGameOpenRules;

  // One channel of request and reply.
  struct Channel {
    explicit Channel(const ChannelRules& rules);
    ~Channel();
    const ChannelRules* m_rules;
    WebCallBack m_callback;
    std::unique_ptr<SocketPackage> m_package;
    bool m_sending = false;
    bool m_byScript = false;  // the request in flight was made by a script: its reply goes to m_functionId
    short m_requestCode = 0;
    int m_functionId = -1;
    zivo::HttpRequest* m_inFlight = nullptr;  // identity only: the engine keeps it alive while in flight
  };
  // What a completion read: the reply (never null; a bare reply with code 6 on failure), whether it is of
  // another class than the request's and, for a script-made request, the reader after the reply header.
  struct Completed {
    std::unique_ptr<PackageMessageReturn> m_reply;
    bool m_foreign = false;
    std::unique_ptr<SocketPackageIn> m_reader;
  };

  WebClient();
  ~WebClient() override;

  // What the start of a main request decided: busy (dropped), stopped by the day-change check, or to post.
  enum class MainStart { E_BUSY, E_STOPPED, E_POST };
  // The common start of a request on the main or background channel (busy check, stored request dropped,
  // day-change check, header); false when nothing is to be posted.
  MainStart BeginMain(PackageMessage* message);
  bool BeginBackGround(PackageMessage* message);
  // Day-change check of the main channel; true when it stopped the request (result 83 shown).
  bool StoppedByDayChange(const PackageMessage& message);
  void StampMain(PackageMessage& message);
  static void StampBackGround(PackageMessage& message);
  // The request's reply target and frame stored on the channel, then posted to `url`.
  void PostNative(Channel& channel, WebCallBack onReply, PackageMessage& message, const std::string& url);
  void PostByScript(Channel& channel, int replyHandler, int writeHandler, const std::string& url);
  // The channel's stored frame posted to `url`.
  void Post(Channel& channel, const std::string& url);
  static std::unique_ptr<SocketPackage> Frame(PackageMessage& message);
  // The handler's write into a fresh package; false when it could not be framed.
  static std::unique_ptr<SocketPackage> FrameByScript(int writeHandler);
  void ReleaseScriptHandler(int& handler);
  // The channel whose request in flight the completion answers, or null (a stale completion, logged).
  Channel* ChannelOf(zivo::HttpResponse* response);
  Completed Read(zivo::HttpResponse* response, const Channel& channel) const;
  // Whether the reply is of another class than the channel's request expects (logged).
  static bool IsForeign(const PackageMessageReturn& reply, const Channel& channel);
  // Hands the reply to the channel's native callback or script handler; true when it was handled.
  bool InvokeCallback(Channel& channel, PackageMessageReturn* reply);
  bool CallScriptHandler(Channel& channel, const Completed& completed);
  void HandledMain(bool handled, PackageMessageReturn* reply);
  void ShowRetry();
  static std::string MainUrl();
  static std::string GameOpenUrl();

  int m_messageIndex = 0;
  CGDateTime m_lastSendDate;
  bool m_checkDay = false;
  Channel m_main{kMainRules};
  Channel m_background{kBackGroundRules};
  Channel m_gameOpen{kGameOpenRules};
  bool& m_sending = m_main.m_sending;
  bool& m_sendingBG = m_background.m_sending;
  bool& m_sendingGO = m_gameOpen.m_sending;
  // Downloads in progress, by request: a second download of one name keeps its own callback.
  std::map<zivo::HttpRequest*, FileCallBack> m_fileCallbacks;
};
