#pragma once

#include <string_view>

#include "platform/core/event.hpp"
#include "platform/inject/container.hpp"

namespace tresses {

/// The period of play of the interlude, which owns what the salons place.
inline constexpr std::string_view kInterludeKind = "interlude";
/// The interlude's windows, whose pictures that no other content shows, such as the salons' map, wait
/// through the stages.
inline constexpr std::string_view kInterludeWindows = "templates/windows/idle.json";

/// The interlude between two stages, in which the game leaves the chair for the player's salons.
class IIdleService : public Service {
 public:
  Event<> OnIdleStarted;
  /// Raised before the stages go on.
  Event<> OnIdleEnded;

  virtual bool IsPlaying() const = 0;
  /// Whether the interlude is due before the current stage.
  virtual bool IsIdleReady() const = 0;
  /// Does nothing while an interlude runs.
  virtual void StartIdle() = 0;
  /// Hands back to the stages.
  virtual void EndIdle() = 0;
  /// The stage id at which the latest interlude started.
  virtual int IdleStageId() const = 0;
};

}  // namespace tresses
