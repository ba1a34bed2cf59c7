/*
 * Draws off screen after a frame has run, either to measure each frame or to save the pictures
 * that have come due. The window lasts as long as this object, while the backend is made at first
 * use and dropped with each engine.
 */
#include "bot/photographer.hpp"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fstream>

#include <GLES3/gl3.h>

#include "platform/core/time.hpp"

namespace tresses::bot {

Photographer::Photographer(const Options& options) : _options(options) {
  // Without drawing there is neither window nor peak. Nothing touches them then, since `Shoot`
  // keeps no request without a folder.
  if (!options.render && options.shotsFolder.empty()) return;
  _window.emplace(WindowOptions{.size = options.screenSize, .offscreen = true});
  _peak.emplace();
  if (!options.shotsFolder.empty()) std::filesystem::create_directories(options.shotsFolder);
}

void Photographer::Shoot(std::string name, float delay) {
  if (!_options.shotsFolder.empty()) _due.push_back({std::move(name), Time::RealNow() + delay});
}

void Photographer::AfterFrame() {
  if (_options.render) {
    const auto start = std::chrono::steady_clock::now();
    Backend().DrawFrame();
    // Waits until the GPU is done; otherwise the time would cover little more than handing over
    // the commands.
    glFinish();
    const std::chrono::duration<float, std::milli> drawing = std::chrono::steady_clock::now() - start;
    _drawMilliseconds.push_back(drawing.count());
    _window->Present();
    NoteCost();
  }
  const auto isDue = [](const Shot& shot) { return shot.time <= Time::RealNow(); };
  for (const Shot& shot : _due) {
    if (isDue(shot)) Save(shot.name);
  }
  std::erase_if(_due, isDue);
}

void Photographer::ForgetEngine() {
  // The next call of `Backend` makes a new one. Pictures still due are lost, but the count, the
  // peak and the timings carry on.
  _backend.reset();
  _due.clear();
}

GlBackend& Photographer::Backend() { return _backend ? *_backend : _backend.emplace(); }

void Photographer::Save(const std::string& name) {
  // The running number keeps pictures of the same name apart and in order: a third one named map
  // becomes 0003_map.png.
  const std::filesystem::path path = _options.shotsFolder / fmt::format("{:04}_{}.png", ++_taken, name);
  std::ofstream file(path, std::ios::binary);
  // Flushed before the test, so that a failure to write out the buffer is noticed too.
  if (!(file << Backend().CaptureFrame().ToPng() << std::flush))
    Fail("cannot write {}: {}", path.string(), std::strerror(errno));
  NoteCost();
}

void Photographer::NoteCost() {
  // Each maximum is taken by itself, so the peak may join figures of different frames.
  _peak->drawCalls = std::max(_peak->drawCalls, Backend().Stats().drawCalls);
  _peak->triangles = std::max(_peak->triangles, Backend().Stats().triangles);
  _peak->scenePixels = std::max(_peak->scenePixels, Backend().Stats().scenePixels);
  _peak->bytesHeld = std::max(_peak->bytesHeld, Backend().Stats().bytesHeld);
}

}  // namespace tresses::bot
