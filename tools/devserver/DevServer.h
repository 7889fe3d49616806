#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "DevGame.h"
#include "DevServerOptions.h"
#include "DevUpdateFolder.h"

namespace httplib {
class Server;
}

// The stand-in game server on loopback: POST /game and /gameopen take "package=" and the Base64 text of one
// request frame and answer the XML envelope of one reply frame; GET /update/NAME serves the update folder.
//
//   DevServer server(options);
//   int port = server.Start();   // bound on 127.0.0.1, served on a thread of its own
//   ...
//   server.Stop();
class DevServer {
 public:
  explicit DevServer(const DevServerOptions& options);
  ~DevServer();

  // Binds and starts serving; the bound port, or 0 when binding failed.
  int Start();
  // Binds without serving: the bound port, or 0 (BindError says why; a port in use is refused).
  int Bind();
  // Serves on the calling thread until Stop.
  void Serve();
  void Stop();

  int Port() const { return m_port; }
  const std::string& BindError() const { return m_bindError; }
  std::string Address() const { return "http://127.0.0.1:" + std::to_string(m_port); }
  void SetFaults(const DevFaults& faults);
  DevFaults Faults();
  DevGame& Game() { return m_game; }
  int GameRequestCount();
  // The body of the last /game request, as it came.
  std::string LastBody();

 private:
  // The faults for the request now arriving, counting one off a limited plan.
  DevFaults TakeFaults(const std::string& body);
  std::string HandlePackage(const std::string& body, int& status, bool gameChannel);

  DevServerOptions m_options;
  DevGame m_game;
  DevUpdateFolder m_updates;
  std::unique_ptr<httplib::Server> m_http;
  int m_listenSocket = -1;
  std::thread m_thread;
  int m_port = 0;
  std::string m_bindError;
  std::mutex m_faultMutex;
  DevFaults m_faults;
  int m_gameRequests = 0;
  std::string m_lastBody;
};
