#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace zivo {

class HttpRequest;

// The engine's HTTP and HTTPS client: libcurl transfers, all side by side on one worker thread, with
// certificate checks on and only the http and https schemes allowed (also after a redirect). A sent request
// is retained until its completion has run; completions run on the main thread, during a frame, after the
// scheduler's timers. A body larger than the response limit fails the transfer.
//
//   auto* request = zivo::HttpRequest::create();
//   request->setUrl(url);
//   request->setRequestType(zivo::HttpRequest::E_POST);
//   request->setRequestData(body.data(), body.size());
//   request->setTag("CardGame");
//   request->setResponseCallback(this, &CGMyLayer::onDone);  // void onDone(HttpClient*, HttpResponse*)
//   zivo::HttpClient::getInstance()->send(request);
class HttpClient {
 public:
  static constexpr size_t kDefaultMaxResponseSize = 64u << 20;

  static HttpClient* getInstance();
  // Stops the worker and drops every request whose completion has not run (they are released, never
  // called back). The next getInstance starts afresh.
  static void destroyInstance();

  void send(HttpRequest* request);

  void setTimeoutForConnect(int seconds) { m_settings.connectTimeout = seconds; }
  void setTimeoutForRead(int seconds) { m_settings.readTimeout = seconds; }
  void setMaxResponseSize(size_t bytes) { m_settings.maxResponseSize = bytes; }
  // A bundle of trusted certificates used instead of the system's (empty: the system's).
  void setCaFile(const std::string& path) { m_settings.caFile = path; }
  // Requests sent whose completion has not run yet.
  size_t getPendingCount() const { return m_pending.size(); }

 private:
  struct Settings {
    int connectTimeout = 30;
    int readTimeout = 60;
    size_t maxResponseSize = kDefaultMaxResponseSize;
    std::string caFile;
  };
  // A request as the worker sees it: plain data, no engine object.
  struct Job {
    uint64_t id = 0;
    std::string url;
    bool post = false;
    std::vector<char> body;
    std::vector<std::string> headers;
    Settings settings;
  };
  struct Result {
    uint64_t id = 0;
    bool succeed = false;
    long responseCode = 0;
    std::vector<char> data;
    std::string error;
  };
  struct Transfer;
  // What the worker shares with the main thread; it outlives the client while a delivery is queued.
  struct Mailbox {
    std::mutex mutex;
    std::deque<Result> results;
    HttpClient* client = nullptr;  // main thread only
  };

  HttpClient();
  ~HttpClient();
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  void run();
  void deliver();

  Settings m_settings;
  uint64_t m_nextId = 1;
  std::map<uint64_t, HttpRequest*> m_pending;  // retained, main thread only
  std::shared_ptr<Mailbox> m_mailbox;

  std::mutex m_mutex;
  std::deque<Job> m_jobs;
  bool m_quit = false;
  void* m_multi = nullptr;
  std::thread m_thread;
};

}  // namespace zivo
