// devserver: the stand-in game server on loopback, for the desktop host and the tests.
//
//   devserver --port N --root DIR [options]
//
// Prints "listening on http://127.0.0.1:PORT" once it serves; runs until it is stopped. See docs/network.md.

#include <csignal>
#include <cstdio>
#include <string>

#include "DevServer.h"

namespace {

DevServer* g_server = nullptr;

}  // namespace

int main(int argc, char** argv) {
  DevServerOptions options;
  options.resources = GAME_RESOURCES_DIR;
  options.root = DEVSERVER_SAMPLE_DIR;
  std::string error;
  if (!options.Parse(argc, argv, error)) {
    std::fprintf(stderr, "devserver: %s\n%s", error.c_str(), DevServerOptions::kUsage);
    return 2;
  }
  DevGame::LoadTables(options.resources);
  DevServer server(options);
  if (server.Bind() <= 0) {
    std::fprintf(stderr, "devserver: cannot listen on 127.0.0.1:%d\n", options.port);
    return 1;
  }
  g_server = &server;
  std::signal(SIGINT, [](int) { g_server->Stop(); });
  std::signal(SIGTERM, [](int) { g_server->Stop(); });
  std::printf("listening on %s\n", server.Address().c_str());
  std::fflush(stdout);
  server.Serve();
  return 0;
}
