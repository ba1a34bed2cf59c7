#include "platform/host/sdl/sdl_host.hpp"

#include <thread>

#include <SDL.h>

#include "platform/core/log.hpp"
#include "platform/host/application.hpp"

namespace tresses {
namespace {

/// A signal that reaches another thread does not wake this one, so even an idle host looks now and then.
constexpr int kLongestIdleMilliseconds = 250;

}  // namespace

SdlHost::SdlHost(const EngineOptions& engine, const WindowOptions& window)
    : _device(window), _engine(engine, _device) {}

void SdlHost::Run() {
  _engine.Launch();
  for (TakeEvents(); !Application::IsQuitting(); TakeEvents())
    _minimised ? SleepWhileMinimised() : RunFrame();
}

void SdlHost::TakeEvents() {
  SDL_Event event;
  // What follows a resize waits for the next frame, so that a press meets the new layout.
  const glm::ivec2 screenSize = _device.ScreenSize();
  while (_device.ScreenSize() == screenSize && SDL_PollEvent(&event)) {
    if (event.type == SDL_QUIT) Application::Quit();  // also for SIGINT and SIGTERM
    if (event.type == SDL_WINDOWEVENT) TakeWindowEvent(event.window.event);
    glm::ivec2 size;
    SDL_GetWindowSize(_device.window.Native(), &size.x, &size.y);
    _input.Take(event, size);
  }
}

void SdlHost::TakeWindowEvent(int kind) {
  _device.Measure();
  if (kind == SDL_WINDOWEVENT_MINIMIZED || kind == SDL_WINDOWEVENT_HIDDEN) _minimised = true;
  if (kind == SDL_WINDOWEVENT_RESTORED || kind == SDL_WINDOWEVENT_SHOWN || kind == SDL_WINDOWEVENT_MAXIMIZED)
    _minimised = false;
  if (Mixer* mixer = _device.SoundMixer()) mixer->SetPaused(_minimised);
}

void SdlHost::RunFrame() {
  const float seconds = _pacer.BeginFrame(FramePacer::Clock::now(), Application::TargetFrameRate());
  _engine.Step(seconds);
  _backend.FollowFrame(seconds);
  _backend.DrawFrame();
  _engine.FinishFrame();
  _device.window.Present();
  if (!_presented) Log::Info("the first picture is on the screen");
  _presented = true;
  std::this_thread::sleep_until(_pacer.NextFrameDue());
}

void SdlHost::SleepWhileMinimised() {
  SDL_WaitEventTimeout(nullptr, kLongestIdleMilliseconds);
  _pacer = FramePacer(FramePacer::Clock::now());  // the time away does not count
}

}  // namespace tresses
