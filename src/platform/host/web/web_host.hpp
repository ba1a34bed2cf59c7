#pragma once

#include <optional>

#include "platform/engine.hpp"
#include "platform/host/frame_pacer.hpp"
#include "platform/host/web/page.hpp"
#include "platform/host/web/web_device.hpp"
#include "platform/render/gl/gl_backend.hpp"

namespace tresses {

/// Runs the engine in a web page. The page owns the loop and the events, and calls in through
/// web_bindings.cpp. No C++ exception may reach it: a failure that ends the game is logged and shows in
/// `State`.
class WebHost {
 public:
  enum class EState { Loading, Playing, Quit, Failed };

  /// Makes the page's WebGL 2 context current and launches the game. `awaited` lists the content files that
  /// the page has yet to bring, as [path, part] pairs: see `Content::Await`.
  WebHost(const EngineOptions& options, const JsValue& awaited);

  /// `Loading` until there is something to see.
  EState State() const { return _state; }

  /// What the last frame drew its largest scene target at, which may be less than the screen: for tests.
  int ScenePixels() const { return _backend ? static_cast<int>(_backend->Stats().scenePixels) : 0; }

  /// In pixels.
  void SetScreen(int width, int height, float left, float bottom, float right, float top);
  /// Runs and draws a frame, unless the display is faster than the game and none is due.
  void RunFrame(double milliseconds);
  /// Fades the sound out and lets go of the pointer. The time until the next frame does not count.
  void Pause();
  /// The page has put an awaited file in the content folder.
  void Arrive(const std::string& path);
  /// Whether the game waits for files before it goes on.
  bool IsWaiting() const;
  /// Forgets all that was on the GPU; the next frame puts it there again.
  void LoseContext() { _backend.reset(); }

  /// The next stereo frames, interleaved. The array is good until the next call into the host.
  JsValue PullSound(int frames);

  /// Compiles every material's shader, logs those that fail and returns how many materials there are. WebGL
  /// refuses some of what OpenGL ES allows, and play alone would not reach every shader.
  int CheckMaterials();

 private:
  void StepAndDraw(float seconds);
  void End(const std::exception& failure);

  WebDevice _device;
  std::optional<Engine> _engine;
  std::optional<GlBackend> _backend;
  std::optional<FramePacer> _pacer;  ///< none while paused
  std::vector<AudioFrame> _sound;
  EState _state = EState::Loading;
};

}  // namespace tresses
