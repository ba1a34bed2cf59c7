#include "platform/scene/routines.hpp"

#include <array>
#include <new>

#include "platform/scene/component.hpp"

namespace tresses {
namespace {

/// Ended routines' frames, by size in steps of `kStep` bytes; larger frames come from the heap each time.
class FramePool {
 public:
  static constexpr size_t kStep = 64, kSizes = 32;

  FramePool() = default;
  FramePool(const FramePool&) = delete;
  FramePool& operator=(const FramePool&) = delete;
  ~FramePool() {
    for (Free* list : _free) {
      while (list) ::operator delete(std::exchange(list, list->next));
    }
  }

  void* Take(size_t size) {
    const size_t index = IndexOf(size);
    if (index >= kSizes) return ::operator new(size);
    if (Free* frame = _free[index]) {
      _free[index] = frame->next;
      return frame;
    }
    return ::operator new((index + 1) * kStep);
  }

  void Give(void* frame, size_t size) {
    const size_t index = IndexOf(size);
    if (index >= kSizes) return ::operator delete(frame);
    // A free frame holds the link to the next one, so keeping it needs no memory of its own.
    _free[index] = new (frame) Free{_free[index]};
  }

 private:
  struct Free {
    Free* next;
  };

  static size_t IndexOf(size_t size) { return size == 0 ? 0 : (size - 1) / kStep; }

  std::array<Free*, kSizes> _free{};
};

/// Each thread that runs routines has its own, so that none needs a lock.
thread_local FramePool frames;

}  // namespace

void* Routine::promise_type::operator new(size_t size) { return frames.Take(size); }

void Routine::promise_type::operator delete(void* frame, size_t size) noexcept { frames.Give(frame, size); }

bool Routine::promise_type::IsDue() const {
  return Time::Frame() > frame && (realTime ? Time::RealNow() : Time::Now()) + Time::kSlack >= until;
}

coroutines::suspend_always Routine::promise_type::await_transform(Wait wait) {
  until = Time::Now() + wait.seconds;
  frame = Time::Frame();
  realTime = false;
  return {};
}

coroutines::suspend_always Routine::promise_type::await_transform(WaitRealTime wait) {
  until = Time::RealNow() + wait.seconds;
  frame = Time::Frame();
  realTime = true;
  return {};
}

RoutineId Routines::Start(Component& owner, Routine routine, std::string_view operation) {
  const RoutineId id{++_started};
  _entries.push_back({std::move(routine), owner, id, operation});
  Resume(_entries.size() - 1);
  return id;
}

void Routines::Step() {
  for (size_t i = 0; i < _entries.size(); ++i) {
    const Entry& entry = _entries[i];
    if (!entry.over && entry.owner && entry.routine._coroutine.promise().IsDue()) Resume(i);
  }
  std::erase_if(_entries, [](const Entry& entry) { return entry.over || !entry.owner; });
}

/// By index, because the routine may start others and so move the entries.
void Routines::Resume(size_t index) {
  Routine::Coroutine coroutine = _entries[index].routine._coroutine;
  bool waiting = false;
  _entries[index].owner->Guard([&] {
    coroutine.resume();
    waiting = !coroutine.done();
  });
  _entries[index].over |= !waiting;
}

}  // namespace tresses
