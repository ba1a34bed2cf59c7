/*
 * Drives the engine by hand: pointer and key calls queue a report in Input and then step, and each
 * step finishes its frame before the next begins.
 */
#include "platform/host/headless/headless_host.hpp"

namespace tresses {

void HeadlessHost::Step(int frames) {
  for (int i = 0; i < frames; ++i) {
    engine.Step(frameSeconds);
    engine.FinishFrame();
  }
}

void HeadlessHost::Run(float seconds) { Step(FramesIn(seconds)); }

bool HeadlessHost::RunUntil(const std::function<bool()>& done, float seconds) {
  // `done` is asked before each frame, so nothing is stepped when it holds already.
  for (int left = FramesIn(seconds); left > 0 && !done(); --left) Step();
  return done();
}

void HeadlessHost::Press(Vec2 pixel) {
  Input::Get().Press(pixel);
  Step();
}

void HeadlessHost::MoveTo(Vec2 pixel) {
  Input::Get().Move(pixel);
  Step();
}

void HeadlessHost::Release() {
  Input::Get().Release();
  Step();
}

void HeadlessHost::Tap(Vec2 pixel) {
  Press(pixel);
  Release();
}

void HeadlessHost::Drag(Vec2 from, Vec2 to, float seconds) {
  Press(from);
  // With no frames the pointer would never reach `to`. At 60 frames a second, 0.1 s gives 6 moves.
  const int frames = std::max(FramesIn(seconds), 1);
  for (int i = 1; i <= frames; ++i) MoveTo(Lerp(from, to, static_cast<float>(i) / frames));
  Release();
}

void HeadlessHost::PressKey(EKey key) {
  Input::Get().PressKey(key);
  Step();
}

}  // namespace tresses
