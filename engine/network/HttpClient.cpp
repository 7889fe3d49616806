/*
 * Runs HTTP transfers on a worker thread and hands their outcomes back to the main thread. send
 * copies a request into a Job, run turns each Job into a Transfer driven by one libcurl multi
 * handle, and finished Results go into the Mailbox. A function queued on the scheduler then calls
 * deliver, which matches each Result to its retained request by id and calls the target. Request
 * objects and m_pending stay on the main thread; the job queue and the result queue each cross
 * threads under their own mutex.
 */
#include "engine/network/HttpClient.h"

#include <curl/curl.h>

#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/director/Scheduler.h"
#include "engine/network/HttpRequest.h"
#include "engine/network/HttpResponse.h"

namespace zivo {

namespace {

HttpClient* s_instance = nullptr;

}  // namespace

// One running transfer, owned by the worker. libcurl holds pointers to this object and to its job,
// body and error buffer, so it must stay at one address until the easy handle is gone, which is
// why it lives behind a unique_ptr.
struct HttpClient::Transfer {
  Job job;
  CURL* easy = nullptr;
  curl_slist* headers = nullptr;
  std::vector<char> data;
  bool tooLarge = false;
  char error[CURL_ERROR_SIZE] = {0};

  ~Transfer() {
    // The handle goes first because it still refers to the header list.
    if (easy) curl_easy_cleanup(easy);
    if (headers) curl_slist_free_all(headers);
  }

  static size_t write(char* bytes, size_t size, size_t count, void* self) {
    auto* transfer = static_cast<Transfer*>(self);
    size_t n = size * count;
    // Stored data never exceeds the limit, so the subtraction cannot wrap, whereas adding the
    // sizes could. With a limit of 100 and 90 bytes stored, a chunk of 20 exceeds the remaining
    // 10; answering 0 then makes libcurl abort the transfer.
    if (n > transfer->job.settings.maxResponseSize - transfer->data.size()) {
      transfer->tooLarge = true;
      return 0;
    }
    transfer->data.insert(transfer->data.end(), bytes, bytes + n);
    return n;
  }

  bool start() {
    easy = curl_easy_init();
    if (!easy) return false;
    const Settings& settings = job.settings;
    curl_easy_setopt(easy, CURLOPT_URL, job.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
    // Keeps libcurl from using signals for timeouts, which is unsuitable in a program with several
    // threads.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, static_cast<long>(settings.connectTimeout));
    // This limits the whole transfer, connecting included: with the default of 60, a download
    // still running after 60 seconds fails even while data is arriving.
    curl_easy_setopt(easy, CURLOPT_TIMEOUT, static_cast<long>(settings.readTimeout));
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!settings.caFile.empty()) curl_easy_setopt(easy, CURLOPT_CAINFO, settings.caFile.c_str());
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, error);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::write);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(easy, CURLOPT_PRIVATE, this);
    if (job.post) {
      curl_easy_setopt(easy, CURLOPT_POST, 1L);
      // The explicit size lets the body contain zero bytes. libcurl does not copy the body, so
      // job.body must not change while the transfer runs.
      curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(job.body.size()));
      curl_easy_setopt(easy, CURLOPT_POSTFIELDS, job.body.data());
    }
    // An empty value removes the Expect header, so a larger POST does not wait for the server's
    // go-ahead before sending its body.
    headers = curl_slist_append(headers, "Expect:");
    for (const std::string& line : job.headers) headers = curl_slist_append(headers, line.c_str());
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
    return true;
  }

  Result finish(CURLcode code) {
    Result result;
    result.id = job.id;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &result.responseCode);
    result.data = std::move(data);
    // The size check comes first because an aborted write also reports a libcurl error, which
    // would hide the real reason. A 404 gets through the first two tests, fails with "HTTP status
    // 404" and keeps its body.
    if (tooLarge) {
      result.error = "response larger than " + std::to_string(job.settings.maxResponseSize) + " bytes";
    } else if (code != CURLE_OK) {
      result.error = error[0] ? error : curl_easy_strerror(code);
    } else if (result.responseCode < 200 || result.responseCode > 299) {
      result.error = "HTTP status " + std::to_string(result.responseCode);
    } else {
      result.succeed = true;
    }
    return result;
  }
};

HttpClient* HttpClient::getInstance() {
  if (!s_instance) s_instance = new HttpClient();
  return s_instance;
}

void HttpClient::destroyInstance() {
  delete s_instance;
  s_instance = nullptr;
}

HttpClient::HttpClient() : m_mailbox(std::make_shared<Mailbox>()) {
  // Runs once per process, before any worker exists, and is not repeated when a client is created
  // anew. A failure is only logged.
  static const bool initialised = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
  if (!initialised) log("HttpClient: libcurl failed to initialise");
  m_mailbox->client = this;
  m_multi = curl_multi_init();
  // Started last, because run uses the multi handle and the mailbox straight away.
  m_thread = std::thread(&HttpClient::run, this);
}

HttpClient::~HttpClient() {
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_quit = true;
  }
  curl_multi_wakeup(static_cast<CURLM*>(m_multi));
  // The worker must have ended before the multi handle it uses is freed. Clearing the mailbox's
  // client afterwards turns deliveries that are still queued into no-ops.
  m_thread.join();
  curl_multi_cleanup(static_cast<CURLM*>(m_multi));
  m_mailbox->client = nullptr;
  for (auto& [id, request] : m_pending) request->release();
}

// Call on the main thread. The address, body, headers and settings are copied now, so later
// changes to them do not affect this transfer, while the target and selector are read at delivery.
// Sending one request twice gives two ids and two retains.
void HttpClient::send(HttpRequest* request) {
  if (!request) return;
  request->retain();
  Job job;
  job.id = m_nextId++;
  job.url = request->getUrl();
  job.post = request->getRequestType() == HttpRequest::E_POST;
  job.body = request->getRequestData();
  job.headers = request->getHeaders();
  job.settings = m_settings;
  m_pending.emplace(job.id, request);
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_jobs.push_back(std::move(job));
  }
  // A wakeup sent before the worker starts polling ends its next poll at once, so a new job does
  // not wait out the timeout.
  curl_multi_wakeup(static_cast<CURLM*>(m_multi));
}

void HttpClient::run() {
  auto* multi = static_cast<CURLM*>(m_multi);
  std::map<CURL*, std::unique_ptr<Transfer>> transfers;
  std::vector<Result> done;
  while (true) {
    std::deque<Job> jobs;
    {
      std::lock_guard<std::mutex> lock(m_mutex);
      if (m_quit) break;
      jobs.swap(m_jobs);
    }
    for (Job& job : jobs) {
      auto transfer = std::make_unique<Transfer>();
      transfer->job = std::move(job);
      // A failure here still produces a Result, so the request gets its completion and is
      // released.
      if (!transfer->start() || curl_multi_add_handle(multi, transfer->easy) != CURLM_OK) {
        Result failed;
        failed.id = transfer->job.id;
        failed.error = "transfer could not start";
        done.push_back(std::move(failed));
        continue;
      }
      CURL* easy = transfer->easy;
      transfers.emplace(easy, std::move(transfer));
    }

    int running = 0;
    curl_multi_perform(multi, &running);
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
      if (message->msg != CURLMSG_DONE) continue;
      auto it = transfers.find(message->easy_handle);
      if (it == transfers.end()) continue;
      // The result is read before the handle is removed, since removal invalidates the message;
      // erasing the entry then frees the handle.
      done.push_back(it->second->finish(message->data.result));
      curl_multi_remove_handle(multi, it->first);
      transfers.erase(it);
    }

    if (!done.empty()) {
      {
        std::lock_guard<std::mutex> lock(m_mailbox->mutex);
        for (Result& result : done) m_mailbox->results.push_back(std::move(result));
      }
      done.clear();
      std::shared_ptr<Mailbox> mailbox = m_mailbox;
      // The function captures the mailbox rather than the client, which may be destroyed before it
      // runs.
      Director::getInstance()->getScheduler()->performFunctionInMainThread([mailbox] {
        if (mailbox->client) mailbox->client->deliver();
      });
    }
    curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
  }
  // Unfinished transfers are detached before their handles are freed, and yield no results.
  for (auto& [easy, transfer] : transfers) curl_multi_remove_handle(multi, easy);
}

void HttpClient::deliver() {
  // This local copy stays valid if a completion destroys the client, when members can no longer be
  // touched.
  std::shared_ptr<Mailbox> mailbox = m_mailbox;
  std::deque<Result> results;
  {
    std::lock_guard<std::mutex> lock(mailbox->mutex);
    results.swap(mailbox->results);
  }
  for (Result& result : results) {
    auto it = m_pending.find(result.id);
    if (it == m_pending.end()) continue;
    HttpRequest* request = it->second;
    // Erased before the callback, so a client destroyed inside it does not release this request a
    // second time.
    m_pending.erase(it);
    HttpResponse* response = HttpResponse::create(request);
    response->retain();
    response->setSucceed(result.succeed);
    response->setResponseCode(result.responseCode);
    response->setResponseData(std::move(result.data));
    response->setErrorBuffer(result.error);
    Ref* target = request->getTarget();
    HttpResponseSelector selector = request->getSelector();
    if (target && selector) {
      target->retain();
      (target->*selector)(this, response);
      target->release();
    }
    response->release();
    request->release();
    // A completion may have destroyed the client.
    if (!mailbox->client) return;
  }
}

}  // namespace zivo
