#pragma once

namespace zivo {

// The program's application object: the platform calls its three callbacks. One exists at a time.
class Application {
 public:
  Application();
  virtual ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  // Null until an application is constructed.
  static Application* getInstance();

  virtual bool applicationDidFinishLaunching() = 0;
  virtual void applicationDidEnterBackground() = 0;
  virtual void applicationWillEnterForeground() = 0;

  // Starts the application: runs finished launching and answers its result.
  bool run();
};

}  // namespace zivo
