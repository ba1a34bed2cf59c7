/*
 * Creates, decodes, encodes and halves pictures in memory, and reads single pixels from them. Rows
 * run from the bottom up here but from the top down in a PNG, so FromPng and ToPng turn them over,
 * and everything else can rely on one order. Sizes, files and coordinates that cannot be used end
 * in Fail.
 */
#include "platform/render/image.hpp"

#include <cstring>
#include <memory>

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include "platform/core/fail.hpp"

namespace tresses {

Image::Image(glm::ivec2 imageSize, EPixelFormat pixelFormat) : size(imageSize), format(pixelFormat) {
  if (size.x < 0 || size.y < 0) Fail("an image cannot measure {} by {}", size.x, size.y);
  // The start of the row after the last is the size of the whole: 2 by 3 Rgba8 pixels take 3 * 2 *
  // 4 = 24 bytes.
  bytes.resize(RowStart(size.y));
}

Image Image::FromPng(std::string_view file) {
  const auto* data = reinterpret_cast<const stbi_uc*>(file.data());
  const int length = static_cast<int>(file.size());
  glm::ivec2 size{0};
  if (!stbi_info_from_memory(data, length, &size.x, &size.y, nullptr)) Fail("it is not a PNG picture");
  // Checked from the header alone, before memory is spent on decoding the pixels.
  if (std::max(size.x, size.y) > kLongestSide)
    Fail("it measures {} by {}, and no side may exceed {}", size.x, size.y, kLongestSide);
  // The 4 asks for RGBA whatever channels the file has, which matches the default format of the
  // image below.
  const std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
      stbi_load_from_memory(data, length, &size.x, &size.y, nullptr, 4), stbi_image_free);
  if (!pixels)
    Fail("the picture is damaged: {}", stbi_failure_reason() ? stbi_failure_reason() : "cut short");

  Image image(size);
  for (int y = 0; y < size.y; ++y)
    std::memcpy(image.Row(size.y - 1 - y), pixels.get() + image.RowStart(y), image.RowStart(1));
  return image;
}

std::string Image::ToPng() const {
  std::string file;
  // The encoder may hand over the file in several pieces, so each is added to the end.
  const auto append = [](void* text, void* data, int length) {
    static_cast<std::string*>(text)->append(static_cast<const char*>(data), length);
  };
  // Starting at the top row with a negative stride turns the picture the file's way up.
  if (bytes.empty() || !stbi_write_png_to_func(append, &file, size.x, size.y, BytesPerPixel(),
                                               Row(size.y - 1), -size.x * BytesPerPixel()))
    Fail("a picture of {} by {} cannot be encoded", size.x, size.y);
  return file;
}

Image Image::Halved() const {
  if (size.x == 0 || size.y == 0) return *this;
  Image half(glm::max(size / 2, 1), format);
  const int channels = BytesPerPixel();
  // Destination pixel i covers the source pixels from floor(i n / m) up to floor((i + 1) n / m).
  const auto span = [](int i, int from, int to) {
    // Neighbouring spans meet, so each source pixel counts once: from 5 pixels to 2, they are 0 up
    // to 2 and 2 up to 5.
    return std::pair{i * from / to, std::max((i + 1) * from / to, i * from / to + 1)};
  };
  std::vector<std::pair<int, int>> columns(half.size.x);
  for (int x = 0; x < half.size.x; ++x) columns[x] = span(x, size.x, half.size.x);
  for (int y = 0; y < half.size.y; ++y) {
    const auto [top, bottom] = span(y, size.y, half.size.y);
    uint8_t* out = half.Row(y);
    for (const auto& [left, right] : columns) {
      const int count = (bottom - top) * (right - left);
      for (int c = 0; c < channels; ++c) {
        // Starting at half the count rounds to the nearest: 1, 2, 2 and 2 give (2 + 7) / 4 = 2,
        // where plain division would give 1.
        int sum = count / 2;
        for (int row = top; row < bottom; ++row) {
          const uint8_t* in = Row(row) + static_cast<size_t>(left) * channels + c;
          for (int column = left; column < right; ++column, in += channels) sum += *in;
        }
        *out++ = static_cast<uint8_t>(sum / count);
      }
    }
  }
  return half;
}

Color Image::At(int x, int y) const {
  if (x < 0 || y < 0 || x >= size.x || y >= size.y) Fail("pixel ({}, {}) is outside the image", x, y);
  const uint8_t* pixel = Row(y) + static_cast<size_t>(x) * BytesPerPixel();
  const auto channel = [&](int index) { return static_cast<float>(pixel[index]) / 255; };
  // The same values that a shader samples from a texture with only a red channel.
  if (format == EPixelFormat::R8) return {channel(0), 0, 0, 1};
  return {channel(0), channel(1), channel(2), channel(3)};
}

}  // namespace tresses
