/*
 * Registers the most recently constructed application as the global one.
 */
#include "engine/platform/Application.h"

#include "engine/base/Log.h"

namespace zivo {

namespace {
Application* g_application = nullptr;
}

Application::Application() {
  if (g_application) log("Application: a second application object replaces the first");
  g_application = this;
}

Application::~Application() {
  // Destroying an application that was already replaced leaves its successor registered.
  if (g_application == this) g_application = nullptr;
}

Application* Application::getInstance() { return g_application; }

bool Application::run() { return applicationDidFinishLaunching(); }

}  // namespace zivo
