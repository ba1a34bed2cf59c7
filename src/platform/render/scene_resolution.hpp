#pragma once

#include "platform/core/math.hpp"

namespace tresses {

/// The size at which the 3D scene is drawn before it is stretched over its target, and whether with four
/// samples a pixel. A target of more than `mostPixels` is drawn at that many, and when frames run long the
/// scene steps down to fewer, giving up its samples last. Only drawing reads it: the simulation sees the
/// screen's size whatever this says.
class SceneResolution {
 public:
  /// A 1080 x 2400 screen, of 2.6 M pixels, has its scene drawn at 848 x 1885; 768 x 1024 is far within it.
  static constexpr int kMostPixels = 1'600'000;

  explicit SceneResolution(int mostPixels = kMostPixels) : _mostPixels(std::max(mostPixels, 1)) {}

  /// What a scene target of `full` pixels is drawn at: `full` itself while it is within the cap and the
  /// frames have room, else smaller in the same shape.
  glm::ivec2 SizeFor(glm::ivec2 full) const;
  /// Whether the scene may take four samples a pixel.
  bool Multisampled() const;

  /// Hears of a frame that took `seconds` from the start of the one before, where it should have taken
  /// `budgetSeconds`.
  void AddFrame(float seconds, float budgetSeconds);

  /// From 0, the full size, to `kLowest`.
  int Level() const { return _level; }
  static constexpr int kLowest = 5;

 private:
  int _mostPixels;
  int _level = 0;
  // The frames since the last verdict.
  float _windowSeconds = 0;
  int _frames = 0, _longFrames = 0;
  /// Seconds in a row of frames on time, and how many of them earn a step back up.
  static constexpr float kFirstPatienceSeconds = 4, kMostPatienceSeconds = 64;
  float _calmSeconds = 0;
  float _patienceSeconds = kFirstPatienceSeconds;
  /// The last step was up, and has not yet held.
  bool _trying = false;
};

}  // namespace tresses
