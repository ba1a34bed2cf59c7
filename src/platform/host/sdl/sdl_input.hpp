#pragma once

#include <cstdint>
#include <optional>

#include "platform/core/math.hpp"

union SDL_Event;
struct SDL_TouchFingerEvent;

namespace tresses {

/// Turns SDL's events into the engine's input. The left mouse button or one finger is the pointer.
class SdlInput {
 public:
  /// `windowSize` is in the desktop's units, as the mouse's positions are.
  void Take(const SDL_Event& event, Vec2 windowSize);

 private:
  void TakeFinger(const SDL_TouchFingerEvent& event);
  void Cancel();

  std::optional<int64_t> _finger;  ///< the one that holds the pointer
  bool _mouseHeld = false;
};

}  // namespace tresses
