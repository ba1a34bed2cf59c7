#pragma once

#include <vector>

#include "platform/content/codec.hpp"

namespace tresses {

/// A function of time drawn through keys, level before the first and after the last.
///
/// Content lists the keys in rising time, each as [time, value] or [time, value, slope] or
/// [time, value, slopeIn, slopeOut]. Between keys without slopes the curve is straight.
class Curve {
 public:
  struct Key {
    float time, value, slopeIn, slopeOut;
  };

  Curve() = default;
  explicit Curve(std::vector<Key> keys) : _keys(std::move(keys)) {}

  /// 0 when there are no keys.
  float Evaluate(float time) const;
  const std::vector<Key>& Keys() const { return _keys; }

 private:
  std::vector<Key> _keys;
};
DECLARE_CODEC(Curve);

}  // namespace tresses
