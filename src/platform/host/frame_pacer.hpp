#pragma once

#include <algorithm>
#include <chrono>
#include <utility>

namespace tresses {

/// Tells a host when frames are due, and how long they were.
class FramePacer {
 public:
  using Clock = std::chrono::steady_clock;

  explicit FramePacer(Clock::time_point now) : _began(now), _due(now) {}

  /// Returns the seconds since the frame before began.
  float BeginFrame(Clock::time_point now, int framesPerSecond) {
    // Counting on from when this frame was due keeps late wake-ups from adding up. A slow frame is not made
    // up for.
    const Clock::duration period = Clock::duration(std::chrono::seconds(1)) / framesPerSecond;
    _due = std::max(_due, now - period / 2) + period;
    return std::chrono::duration<float>(now - std::exchange(_began, now)).count();
  }

  Clock::time_point NextFrameDue() const { return _due; }

 private:
  Clock::time_point _began, _due;
};

}  // namespace tresses
