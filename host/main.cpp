/*
 * Fills the options with the build's folders, lets the command line change them, and runs the game
 * through HostRunner.
 */
#include <cstdio>
#include <memory>

#include "HostOptions.h"
#include "HostPlatform.h"
#include "HostRunner.h"
#include "startup/CGApplication.h"

int main(int argc, char** argv) {
  HostOptions options;
  options.resources = GAME_RESOURCES_DIR;
  options.placeholderArt = GAME_PLACEHOLDER_ART_DIR;
  // A result of zero or more ends the program with that exit code.
  if (int exit = HostOptions::parse(argc, argv, options); exit >= 0) return exit;
  HostPlatform platform(!options.verbose);
  HostRunner runner(options, [] { return std::make_unique<CGApplication>(); });
  return runner.run();
}
