#include "platform/render/scene_resolution.hpp"

#include <array>

namespace tresses {
namespace {

/// The share of a target's capped pixels that each level keeps. A step takes about a sixth of the pixels, a
/// twelfth of each side, which is softer or sharper but does not jump; the last gives up the samples instead.
constexpr std::array kShares{1.0, 0.84, 0.71, 0.6, 0.5, 0.5};
static_assert(kShares.size() == SceneResolution::kLowest + 1);

/// A frame this much over its budget is long: a display's beat wavers by less.
constexpr float kLongBy = 1.25f;
/// A verdict needs frames over this long, so that one slow frame, such as a scene's load, settles nothing.
constexpr float kWindowSeconds = 1;
constexpr int kLeastFrames = 4;
/// Shares of long frames in a window: at least the first steps down; at most the second counts as room.
constexpr float kStruggling = 0.5f, kCalm = 0.1f;
/// Seconds of room after a step up that show it held.
constexpr float kHeldSeconds = 3;

}  // namespace

glm::ivec2 SceneResolution::SizeFor(glm::ivec2 full) const {
  const double pixels = static_cast<double>(full.x) * full.y;
  const double share = std::min(1.0, _mostPixels / pixels) * kShares[_level];
  if (share >= 1) return full;
  return glm::max(glm::ivec2(glm::dvec2(full) * std::sqrt(share)), 1);
}

bool SceneResolution::Multisampled() const { return _level < kLowest; }

void SceneResolution::AddFrame(float seconds, float budgetSeconds) {
  _windowSeconds += seconds;
  ++_frames;
  _longFrames += seconds > budgetSeconds * kLongBy;
  if (_windowSeconds < kWindowSeconds || _frames < kLeastFrames) return;
  const float longShare = static_cast<float>(_longFrames) / _frames;
  const float window = std::exchange(_windowSeconds, 0.0f);
  _frames = _longFrames = 0;

  if (longShare >= kStruggling) {
    // A step up that did not hold is tried again only after twice the wait, so that a scene that a level
    // cannot quite bear does not switch back and forth.
    if (std::exchange(_trying, false))
      _patienceSeconds = std::min(_patienceSeconds * 2, kMostPatienceSeconds);
    _level = std::min(_level + 1, kLowest);
    _calmSeconds = 0;
    return;
  }
  _calmSeconds = longShare <= kCalm ? _calmSeconds + window : 0;
  if (_trying && _calmSeconds >= kHeldSeconds) {
    _trying = false;
    _patienceSeconds = kFirstPatienceSeconds;
  }
  if (_level > 0 && !_trying && _calmSeconds >= _patienceSeconds) {
    --_level;
    _trying = true;
    _calmSeconds = 0;
  }
}

}  // namespace tresses
