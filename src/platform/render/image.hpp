#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/content/reflect.hpp"
#include "platform/core/color.hpp"
#include "platform/core/math.hpp"

namespace tresses {

/// A shader reads the one channel of `R8` as red.
REFLECTED_ENUM(EPixelFormat, Rgba8, R8)

/// Pixels in memory, row by row from the bottom. Colours are sRGB with straight alpha.
struct Image {
  /// The longest side that the game uses; any phone with OpenGL ES 3 takes it.
  static constexpr int kLongestSide = 4096;

  glm::ivec2 size{0};
  EPixelFormat format = EPixelFormat::Rgba8;
  std::vector<uint8_t> bytes;

  Image() = default;
  /// All bytes are 0.
  explicit Image(glm::ivec2 imageSize, EPixelFormat pixelFormat = EPixelFormat::Rgba8);

  /// Fails, saying why, when `file` is not a whole PNG.
  static Image FromPng(std::string_view file);
  std::string ToPng() const;
  /// The next smaller copy for drawing from afar: each side halves, rounded down but never below 1, and each
  /// pixel is the mean of those that it covers, two or three a side.
  Image Halved() const;

  int BytesPerPixel() const { return format == EPixelFormat::R8 ? 1 : 4; }
  uint8_t* Row(int y) { return bytes.data() + RowStart(y); }
  const uint8_t* Row(int y) const { return bytes.data() + RowStart(y); }
  /// Fails outside the image.
  Color At(int x, int y) const;

 private:
  size_t RowStart(int y) const { return static_cast<size_t>(y) * size.x * BytesPerPixel(); }
};

}  // namespace tresses
