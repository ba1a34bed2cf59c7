#include "core/timer/timer.hpp"

#include "platform/scene/scenes.hpp"

namespace tresses {
namespace {

/// Without an `owner`, the action runs whatever is gone; with one, only while that is alive.
template <class Waiting>
Routine Repeating(Waiting wait, int times, Timer::Callback action, std::optional<Handle> owner = {}) {
  while (times == Timer::kForever || times > 0) {
    co_await wait;
    if (!owner || owner->IsAlive()) action();
    if (times > 0) --times;
  }
}

Routine InSequence(std::vector<float> delays, std::vector<Timer::Callback> actions) {
  for (size_t i = 0; i < actions.size(); ++i) {
    co_await Wait{delays[i]};
    actions[i]();
  }
}

}  // namespace

void Timer::Delay(float delay, Callback callback) { Periodic(delay, 1, std::move(callback)); }

void Timer::Delay(float delay, const Object& owner, Callback callback) {
  // The owner goes into the routine, not into a wrapper of the callback, which would take memory each time.
  Start(Repeating(Wait{delay}, 1, std::move(callback), owner.GetHandle()));
}

void Timer::Delay(float delay, std::function<void(const Arguments&)> callback, Arguments args) {
  Delay(delay, [callback = std::move(callback), args = std::move(args)] { callback(args); });
}

void Timer::DelayUnscaled(float delay, Callback callback) {
  Start(Repeating(WaitRealTime{delay}, 1, std::move(callback)));
}

void Timer::Periodic(float delay, int totalTimes, Callback action) {
  Start(Repeating(Wait{delay}, totalTimes, std::move(action)));
}

void Timer::Sequenced(float delay, std::vector<Callback> actions) {
  std::vector<float> delays(actions.size(), delay);
  Sequenced(std::move(delays), std::move(actions));
}

void Timer::Sequenced(std::vector<float> delays, std::vector<Callback> actions) {
  if (delays.size() < actions.size())
    Fail("{} actions cannot be sequenced with {} delays", actions.size(), delays.size());
  Start(InSequence(std::move(delays), std::move(actions)));
}

void Timer::Start(Routine routine) {
  if (!instance) CreateTimer();
  instance->StartRoutine(std::move(routine));
}

void Timer::CreateTimer() {
  // Whichever scene is active now, the waits may be for the game's services, and go only with them.
  SceneObject& object = CreateObject("Timer");
  Scenes::KeepWithServices(object);
  instance = object.Add<Timer>();
}

}  // namespace tresses
