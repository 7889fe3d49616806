#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "DevServer.h"
#include "core/config/CGClientConfig.h"
#include "core/config/CGUserConfig.h"
#include "core/net/WebClient.h"
#include "engine/network/HttpClient.h"
#include "support/TestPaths.h"

namespace testsupport {

// The stand-in server on loopback for one test, with the client configuration pointed at it: the update
// address, the game-open address and the chosen game server. Only for suites that link devserver_lib.
// Stops the server and drops the request client when it goes.
class LoopbackServer {
 public:
  explicit LoopbackServer(const std::string& updateRoot, int listVersion = 1000000) {
    DevGame::LoadTables(resourcePath(""));
    DevServerOptions options;
    options.root = updateRoot;
    options.listVersion = listVersion;
    m_server = std::make_unique<DevServer>(options);
    EXPECT_GT(m_server->Start(), 0);
    CGClientConfig* config = CGClientConfig::Create();
    config->m_updateUrl = m_server->Address() + "/update/";
    config->m_gameOpenUrl = m_server->Address() + "/gameopen";
    CGUserConfig::Create()->m_server.m_address = m_server->Address() + "/game";
  }
  ~LoopbackServer() {
    WebClient::DestroyInstance();
    zivo::HttpClient::destroyInstance();
    m_server->Stop();
  }
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;

  DevServer& server() { return *m_server; }

 private:
  std::unique_ptr<DevServer> m_server;
};

}  // namespace testsupport
