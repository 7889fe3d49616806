/*
 * Queues file reads for a worker thread, which the first load starts. The worker takes requests in
 * order, reads without holding the mutex and posts each completion to the scheduler; the mutex
 * guards the queue and the quit flag.
 */
#include "engine/scene/AsyncImageLoader.h"

#include <memory>

#include "engine/director/Director.h"
#include "engine/director/Scheduler.h"
#include "engine/platform/FileUtils.h"

namespace zivo {

AsyncImageLoader::AsyncImageLoader(size_t maxFileSize) : m_maxFileSize(maxFileSize) {}

AsyncImageLoader::~AsyncImageLoader() {
  {
    // Set under the lock, or the worker could test the flag, miss the wake and sleep on. Requests
    // still queued are dropped without a completion, and join waits for a read under way.
    std::lock_guard<std::mutex> lock(m_mutex);
    m_quit = true;
  }
  m_wake.notify_all();
  if (m_thread.joinable()) m_thread.join();
}

void AsyncImageLoader::load(const std::string& fullPath, Completion done) {
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_requests.push_back({fullPath, std::move(done)});
    if (!m_thread.joinable()) m_thread = std::thread(&AsyncImageLoader::run, this);
  }
  m_wake.notify_one();
}

void AsyncImageLoader::run() {
  while (true) {
    Request request;
    {
      std::unique_lock<std::mutex> lock(m_mutex);
      m_wake.wait(lock, [this] { return m_quit || !m_requests.empty(); });
      if (m_quit) return;
      request = std::move(m_requests.front());
      m_requests.pop_front();
    }
    // Shared so that the posted function keeps the bytes alive after this pass of the loop.
    auto bytes = std::make_shared<std::vector<char>>();
    bool ok = FileUtils::readWholeFile(request.path, *bytes, m_maxFileSize);
    Completion done = std::move(request.done);
    Director::getInstance()->getScheduler()->performFunctionInMainThread(
        [done, ok, bytes] { done(ok, *bytes); });
  }
}

}  // namespace zivo
