/*
 * Sends game requests over HTTP and brings each reply to a native callback or a script handler.
 * Three channels (main, background and game open) each allow one request in flight, while file
 * downloads run beside them in a map keyed by request. A send claims its channel, stamps the
 * message, frames it into the channel's package and posts it. The completion finds the channel by
 * its request pointer, reads the reply, frees the channel and then dispatches. Only the main
 * channel drives the wait overlay, the retry box and the default error display, all through the
 * host.
 */
#include "core/net/WebClient.h"

#include "common/GameCommon.h"
#include "common/SocketPackage.h"
#include "common/SocketPackageIn.h"
#include "common/ZBase64.h"
#include "core/app/CGScriptBridge.h"
#include "core/app/CommonCallBack.h"
#include "core/config/CGClientConfig.h"
#include "core/config/CGUserConfig.h"
#include "core/message/MessageFrame.h"
#include "core/message/PackageMessage.h"
#include "core/message/PackageMessageFactory.h"
#include "core/message/PackageMessageReturn.h"
#include "core/message/ResultCode.h"
#include "core/net/CGSocketPackageInObject.h"
#include "core/net/CGSocketPackageObject.h"
#include "core/net/CGWebClientHost.h"
#include "core/player/CGPlayerClientInfoManager.h"
#include "engine/network/HttpClient.h"
#include "engine/network/HttpRequest.h"
#include "engine/network/HttpResponse.h"

namespace {

WebClient* s_instance = nullptr;
// Kept apart from the client instance, so a host can be set before the client exists and stays set
// after DestroyInstance. It is not owned here.
CGWebClientHost* s_host = nullptr;

// The answer of the message box's yes button (MessageBoxLayer::s_yes).
constexpr int kAnswerYes = 1;

// Stands in for an answer the server did not give, such as a timeout or a day change, so later
// code can work with a reply object instead of testing for null.
std::unique_ptr<PackageMessageReturn> BareReply(int resultCode) {
  auto reply = std::make_unique<PackageMessageReturn>();
  reply->m_iReturnCode = resultCode;
  return reply;
}

// Logs the transfer's outcome; true when it succeeded.
bool LogTransfer(zivo::HttpResponse* response) {
  if (!response) {
    GameCommon::GameLog("response is null");
    return false;
  }
  const std::string& tag = response->getHttpRequest()->getTag();
  if (!tag.empty()) GameCommon::GameLog("%s completed", tag.c_str());
  GameCommon::GameLog("response code: %d", static_cast<int>(response->getResponseCode()));
  if (response->isSucceed()) return true;
  GameCommon::GameLog("response failed");
  GameCommon::GameLog("error buffer: %s", response->getErrorBuffer().c_str());
  return false;
}

void StampVersion(PackageMessage& message) {
  CGClientConfig* config = CGClientConfig::GetInstance();
  message.m_version = config ? config->GetLocalVersion() : 0;
}

// The reply frame's reader positioned after the header, for the script channels; the header carries code 6
// when there is no readable reply.
std::unique_ptr<SocketPackageIn> ReadScriptReply(zivo::HttpResponse* response, int messageIndex,
                                                 PackageMessageReturn& header) {
  // Set first so that both early returns below leave the timeout code in the header.
  header.m_iReturnCode = ResultCode::E_TIME_OUT;
  std::string frame;
  if (!LogTransfer(response) || response->getResponseData()->empty()) return nullptr;
  const std::vector<char>& body = *response->getResponseData();
  if (!MessageFrame::Unwrap(std::string(body.begin(), body.end()), frame)) return nullptr;
  auto reader = std::make_unique<SocketPackageIn>(frame.data(), static_cast<unsigned long>(frame.size()));
  if (!header.parse(reader.get())) {
    // A failed parse can leave the header partly filled, so its index and result code are
    // overwritten. The reader is still returned, and the timeout code is what tells the caller not
    // to rely on it.
    GameCommon::GameLog("protocolCode %d parse error", reader->getCode());
    header.m_Index = messageIndex;
    header.m_iReturnCode = ResultCode::E_TIME_OUT;
  }
  return reader;
}

}  // namespace

WebClient* WebClient::GetInstance() {
  if (!s_instance) s_instance = new WebClient();
  return s_instance;
}

void WebClient::DestroyInstance() {
  // Requests in flight keep the client alive until their completions have run.
  if (s_instance) {
    WebClient* client = s_instance;
    // Cleared before the release, so a GetInstance call made while the old client is being torn
    // down creates a new one instead of returning the dying one.
    s_instance = nullptr;
    client->release();
  }
}

void WebClient::SetHost(CGWebClientHost* host) { s_host = host; }

CGWebClientHost* WebClient::GetHost() { return s_host; }

// The flags are main, then scriptGetsMessageIndex. Only the first channel ends the overlay and
// offers a retry, and only the second passes the message index to its script handler. The name is
// used in log lines alone.
const WebClient::ChannelRules WebClient::kMainRules{true, false, "m_functionId"};
const WebClient::ChannelRules WebClient::kBackGroundRules{false, true, "m_functionIdBG"};
const WebClient::ChannelRules WebClient::kGameOpenRules{false, false, ""};

WebClient::Channel::Channel(const ChannelRules& rules) : m_rules(&rules) {}

WebClient::Channel::~Channel() = default;

WebClient::WebClient() = default;

WebClient::~WebClient() = default;

std::string WebClient::MainUrl() {
  CGUserConfig* settings = CGUserConfig::GetInstance();
  return settings ? settings->GetURL() : std::string();
}

std::string WebClient::GameOpenUrl() {
  CGClientConfig* config = CGClientConfig::GetInstance();
  return config ? config->m_gameOpenUrl : std::string();
}

// Tests for a new server day only when m_checkDay is set, and uses up the flag whatever the
// outcome. If the last send was on day 31 of month 5 and it is now day 1 of month 6, a message
// with a code above kDayCheckAboveCode is stopped and E_AFK is shown. Messages with lower or equal
// codes still go out.
bool WebClient::StoppedByDayChange(const PackageMessage& message) {
  const CGDateTime now = CGDateTime::getCurrentServerDatetime();
  if (m_checkDay) {
    m_checkDay = false;
    // A year of 0 means no send has been recorded yet, so the first one never counts as a day
    // change.
    const bool dayChanged = m_lastSendDate.m_year != 0 &&
                            (now.m_year != m_lastSendDate.m_year || now.m_month != m_lastSendDate.m_month ||
                             now.m_day != m_lastSendDate.m_day);
    if (dayChanged && message.m_ProtocolCode > kDayCheckAboveCode) {
      std::unique_ptr<PackageMessageReturn> afk = BareReply(ResultCode::E_AFK);
      onMessageDefaultProcess(afk.get());
      return true;
    }
  }
  m_lastSendDate = now;
  return false;
}

void WebClient::StampMain(PackageMessage& message) {
  CGPlayerClientInfoManager* model = CGPlayerClientInfoManager::GetInstance();
  message.m_iPlayerID = model ? model->m_playerInfo.m_baseInfo.m_playerId : 0;
  // Advances once for each main message, not for each post. If the index goes from 7 to 8, a
  // resend posts the stored package and so carries 8 again.
  message.m_Index = ++m_messageIndex;
  StampVersion(message);
  message.m_iVerification = model ? model->m_verification : 0;
}

void WebClient::StampBackGround(PackageMessage& message) {
  CGPlayerClientInfoManager* model = CGPlayerClientInfoManager::GetInstance();
  message.m_iPlayerID = model ? model->m_playerInfo.m_baseInfo.m_playerId : 0;
  // Background messages stay outside the main sequence, so they can run beside a main request
  // without using up an index.
  message.m_Index = 0;
  StampVersion(message);
  message.m_iVerification = model ? model->m_verification : 0;
}

std::unique_ptr<SocketPackage> WebClient::Frame(PackageMessage& message) {
  auto package = std::make_unique<SocketPackage>();
  message.create(package.get());
  if (!package->readyToSend(kFrameTag))
    GameCommon::GameLog("protocolCode %d could not be framed", message.m_ProtocolCode);
  return package;
}

// Lets the script write the request; nothing of the native message goes into this package. The
// wrapper only borrows the buffer, so the script has to finish writing during the call. The write
// handler serves once and is released straight after.
std::unique_ptr<SocketPackage> WebClient::FrameByScript(int writeHandler) {
  auto package = std::make_unique<SocketPackage>();
  if (CGScriptBridge* bridge = CGScriptBridge::Get()) {
    bridge->CallHandlerWithArgs(writeHandler,
                                {CGScriptArg::Object(CGSocketPackageObject::create(package.get()),
                                                     CGSocketPackageObject::kTypeName)});
    bridge->ReleaseHandler(writeHandler);
  }
  if (!package->readyToSend(kFrameTag)) GameCommon::GameLog("script request could not be framed");
  return package;
}

// A negative number means no handler. Resetting to -1 makes a repeated release do nothing, so the
// callers need not track whether one is installed.
void WebClient::ReleaseScriptHandler(int& handler) {
  if (handler < 0) return;
  if (CGScriptBridge* bridge = CGScriptBridge::Get()) bridge->ReleaseHandler(handler);
  handler = -1;
}

// Requires channel.m_package to be set. Both first sends and resends come through here, so the
// package stays in the channel after posting.
void WebClient::Post(Channel& channel, const std::string& url) {
  const SocketPackage& package = *channel.m_package;
  std::string body = "package=" + ZBase64::Encode(reinterpret_cast<const unsigned char*>(package.getBuffer()),
                                                  package.getLength());
  zivo::HttpRequest* request = zivo::HttpRequest::create();
  request->setUrl(url);
  request->setRequestType(zivo::HttpRequest::E_POST);
  request->setTag(kTag);
  request->setRequestData(body.data(), body.size());
  request->setResponseCallback(this, &WebClient::onHttpRequestCompleted);
  // Recorded before sending, because ChannelOf recognises the completion by comparing this
  // pointer.
  channel.m_inFlight = request;
  zivo::HttpClient::getInstance()->send(request);
}

// Claims the main channel and prepares the message. A busy channel is left untouched, so the
// running request keeps its callback and package. Otherwise the previous request's leftovers are
// dropped before the day check, which means a stopped message leaves nothing for reSend to post.
WebClient::MainStart WebClient::BeginMain(PackageMessage* message) {
  if (!message || m_main.m_sending) return MainStart::E_BUSY;
  m_main.m_callback.reset();
  m_main.m_package.reset();
  ReleaseScriptHandler(m_main.m_functionId);
  if (StoppedByDayChange(*message)) return MainStart::E_STOPPED;
  // Set only after the day check has passed; setting it earlier would leave the channel busy with
  // no completion to free it.
  m_main.m_sending = true;
  onStartWebRequire();
  StampMain(*message);
  // Kept because the message itself is not stored, and IsForeign later needs the code to judge the
  // reply.
  m_main.m_requestCode = message->m_ProtocolCode;
  return MainStart::E_POST;
}

// Does the same for the background channel, but without the day check or the wait overlay, so the
// player can carry on meanwhile.
bool WebClient::BeginBackGround(PackageMessage* message) {
  if (!message || m_background.m_sending) return false;
  m_background.m_callback.reset();
  m_background.m_package.reset();
  ReleaseScriptHandler(m_background.m_functionId);
  m_background.m_sending = true;
  StampBackGround(*message);
  m_background.m_requestCode = message->m_ProtocolCode;
  return true;
}

// The message is used only until it is framed, which is why a caller may pass one from its own
// stack, as CGGameOpenLogger does.
void WebClient::PostNative(Channel& channel, WebCallBack onReply, PackageMessage& message,
                           const std::string& url) {
  channel.m_callback = std::move(onReply);
  channel.m_package = Frame(message);
  channel.m_byScript = false;
  Post(channel, url);
}

void WebClient::PostByScript(Channel& channel, int replyHandler, int writeHandler, const std::string& url) {
  // Stays in the channel until the reply arrives, while the write handler is used up during
  // framing.
  channel.m_functionId = replyHandler;
  channel.m_package = FrameByScript(writeHandler);
  channel.m_byScript = true;
  Post(channel, url);
}

// Returns false only for a null message or a busy channel. A message stopped by the day change
// returns true, because the default display has already dealt with it, but onReply is not called
// in that case.
bool WebClient::send(PackageMessage* message, WebCallBack onReply) {
  const MainStart start = BeginMain(message);
  if (start != MainStart::E_POST) return start == MainStart::E_STOPPED;
  PostNative(m_main, std::move(onReply), *message, MainUrl());
  if (s_host) s_host->onSetPackage();
  return true;
}

// The native message supplies the protocol code for the day check and for matching the reply,
// while the script supplies the bytes sent.
bool WebClient::send_lua(PackageMessage* message, int replyHandler, int writeHandler) {
  const MainStart start = BeginMain(message);
  if (start != MainStart::E_POST) return start == MainStart::E_STOPPED;
  PostByScript(m_main, replyHandler, writeHandler, MainUrl());
  if (s_host) s_host->onSetPackage();
  return true;
}

// Nothing is queued: false means the caller has to offer the message again later.
bool WebClient::sendBackGround(PackageMessage* message, WebCallBack onReply) {
  if (!BeginBackGround(message)) return false;
  PostNative(m_background, std::move(onReply), *message, MainUrl());
  return true;
}

bool WebClient::sendBackGround_lua(PackageMessage* message, int replyHandler, int writeHandler) {
  if (!BeginBackGround(message)) return false;
  PostByScript(m_background, replyHandler, writeHandler, MainUrl());
  return true;
}

// Uses its own channel, so it can go out while a main request is running. The player fields are
// zeroed instead of being read from the player model, and only the version is stamped.
bool WebClient::sendGameOpen(PackageMessage* message, WebCallBack onReply) {
  if (!message || m_gameOpen.m_sending) return false;
  m_gameOpen.m_sending = true;
  message->m_iPlayerID = 0;
  message->m_Index = 0;
  message->m_iVerification = 0;
  StampVersion(*message);
  m_gameOpen.m_requestCode = message->m_ProtocolCode;
  PostNative(m_gameOpen, std::move(onReply), *message, GameOpenUrl());
  return true;
}

// Downloads are not limited to one at a time, since each has its own map entry. The entry is made
// before sending so the completion can find it, and the name travels as the request's tag to reach
// the callback.
bool WebClient::RequestFile(const std::string& name, const std::string& url, FileCallBack onFile) {
  zivo::HttpRequest* request = zivo::HttpRequest::create();
  request->setUrl(url);
  request->setRequestType(zivo::HttpRequest::E_GET);
  request->setTag(name);
  request->setResponseCallback(this, &WebClient::onRequestFileCompleted);
  m_fileCallbacks[request] = std::move(onFile);
  zivo::HttpClient::getInstance()->send(request);
  return true;
}

// Posts the last main package again unchanged, without new stamps or a new day check. Returns
// false while a main request is running or when no package has been kept.
bool WebClient::reSend() {
  if (m_main.m_sending || !m_main.m_package) return false;
  m_main.m_sending = true;
  onStartWebRequire();
  // Worked out again from what the channel still holds: a native callback takes precedence, and a
  // script reply needs a handler that has not been used.
  m_main.m_byScript = !m_main.m_callback.isSet() && m_main.m_functionId >= 0;
  Post(m_main, MainUrl());
  return true;
}

// The answer points to an int, and null counts as a no. Declining goes back to the start and gives
// up the script handler that was being kept for a resend.
bool WebClient::onResend(void* answer) {
  if (answer && *static_cast<int*>(answer) == kAnswerYes) {
    reSend();
    return true;
  }
  if (s_host) s_host->ReturnToStart();
  ReleaseScriptHandler(m_main.m_functionId);
  return true;
}

// Forgets the request without aborting the transfer. A reply that still arrives matches no channel
// and is dropped, while the stored package remains available to reSend.
void WebClient::cancelSend() {
  onEndWebRequire();
  m_main.m_sending = false;
  m_main.m_inFlight = nullptr;
}

void WebClient::onMessageDefaultProcess(PackageMessageReturn* reply) {
  if (s_host) s_host->DefaultProcessMessage(reply);
}

void WebClient::onStartWebRequire() {
  if (s_host) s_host->StartWebRequire();
}

void WebClient::onEndWebRequire() {
  if (s_host) s_host->EndWebRequire();
}

// Null stands for an absent or empty body; Read turns a null result into a timeout reply.
std::unique_ptr<PackageMessageReturn> WebClient::parseResult(std::vector<char>* body) {
  if (!body || body->empty()) return nullptr;
  return PackageMessageFactory::ParseReply(std::string(body->begin(), body->end()));
}

// Matches on the exact request and not on the protocol code, so a late reply to a cancelled
// request cannot be taken for the answer to a newer one.
WebClient::Channel* WebClient::ChannelOf(zivo::HttpResponse* response) {
  for (Channel* channel : {&m_main, &m_background, &m_gameOpen}) {
    if (response && channel->m_sending && response->getHttpRequest() == channel->m_inFlight) return channel;
  }
  GameCommon::GameLog("a reply that no request waits for is dropped");
  return nullptr;
}

// Fills m_reply in every case, so callers may use it without a null test. The reader is set only
// for script channels, and only when the frame could be unwrapped.
WebClient::Completed WebClient::Read(zivo::HttpResponse* response, const Channel& channel) const {
  Completed completed;
  if (channel.m_byScript) {
    completed.m_reply = std::make_unique<PackageMessageReturn>();
    completed.m_reader = ReadScriptReply(response, m_messageIndex, *completed.m_reply);
    // A timeout header may never have received a protocol code, so it is not compared; otherwise a
    // lost reply would be treated as a foreign one.
    completed.m_foreign =
        completed.m_reply->m_iReturnCode != ResultCode::E_TIME_OUT && IsForeign(*completed.m_reply, channel);
    return completed;
  }
  if (LogTransfer(response)) completed.m_reply = parseResult(response->getResponseData());
  if (!completed.m_reply) {
    completed.m_reply = BareReply(ResultCode::E_TIME_OUT);
    return completed;
  }
  completed.m_foreign = IsForeign(*completed.m_reply, channel);
  return completed;
}

// A request with code 540 accepts only 541. Any other code is foreign, even when the reply itself
// parsed well.
bool WebClient::IsForeign(const PackageMessageReturn& reply, const Channel& channel) {
  if (reply.m_ProtocolCode == channel.m_requestCode + 1) return false;
  GameCommon::GameLog("protocolCode %d does not answer %d", reply.m_ProtocolCode, channel.m_requestCode);
  return true;
}

// An unset callback counts as not handled, which on the main channel leads to the default display.
bool WebClient::InvokeCallback(Channel& channel, PackageMessageReturn* reply) {
  if (!channel.m_callback.isSet()) {
    GameCommon::GameLog("protocolCode %d callback is null", reply->m_ProtocolCode);
    return false;
  }
  return channel.m_callback.invoke(reply);
}

// Passes the script the result code, the wrapped reader and, on the background channel, the
// message index. A handler that gives no answer counts as not having handled the reply.
bool WebClient::CallScriptHandler(Channel& channel, const Completed& completed) {
  const PackageMessageReturn& header = *completed.m_reply;
  CGScriptBridge* bridge = CGScriptBridge::Get();
  if (!bridge || channel.m_functionId < 0) {
    GameCommon::GameLog("protocolCode %d %s is 0", header.m_ProtocolCode, channel.m_rules->scriptHandlerName);
    return false;
  }
  // Taken before the call: a handler that sends a new script request installs its own handler.
  const int handler = channel.m_functionId;
  channel.m_functionId = -1;
  // The wrapper only borrows the reader, which belongs to the completion and is freed once
  // dispatch ends, so a script must not keep it for later. On a background timeout the wrapped
  // reader can be null.
  std::vector<CGScriptArg> args{CGScriptArg::Int(header.m_iReturnCode),
                                CGScriptArg::Object(CGSocketPackageInObject::create(completed.m_reader.get()),
                                                    CGSocketPackageInObject::kTypeName)};
  // This is the main sequence's current counter, since background messages are themselves stamped
  // with 0.
  if (channel.m_rules->scriptGetsMessageIndex) args.push_back(CGScriptArg::Int(m_messageIndex));
  std::optional<bool> answer = bridge->CallHandlerWithArgs(handler, args);
  bridge->ReleaseHandler(handler);
  return answer.value_or(false);
}

void WebClient::ShowRetry() {
  if (s_host) s_host->ShowRetryBox(CommonCallBack(this, &WebClient::onResend));
}

// A handled reply may have changed the player, so the hub is refreshed before new rewards are
// checked. An unhandled one goes to the default display.
void WebClient::HandledMain(bool handled, PackageMessageReturn* reply) {
  if (handled) {
    if (s_host) {
      s_host->UpdateMainBG();
      s_host->CheckNewReward();
    }
  } else {
    onMessageDefaultProcess(reply);
  }
}

void WebClient::onHttpRequestCompleted(zivo::HttpClient*, zivo::HttpResponse* response) {
  Channel* channel = ChannelOf(response);
  if (!channel) return;
  Completed completed = Read(response, *channel);
  channel->m_inFlight = nullptr;
  if (channel->m_rules->main) onEndWebRequire();
  // Freed before any handler runs, so a handler can send its next request on the same channel. The
  // reply is held in a local and outlives the channel's reuse.
  channel->m_sending = false;
  if (completed.m_foreign && !channel->m_rules->main) {
    // The handler is typed by the request's reply class; a bare code-6 reply is all it can be given.
    completed.m_reply = BareReply(ResultCode::E_TIME_OUT);
    completed.m_reader.reset();
    completed.m_foreign = false;
  }
  PackageMessageReturn* reply = completed.m_reply.get();
  // On the main channel a timeout does not reach the callback or script handler. Both stay in the
  // channel along with the package, so the answer to a resend can still be delivered. Other
  // channels pass the timeout to their handler.
  if (channel->m_rules->main && reply->m_iReturnCode == ResultCode::E_TIME_OUT) {
    ShowRetry();
    return;
  }
  // Only the main channel gets here with the flag still set.
  if (completed.m_foreign) {
    // As a handler that did not take it: the reply's own result code is shown.
    if (channel->m_byScript) ReleaseScriptHandler(channel->m_functionId);
    onMessageDefaultProcess(reply);
    return;
  }
  const bool handled =
      channel->m_byScript ? CallScriptHandler(*channel, completed) : InvokeCallback(*channel, reply);
  // On the other channels the handler's answer has no further effect.
  if (channel->m_rules->main) HandledMain(handled, reply);
}

void WebClient::onRequestFileCompleted(zivo::HttpClient*, zivo::HttpResponse* response) {
  if (!response) {
    GameCommon::GameLog("response is null");
    return;
  }
  const bool succeeded = LogTransfer(response);
  auto it = m_fileCallbacks.find(response->getHttpRequest());
  if (it == m_fileCallbacks.end()) return;
  // Moved out and erased before the call, so the callback can start another download without
  // disturbing the entry being completed.
  FileCallBack callback = std::move(it->second);
  m_fileCallbacks.erase(it);
  // A failed transfer still reaches the callback, with null data in place of the body, so the
  // requester learns that the download has ended.
  const FileResult result(response->getHttpRequest()->getTag(),
                          succeeded ? response->getResponseData() : nullptr);
  callback.invoke(result);
}
