#include "platform/scene/routines.hpp"

#include "platform/scene/component.hpp"

namespace tresses {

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

RoutineId Routines::Start(Component& owner, Routine routine, std::string operation) {
  const RoutineId id{++_started};
  _entries.push_back({std::move(routine), owner, id, std::move(operation)});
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
