#include "platform/scene/world.hpp"

#include "platform/scene/scenes.hpp"

namespace tresses {

/// The components of a tree as it is now. Steps may rearrange the tree while these are walked; nothing
/// is freed meanwhile. Snapshots nest on one shared stack, so taking one allocates nothing.
class World::Snapshot {
 public:
  Snapshot(World& world, const SceneObject& tree) : _stack(world._snapshots), _begin(_stack.size()) {
    tree.ForEachInChildren<Component>(EInclude::InactiveToo,
                                      [&](Component& found) { _stack.push_back(&found); });
    _end = _stack.size();
  }
  ~Snapshot() { _stack.resize(_begin); }

  template <class Visit>
  void ForEach(Visit visit) const {
    for (size_t i = _begin; i < _end; ++i) visit(*_stack[i]);
  }

 private:
  std::vector<Component*>& _stack;
  size_t _begin, _end;
};

SceneObject& World::Adopt(std::unique_ptr<SceneObject> tree, SceneObject& holder) {
  SceneObject& root = holder.Hold(std::move(tree));
  root.RefreshActive();
  try {
    Admit(root, Scenes::Services());
  } catch (...) {
    Doom(root, 0);
    throw;
  }
  return root;
}

void World::Admit(SceneObject& tree, Container& container) {
  const Snapshot components(*this, tree);
  components.ForEach([&](Component& component) {
    if (component._admitted || !MayRun(component)) return;
    Enlist(component);
    component._inject(component, container);
  });
  components.ForEach([&](Component& component) { component._admitted = MayRun(component); });
  components.ForEach([](Component& component) { component.Settle(); });
}

void World::Admit(Component& component, Container& container) {
  if (!MayRun(component)) return;
  Enlist(component);
  component._inject(component, container);
  component._admitted = true;
  component.Settle();
}

Component& World::Add(SceneObject& owner, const RegisteredType& type) {
  std::unique_ptr<Object> made = type.create();
  auto* component = dynamic_cast<Component*>(made.get());
  if (!component) Fail("{} is not a component", type.type.name);
  owner.Attach(std::unique_ptr<Component>(static_cast<Component*>(made.release())), type.inject);
  return *component;
}

void World::Enlist(Component& component) {
  for (List* list : {&_unstarted, &_fixed, &_frame, &_late}) list->emplace_back(component);
}

void World::Settle(SceneObject& tree) {
  Snapshot(*this, tree).ForEach([](Component& component) { component.Settle(); });
}

void World::End(SceneObject& tree) {
  const Snapshot components(*this, tree);
  tree.SetActive(false);
  components.ForEach([](Component& component) { component.End(); });
}

void World::RunFirstFrames() {
  for (size_t i = 0; i < _unstarted.size(); ++i) {  // NOLINT(modernize-loop-convert): it grows meanwhile
    Component* component = _unstarted[i].Get();
    if (!component || !component->_live) continue;
    component->_started = true;
    component->Guard([&] { component->OnFirstFrame(); });
  }
  std::erase_if(_unstarted, [](const Ref<Component>& entry) { return !entry || entry->_started; });
}

void World::RunFixedSteps() { Run(_fixed, &Component::OnFixedStep, &Component::_hasFixedStep); }

void World::RunFrameSteps() { Run(_frame, &Component::OnFrame, &Component::_hasFrameStep); }

void World::RunLateSteps() { Run(_late, &Component::OnLateFrame, &Component::_hasLateStep); }

void World::Run(List& list, void (Component::*step)(), bool Component::*hasStep) {
  bool stale = false;
  for (size_t i = 0; i < list.size(); ++i) {  // NOLINT(modernize-loop-convert): it grows meanwhile
    Component* component = list[i].Get();
    if (component && component->_live && component->_started) component->Guard([&] { (component->*step)(); });
    stale |= !component || !(component->*hasStep);
  }
  if (stale) std::erase_if(list, [&](const Ref<Component>& entry) { return !entry || !(*entry.*hasStep); });
}

World::World() {
  // Room for what is doomed at once, such as a screen's widgets, with what still waits out its delay, so
  // that dooming it allocates nothing: a careless player's colouring ends with more than 64 in the list.
  constexpr size_t kDoomedRoom = 256;
  _doomed.reserve(kDoomedRoom);
}

void World::Doom(Object& target, float delay) { _doomed.push_back({target, Time::Now() + delay}); }

void World::DestroyDoomed() {
  // By index: the destroyed steps may doom more.
  for (size_t i = 0; i < _doomed.size(); ++i) {  // NOLINT(modernize-loop-convert): it grows meanwhile
    const Doomed entry = _doomed[i];
    if (entry.target && entry.time <= Time::Now() + Time::kSlack) DestroyNow(*entry.target);
  }
  std::erase_if(_doomed, [](const Doomed& entry) { return !entry.target; });
}

void World::DestroyNow(Object& target) {
  if (auto* object = dynamic_cast<SceneObject*>(&target)) {
    End(*object);
    object->Detach();
    return;
  }
  auto& component = static_cast<Component&>(target);
  component.End();
  std::erase_if(component.Owner()._components, [&](const auto& held) { return held.get() == &component; });
}

}  // namespace tresses
