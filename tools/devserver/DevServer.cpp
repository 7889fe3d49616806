#include "DevServer.h"

#include <httplib.h>
#include <sys/socket.h>

#include <cerrno>
#include <chrono>
#include <cstring>

#include "common/ZBase64.h"
#include "core/message/AccountMessages.h"
#include "core/message/MessageFrame.h"
#include "core/message/ResultCode.h"

namespace {

constexpr const char* kBodyPrefix = "package=";
constexpr size_t kMaxBody = 1u << 20;
// Each connection holds a worker while the server waits for its request: with many workers and short waits
// for a request, idle sockets cannot hold every worker for long.
constexpr size_t kWorkers = 64;
constexpr int kReadTimeoutMs = 500;
constexpr int kKeepAliveSeconds = 1;
// New connections that may wait to be accepted: a burst beyond it has its connects dropped and retried a
// second later.
constexpr int kListenBacklog = 64;

// The whole body, whatever its transfer encoding; false as soon as it passes the limit.
bool ReadBody(const httplib::ContentReader& reader, std::string& body) {
  bool fits = true;
  reader([&](const char* data, size_t length) {
    fits = body.size() + length <= kMaxBody;
    if (fits) body.append(data, length);
    return fits;
  });
  return fits;
}

std::string WrongClassFrame(const std::string& replyFrame) {
  // A successful reply of the notice list, or of the heartbeat when the notices were asked.
  SocketPackageIn in(replyFrame.data(), static_cast<unsigned long>(replyFrame.size()));
  if (in.getCode() == P_GET_NOTICE + 1) {
    PackageMessageReturn heartbeat;
    heartbeat.m_iReturnCode = ResultCode::E_SUCCESS;
    return MessageFrame::Frame(heartbeat);
  }
  PackageMessageReturnGetNotice notices;
  notices.m_iReturnCode = ResultCode::E_SUCCESS;
  return MessageFrame::Frame(notices);
}

// A bare reply (protocol code 1) that refuses the request with `code`; false when the request frame has no
// readable header.
bool RefusalFrame(const std::string& requestFrame, int code, std::string& refusalFrame) {
  SocketPackageIn in(requestFrame.data(), static_cast<unsigned long>(requestFrame.size()));
  PackageMessage header;
  if (!header.parse(&in)) return false;
  PackageMessageReturn refusal;
  refusal.m_Index = header.m_Index;
  refusal.m_iReturnCode = code;
  refusalFrame = MessageFrame::Frame(refusal);
  return true;
}

}  // namespace

DevServer::DevServer(const DevServerOptions& options)
    : m_options(options),
      m_game(options.seed),
      m_updates(options.root, options.listVersion),
      m_http(std::make_unique<httplib::Server>()),
      m_faults(options.faults) {
  m_game.World().SetDayShift(options.faults.dayShift);
  m_game.Collection().SetVeteran(options.veteran);
  // The library's default adds SO_REUSEPORT, with which a second server on a port in use binds too and the
  // two split the requests between their states. SO_REUSEADDR alone only lets a restart take the port back.
  m_http->set_socket_options([this](socket_t sock) {
    int yes = 1;
    setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, reinterpret_cast<void*>(&yes), sizeof(yes));
    m_listenSocket = sock;
  });
  // On the listening socket, whose connections inherit it: a small reply is not held back waiting for the
  // acknowledgement of the last one (tens of milliseconds on every kept-alive request).
  m_http->set_tcp_nodelay(true);
  m_http->set_payload_max_length(kMaxBody);
  m_http->new_task_queue = [] { return new httplib::ThreadPool(kWorkers); };
  m_http->set_read_timeout(std::chrono::milliseconds(kReadTimeoutMs));
  m_http->set_keep_alive_timeout(kKeepAliveSeconds);
  auto package = [this](bool gameChannel) {
    return [this, gameChannel](const httplib::Request&, httplib::Response& response,
                               const httplib::ContentReader& reader) {
      std::string received;
      if (!ReadBody(reader, received)) {
        response.status = 413;
        response.set_content("body too large", "text/plain");
        return;
      }
      int status = 200;
      std::string body = HandlePackage(received, status, gameChannel);
      response.status = status;
      response.set_content(body, status == 200 ? "text/xml" : "text/plain");
    };
  };
  m_http->Post("/game", package(true));
  m_http->Post("/gameopen", package(false));
  m_http->Get(R"(/update/(.+))", [this](const httplib::Request& request, httplib::Response& response) {
    std::string bytes;
    if (!m_updates.Read(request.matches[1].str(), Address(), bytes)) {
      response.status = 404;
      return;
    }
    response.set_content(bytes, "application/octet-stream");
  });
}

DevServer::~DevServer() { Stop(); }

int DevServer::Bind() {
  errno = 0;
  if (m_options.port == 0) {
    m_port = m_http->bind_to_any_port("127.0.0.1");
  } else {
    m_port = m_http->bind_to_port("127.0.0.1", m_options.port) ? m_options.port : 0;
  }
  if (m_port <= 0) {
    m_port = 0;
    m_bindError = errno != 0 ? std::strerror(errno) : "cannot bind";
    return m_port;
  }
  // The library listens with a backlog of 5; listening again on the bound socket sets ours.
  if (m_listenSocket >= 0) ::listen(m_listenSocket, kListenBacklog);
  return m_port;
}

void DevServer::Serve() { m_http->listen_after_bind(); }

int DevServer::Start() {
  if (Bind() <= 0) return 0;
  m_thread = std::thread([this] { Serve(); });
  // A stop before the serving thread runs would be lost (the library only stops a running server), and the
  // join in Stop would wait for ever.
  for (int waited = 0; !m_http->is_running() && waited < 5000; ++waited) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return m_port;
}

void DevServer::Stop() {
  if (m_http) m_http->stop();
  if (m_thread.joinable()) m_thread.join();
}

void DevServer::SetFaults(const DevFaults& faults) {
  std::lock_guard<std::mutex> lock(m_faultMutex);
  m_faults = faults;
  m_game.World().SetDayShift(faults.dayShift);
}

DevFaults DevServer::Faults() {
  std::lock_guard<std::mutex> lock(m_faultMutex);
  return m_faults;
}

int DevServer::GameRequestCount() {
  std::lock_guard<std::mutex> lock(m_faultMutex);
  return m_gameRequests;
}

std::string DevServer::LastBody() {
  std::lock_guard<std::mutex> lock(m_faultMutex);
  return m_lastBody;
}

DevFaults DevServer::TakeFaults(const std::string& body) {
  std::lock_guard<std::mutex> lock(m_faultMutex);
  ++m_gameRequests;
  m_lastBody = body;
  DevFaults now = m_faults;
  if (m_faults.count == 0 || !m_faults.Any()) {
    DevFaults none;
    none.dayShift = m_faults.dayShift;
    return none;
  }
  if (m_faults.count > 0) --m_faults.count;
  return now;
}

std::string DevServer::HandlePackage(const std::string& body, int& status, bool gameChannel) {
  DevFaults faults = gameChannel ? TakeFaults(body) : DevFaults();
  if (faults.delayMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(faults.delayMs));
  if (faults.httpStatus > 0) {
    status = faults.httpStatus;
    return "fault";
  }
  if (body.compare(0, std::strlen(kBodyPrefix), kBodyPrefix) != 0) {
    status = 400;
    return "no package";
  }
  const char* text = body.data() + std::strlen(kBodyPrefix);
  int count = 0;
  std::string requestFrame =
      ZBase64::Decode(text, static_cast<int>(body.size() - std::strlen(kBodyPrefix)), count);
  std::string replyFrame;
  if (faults.refuseCode != 0) {
    if (!RefusalFrame(requestFrame, faults.refuseCode, replyFrame)) {
      status = 400;
      return "no frame";
    }
    return MessageFrame::Envelope(replyFrame);
  }
  if (!m_game.Answer(requestFrame, replyFrame)) {
    status = 400;
    return "no frame";
  }
  if (faults.wrongClass) replyFrame = WrongClassFrame(replyFrame);
  if (faults.truncateFrame) replyFrame.resize(replyFrame.size() / 2);
  if (faults.corruptFrame) {
    for (size_t i = SocketPackageIn::kHeadSize; i < replyFrame.size(); ++i)
      replyFrame[i] = static_cast<char>(~replyFrame[i]);
  }
  return MessageFrame::Envelope(replyFrame);
}
