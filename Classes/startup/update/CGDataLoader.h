#pragma once

#include <atomic>
#include <string>
#include <thread>
#include <vector>

// Loads every data table, in its fixed order, on one worker thread; the main thread polls IsLoaded each frame
// and touches no table before it answers true. A table that does not load is logged and left empty; loading
// always ends. Start, the destructor and LoadAll are for the main thread.
class CGDataLoader {
 public:
  struct Table {
    const char* m_file;
    // Logged when the loader answers false; null: "Load " + file + " failed".
    const char* m_failure;
    // Loads the table from the file's full path.
    bool (*m_load)(const std::string& path);
  };

  // The tables in load order.
  static const std::vector<Table>& Tables();
  // Every table in order, on the calling thread. The table singletons must exist.
  static void LoadAll();

  CGDataLoader() = default;
  // Waits for a worker that still runs.
  ~CGDataLoader();
  CGDataLoader(const CGDataLoader&) = delete;
  CGDataLoader& operator=(const CGDataLoader&) = delete;

  // Makes the table singletons that are missing, then starts the worker. A worker of an earlier start is
  // waited for first, so two never fill the tables at once.
  void Start();
  bool IsLoaded() const { return m_loaded.load(std::memory_order_acquire); }

 private:
  void Join();

  std::thread m_worker;
  std::atomic<bool> m_loaded{false};
};
