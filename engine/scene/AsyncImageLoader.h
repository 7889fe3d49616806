#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace zivo {

// One worker thread that reads whole files by full path and hands the bytes to the main thread through the
// scheduler's queue. The thread starts with the first request and lives as long as the process.
class AsyncImageLoader {
 public:
  using Completion = std::function<void(bool ok, std::vector<char>& bytes)>;

  explicit AsyncImageLoader(size_t maxFileSize);
  ~AsyncImageLoader();
  AsyncImageLoader(const AsyncImageLoader&) = delete;
  AsyncImageLoader& operator=(const AsyncImageLoader&) = delete;

  // `done` runs on the main thread, during a frame.
  void load(const std::string& fullPath, Completion done);

 private:
  struct Request {
    std::string path;
    Completion done;
  };
  void run();

  size_t m_maxFileSize;
  std::mutex m_mutex;
  std::condition_variable m_wake;
  std::deque<Request> m_requests;
  bool m_quit = false;
  std::thread m_thread;
};

}  // namespace zivo
