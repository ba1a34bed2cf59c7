/*
 * Takes components through their steps and ties their routines and delayed calls to them. `Settle`
 * compares the flags with the state last announced and runs the steps that are due, so whatever
 * changes a flag calls it afterwards. Plain routines and invocations share one list, where an
 * invocation is told apart by its operation's name.
 */
#include "platform/scene/component.hpp"

#include <mutex>
#include <set>

#include "platform/content/registry.hpp"
#include "platform/scene/routines.hpp"
#include "platform/scene/scenes.hpp"
#include "platform/scene/world.hpp"

namespace tresses {
namespace {

Routine CallLater(Component* component, std::string_view operation, float delay) {
  co_await Wait{delay};
  CallOperation(*component, operation);
}

/// The same name, held where it outlives every routine: a reflected operation's in its type, any other (which
/// fails once it is called) here, for good. So an invocation of an operation allocates nothing.
std::string_view LastingName(const Component& component, std::string_view operation) {
  if (const RegisteredType* registered = Registry::Find(component)) {
    if (const Type::Operation* found = registered->type.FindOperation(operation)) return found->name;
  }
  static std::mutex mutex;
  // A set's nodes never move, so views of its strings stay valid as it grows.
  static std::set<std::string, std::less<>> others;
  const std::lock_guard lock(mutex);
  return *others.emplace(operation).first;
}

}  // namespace

void Component::SetEnabled(bool enabled) {
  _enabled = enabled;
  Settle();
}

void Component::Settle() {
  if (_admitted && !_created && _owner->IsActive()) {
    // Set before the step runs, so that a call back into `Settle` from `OnCreated` does not create
    // it twice.
    _created = true;
    ++_createdStepsRun;
    Guard([this] { OnCreated(); });
  }
  // Depends on the object alone: disabling just the component leaves its routines running.
  if (_hasRoutines && !_owner->IsActive()) StopAllRoutines();

  const bool live = _admitted && _created && _enabled && _owner->IsActive();
  if (live == _live) return;
  _live = live;
  Guard([this] { _live ? OnEnabled() : OnDisabled(); });
}

void Component::End() {
  // With this cleared `live` comes out false, so `Settle` runs `OnDisabled` first if the component
  // was live. `OnDestroyed` follows only if it was created, and a second `End` does nothing.
  _admitted = false;
  Settle();
  if (std::exchange(_created, false)) Guard([this] { OnDestroyed(); });
}

void Component::Report(const std::exception& failure) const {
  Log::Error("{} on {}: {}", NameOf(typeid(*this)), _owner->Path(), failure.what());
}

RoutineId Component::StartRoutine(Routine routine) {
  // Set before the start, as the routine may switch its own object off before its first wait, and
  // `Settle` looks at this flag.
  _hasRoutines = true;
  return Routines::Get().Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineId id) {
  Routines::Get().Stop(*this, [&](const Routines::Entry& entry) { return entry.id == id; });
}

void Component::StopAllRoutines() {
  _hasRoutines = false;
  Routines::Get().Stop(*this, [](const Routines::Entry& entry) { return entry.operation.empty(); });
}

void Component::Invoke(std::string_view operation, float delay) {
  const std::string_view name = LastingName(*this, operation);
  Routines::Get().Start(*this, CallLater(this, name, delay), name);
}

void Component::CancelInvoke(std::string_view operation) {
  Routines::Get().Stop(*this, [&](const Routines::Entry& entry) {
    return !entry.operation.empty() && (operation.empty() || entry.operation == operation);
  });
}

void Destroy(SceneObject& object, float delay) { World::Get().Doom(object, delay); }

void Destroy(Component& component, float delay) { World::Get().Doom(component, delay); }

SceneObject& CreateObject(std::string name, SceneObject* parent) {
  return World::Get().Adopt(std::make_unique<SceneObject>(std::move(name)),
                            parent ? *parent : Scenes::Get().RootHolder());
}

}  // namespace tresses
