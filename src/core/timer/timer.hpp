#pragma once

#include <any>
#include <functional>
#include <vector>

#include "platform/scene/component.hpp"

namespace tresses {

/// Delayed calls for any code. They count game time, never run inside the call that starts them, and cannot
/// be cancelled. They belong to one scene object, "Timer", and are dropped with it. That object belongs to
/// the scene that made the game's services, so it outlives every other scene.
class Timer final : public Component {
 public:
  using Callback = std::function<void()>;
  using Arguments = std::vector<std::any>;

  static constexpr int kForever = -1;

  /// `callback` runs even when what it refers to is gone, so it holds `Ref`s or services, never a component's
  /// `this`.
  static void Delay(float delay, Callback callback);
  /// The same, but only if `owner` still exists.
  static void Delay(float delay, const Object& owner, Callback callback);
  static void Delay(float delay, std::function<void(const Arguments&)> callback, Arguments args);
  static void DelayUnscaled(float delay, Callback callback);

  /// Waits and then calls, `totalTimes` times or `kForever`.
  static void Periodic(float delay, int totalTimes, Callback action);

  /// Waits before each action.
  static void Sequenced(float delay, std::vector<Callback> actions);
  /// Fails, and calls nothing, unless there is a delay for every action.
  static void Sequenced(std::vector<float> delays, std::vector<Callback> actions);

 private:
  static void Start(Routine routine);
  static void CreateTimer();

  static inline Ref<Timer> instance;
};

}  // namespace tresses
