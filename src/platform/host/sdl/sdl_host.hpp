#pragma once

#include "platform/engine.hpp"
#include "platform/host/frame_pacer.hpp"
#include "platform/host/sdl/sdl_device.hpp"
#include "platform/host/sdl/sdl_input.hpp"
#include "platform/render/gl/gl_backend.hpp"

namespace tresses {

/// Runs the engine in a desktop window.
class SdlHost {
 public:
  /// Throws when there is no display or no OpenGL ES 3, or when the engine cannot start.
  SdlHost(const EngineOptions& engine, const WindowOptions& window);

  /// Plays until the game quits, the window is closed or the process is asked to end. That is always between
  /// two frames, when the store is committed.
  void Run();

 private:
  void TakeEvents();
  void TakeWindowEvent(int kind);
  void RunFrame();
  void SleepWhileMinimised();

  SdlDevice _device;
  Engine _engine;
  GlBackend _backend;
  SdlInput _input;
  FramePacer _pacer{FramePacer::Clock::now()};
  bool _minimised = false;
  bool _presented = false;  ///< for the log, which says when the first picture is
};

}  // namespace tresses
