#pragma once

#include <functional>

#include "platform/engine.hpp"
#include "platform/host/headless/headless_device.hpp"

namespace tresses {

/// Runs the engine without a window. Its owner drives the clock and the pointer.
class HeadlessHost {
 public:
  HeadlessDevice device;
  Engine engine;
  float frameSeconds = 1.0f / 60;

  explicit HeadlessHost(const EngineOptions& options, HeadlessDevice machine = {})
      : device(std::move(machine)), engine(options, device) {}

  void Step(int frames = 1);
  /// Steps the whole number of frames that is nearest to `seconds` of real time.
  void Run(float seconds);
  /// Steps until `done()` holds, but for no more than `seconds`; returns whether it holds.
  bool RunUntil(const std::function<bool()>& done, float seconds);

  // Each of these steps the frames in which the game sees it.
  void Press(Vec2 pixel);
  void MoveTo(Vec2 pixel);
  void Release();
  void Tap(Vec2 pixel);
  void Drag(Vec2 from, Vec2 to, float seconds);
  void PressKey(EKey key);

 private:
  int FramesIn(float seconds) const { return static_cast<int>(std::lround(seconds / frameSeconds)); }
};

}  // namespace tresses
