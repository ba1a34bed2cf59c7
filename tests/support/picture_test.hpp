#pragma once

#include <optional>

#include "platform/render/gl/gl_backend.hpp"
#include "support/game_test.hpp"

namespace tresses {

/// A game test that can look at the screen. It needs no display.
class PictureTest : public GameTest {
 protected:
  /// Draws the running engine's frame at `device.screenSize`. Pixel (0, 0) is the lower left.
  Image Picture() { return Backend().CaptureFrame(); }
  GlBackend& Backend();
  /// The next picture is drawn by a new back end, as after a lost context.
  void ForgetGpuCopies() { _backend.reset(); }

 private:
  std::optional<GlBackend> _backend;
};

/// Whether a colour is within `tolerance` of "#RRGGBB[AA]" in each channel, counted in steps of a byte.
testing::Matcher<Color> LooksLike(std::string_view color, int tolerance = 4);

void PrintTo(const Color& color, std::ostream* out);

}  // namespace tresses
