#pragma once

namespace tresses {

struct Remap {
  /// Maps in1..in2 linearly onto out1..out2. Each flag keeps the value from passing that end, the first
  /// of a pair from below and the second from above. An input range of no width gives `out1`.
  static float remap(float value, float in1, float in2, float out1, float out2, bool in1Clamped = false,
                     bool in2Clamped = false, bool out1Clamped = false, bool out2Clamped = false) {
    if (in1 == in2) return out1;
    if (in1Clamped && value < in1) value = in1;
    if (in2Clamped && value > in2) value = in2;
    float result = (out2 - out1) * (value - in1) / (in2 - in1) + out1;
    if (out1Clamped && result < out1) result = out1;
    if (out2Clamped && result > out2) result = out2;
    return result;
  }
};

}  // namespace tresses
