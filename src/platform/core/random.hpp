#pragma once

#include <cstdint>
#include <iterator>

#include "platform/core/ambient.hpp"

namespace tresses {

/// A stream of random numbers that is the same on every machine for one seed (SplitMix64).
class RandomStream {
 public:
  explicit RandomStream(uint64_t seed) : _state(seed) {}

  /// From the closed range [min, max].
  float Range(float min, float max) {
    constexpr float kLargest = (1 << 24) - 1;
    const float t = static_cast<float>(Next() >> 40) / kLargest;
    return t == 1 ? max : min + (max - min) * t;
  }

  /// From the half-open range [min, max); `min` when that is empty.
  int Range(int min, int max) {
    if (max <= min) return min;
    return static_cast<int>(min + static_cast<int64_t>(Next() % static_cast<uint64_t>(int64_t{max} - min)));
  }

  uint64_t Next() {
    uint64_t bits = _state += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
  }

 private:
  uint64_t _state;
};

/// The game's random numbers. Decoration draws from a stream of its own, so that it cannot change the game.
class Random : public Ambient<Random> {
 public:
  explicit Random(uint64_t seed) : _stream(seed) {}

  static float Range(float min, float max) { return Get()._stream.Range(min, max); }
  static int Range(int min, int max) { return Get()._stream.Range(min, max); }

  template <class List>
  static const auto& Pick(const List& list) {
    if (std::empty(list)) Fail("cannot pick from an empty list");
    return list[Range(0, static_cast<int>(std::size(list)))];
  }

 private:
  RandomStream _stream;
};

}  // namespace tresses
