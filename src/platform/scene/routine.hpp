#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>

#if __has_include(<coroutine>)
#include <coroutine>
namespace coroutines = std;
#else
#include <experimental/coroutine>
namespace coroutines = std::experimental;
#endif

namespace tresses {

/// What a routine can `co_await`. Each wait ends in a later frame: the first in which the time has passed.
struct Wait {
  float seconds;
};
struct WaitRealTime {
  float seconds;
};
struct NextFrame {};

/// Names a started routine, for stopping it. The default names none.
enum class RoutineId : uint64_t {};

/// The return type of a timed routine: a coroutine that a component runs with `StartRoutine`.
/// Take parameters by value, and never make one from a capturing lambda: both would be gone after the first
/// wait.
class [[nodiscard]] Routine {
 public:
  struct promise_type {
    double until = 0;
    int64_t frame = 0;  ///< in which the wait began
    bool realTime = false;

    bool IsDue() const;

    /// A routine's frame is kept when it ends, for the next one of about its size: once play has started and
    /// ended one of a kind, starting another takes nothing from the heap.
    static void* operator new(size_t size);
    static void operator delete(void* frame, size_t size) noexcept;

    Routine get_return_object() { return Routine(Coroutine::from_promise(*this)); }
    coroutines::suspend_always initial_suspend() { return {}; }
    coroutines::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { throw; }
    coroutines::suspend_always await_transform(Wait wait);
    coroutines::suspend_always await_transform(WaitRealTime wait);
    coroutines::suspend_always await_transform(NextFrame) { return await_transform(Wait{0}); }
  };
  using Coroutine = coroutines::coroutine_handle<promise_type>;

  Routine(Routine&& other) noexcept : _coroutine(std::exchange(other._coroutine, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    std::swap(_coroutine, other._coroutine);
    return *this;
  }
  ~Routine() {
    if (_coroutine) _coroutine.destroy();
  }

 private:
  friend class Routines;
  explicit Routine(Coroutine coroutine) : _coroutine(coroutine) {}

  Coroutine _coroutine;
};

}  // namespace tresses
