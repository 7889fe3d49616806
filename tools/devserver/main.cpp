// devserver: the stand-in game server on loopback, for the desktop host and the tests. See `devserver --help`
// and docs/network.md.

#include <csignal>
#include <cstdio>
#include <string>
#include <vector>

#include "DevServer.h"
#include "common/GameCommon.h"

namespace {

// A signal handler is a plain function pointer and can capture nothing, so the handlers reach the
// server through this pointer.
DevServer* g_server = nullptr;

}  // namespace

int main(int argc, char** argv) {
  DevServerOptions options;
  options.resources = GAME_RESOURCES_DIR;
  options.root = DEVSERVER_SAMPLE_DIR;
  // A negative result means carry on; zero or more is the exit status.
  if (int exit = options.Parse(argc, argv); exit >= 0) return exit;
  // The sink is replaced before the tables load, so their log lines are dropped too.
  if (!options.verbose) GameCommon::SetLogSink([](const char*) {});
  std::vector<std::string> failed = DevGame::LoadTables(options.resources);
  if (!failed.empty()) {
    std::string names;
    for (const std::string& name : failed) names += (names.empty() ? "" : ", ") + name;
    std::fprintf(stderr, "devserver: --resources %s: the tables did not load: %s\n",
                 options.resources.c_str(), names.c_str());
    return 2;
  }
  DevServer server(options);
  // Binding comes before the "listening on" line, so whoever reads that line can already connect.
  if (server.Bind() <= 0) {
    std::fprintf(stderr, "devserver: cannot listen on 127.0.0.1:%d: %s\n", options.port,
                 server.BindError().c_str());
    return 1;
  }
  g_server = &server;
  std::signal(SIGINT, [](int) { g_server->Stop(); });
  std::signal(SIGTERM, [](int) { g_server->Stop(); });
  std::printf("listening on %s\n", server.Address().c_str());
  // Output to a pipe is buffered, and a waiting parent process would otherwise not see the address
  // while the server runs.
  std::fflush(stdout);
  server.Serve();
  return 0;
}
