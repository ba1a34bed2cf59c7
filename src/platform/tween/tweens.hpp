#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/core/ambient.hpp"
#include "platform/core/ref.hpp"
#include "platform/tween/ease.hpp"

namespace tresses {

enum class ELoop {
  Restart,
  Yoyo,  ///< every second leg runs backwards
};

struct TweenState;

/// Names a tween. Its settings chain, straight after the call that started it. All is safe once it is over.
class Tween {
 public:
  static constexpr int kEndless = -1;

  Tween() = default;
  explicit Tween(TweenState& state);

  /// Linear unless set.
  Tween Ease(EEase ease) const;
  Tween Delay(float seconds) const;
  /// There and back is two `legs`.
  Tween Loop(ELoop loop, int legs = kEndless) const;
  /// Runs in real time instead of game time.
  Tween RealTime() const;
  /// After the delay, before the first step.
  Tween OnStart(std::function<void()> callback) const;
  /// After the last step; never when it was cancelled or its target is gone.
  Tween OnComplete(std::function<void()> callback) const;

  bool IsRunning() const;
  /// Leaves the value where it is.
  void Cancel() const;

 private:
  template <class Field, class Value>
  Tween With(Field TweenState::*field, Value value) const;

  Ref<TweenState> _state;
};

/// Runs all tweens, in the order in which they were started: of two on one value, the later wins.
class Tweens : public Ambient<Tweens> {
 public:
  Tweens();
  ~Tweens();

  /// Calls `step` in every frame with the eased progress. The tween dies with `target`.
  static Tween Start(const Object& target, float seconds, std::function<void(float)> step);
  static void CancelAll(const Object& target);
  /// Makes room for that many at once.
  static void Reserve(size_t count);

  void Step();

 private:
  std::vector<std::unique_ptr<TweenState>> _states;
};

}  // namespace tresses
