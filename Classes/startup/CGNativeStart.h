#pragma once

// What the renderer's native start does each time the GL surface is created. The first start sets the frame
// size, makes the application object (once per process) and runs it; a later start means the GL context was
// recreated: the cached textures are rebuilt from what the cache keeps, the renderer's drawing state is
// reset, and only then "event_come_to_foreground" is posted.
class CGNativeStart {
 public:
  static constexpr const char* kComeToForeground = "event_come_to_foreground";

  // True when this start ran the application.
  static bool OnSurfaceCreated(int width, int height);
};
