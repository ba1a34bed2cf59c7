#include "support/picture_test.hpp"

#include "platform/host/sdl/sdl_window.hpp"

namespace tresses {
namespace {

MATCHER_P2(IsColorNear, expected, tolerance, "") {
  const Color off = (arg - expected) * 255;
  return std::max({std::abs(off.r), std::abs(off.g), std::abs(off.b), std::abs(off.a)}) <= tolerance + 0.5f;
}

}  // namespace

GlBackend& PictureTest::Backend() {
  // Loading the driver is slow, so all tests share one context. It is never closed, so that it does not
  // depend on the order in which the process's statics end.
  [[maybe_unused]] static const auto* const window = new SdlWindow({.size = {64, 64}, .offscreen = true});
  return _backend ? *_backend : _backend.emplace();
}

testing::Matcher<Color> LooksLike(std::string_view color, int tolerance) {
  return IsColorNear(Reader(Json(std::string(color)), {.file = "LooksLike"}).As<Color>(), tolerance);
}

void PrintTo(const Color& color, std::ostream* out) { *out << Codec<Color>::Write(color).Dump(); }

}  // namespace tresses
