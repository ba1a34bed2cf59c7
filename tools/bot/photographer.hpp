#pragma once

#include <optional>
#include <string>
#include <vector>

#include "bot/options.hpp"
#include "platform/host/sdl/sdl_window.hpp"
#include "platform/render/gl/gl_backend.hpp"

namespace tresses::bot {

/// Draws what the options ask for: every frame, the notable moments, or nothing.
class Photographer {
 public:
  explicit Photographer(const Options& options);

  /// Asks for a picture after `delay` seconds of the game's real time.
  void Shoot(std::string name, float delay = 0);
  void AfterFrame();
  /// Drops all that refers to the engine, which is about to end.
  void ForgetEngine();

  /// The most that any drawn frame cost; none when nothing is drawn.
  const std::optional<RenderStats>& Peak() const { return _peak; }
  /// Milliseconds of wall time to draw each frame to its end, when every frame is drawn.
  const std::vector<float>& DrawMilliseconds() const { return _drawMilliseconds; }

 private:
  struct Shot {
    std::string name;
    double time;
  };

  GlBackend& Backend();
  void Save(const std::string& name);
  void NoteCost();

  const Options& _options;
  std::optional<SdlWindow> _window;
  std::optional<GlBackend> _backend;
  std::vector<Shot> _due;
  int _taken = 0;
  std::optional<RenderStats> _peak;
  std::vector<float> _drawMilliseconds;
};

}  // namespace tresses::bot
