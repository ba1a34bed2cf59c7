#pragma once

#include "platform/core/color.hpp"
#include "platform/core/math.hpp"

namespace tresses {

/// The colour as amounts of light, which is what vertices hold and shaders work with. Alpha stays as it is.
inline Vec4 ToLinear(Color color) {
  const auto decode = [](float c) {
    return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
  };
  return {decode(color.r), decode(color.g), decode(color.b), color.a};
}

}  // namespace tresses
