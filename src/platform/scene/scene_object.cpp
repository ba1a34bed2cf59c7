/*
 * Keeps the tree of scene objects: a holder owns its children, and `_holder` points back up
 * without owning. Moving an object is Detach followed by Hold. `_active` caches whether the object
 * and all above it are switched on, so a move or a switch calls RefreshActive, and World settles
 * the object only if that value changed.
 */
#include "platform/scene/scene_object.hpp"

#include <algorithm>

#include "platform/scene/component.hpp"
#include "platform/scene/scenes.hpp"
#include "platform/scene/world.hpp"

namespace tresses {

SceneObject::SceneObject(std::string objectName) : name(std::move(objectName)) {}

SceneObject::~SceneObject() = default;

void SceneObject::SetActive(bool active) {
  if (active == _activeSelf) return;
  _activeSelf = active;
  if (RefreshActive()) World::Get().Settle(*this);
}

bool SceneObject::RefreshActive() {
  const bool active = _activeSelf && (!_holder || _holder->_active);
  // Below an unchanged object nothing needs to change either. Switching on a child of an inactive
  // parent sets `_activeSelf`, yet `_active` stays false and this returns early.
  if (active == _active) return false;
  _active = active;
  for (const auto& child : _children) child->RefreshActive();
  return true;
}

void SceneObject::SetParent(SceneObject* parent, bool keepWorldPose) {
  // Starts at `parent` itself, so hanging an object below itself or a descendant fails before
  // anything moves.
  for (const SceneObject* above = parent; above; above = above->_holder) {
    if (above == this) Fail("{} cannot hang below itself", Path());
  }
  SceneObject& holder = parent ? *parent : Top();
  holder.Hold(Detach(), keepWorldPose);
  if (RefreshActive()) World::Get().Settle(*this);
}

SceneObject& SceneObject::Top() { return _holder ? _holder->Top() : *this; }

SceneObject& SceneObject::Hold(std::unique_ptr<SceneObject> child, bool keepWorldPose) {
  child->_holder = this;
  child->SetSpace(this, keepWorldPose);
  return *_children.emplace_back(std::move(child));
}

// Needs a holder. `_holder` keeps its old value, which SetSiblingIndex uses to put the object
// back.
std::unique_ptr<SceneObject> SceneObject::Detach() {
  auto& siblings = _holder->_children;
  const auto place = siblings.begin() + SiblingIndex();
  std::unique_ptr<SceneObject> self = std::move(*place);
  siblings.erase(place);
  return self;
}

size_t SceneObject::SiblingIndex() const {
  const auto& siblings = _holder->_children;
  return std::find_if(siblings.begin(), siblings.end(),
                      [&](const auto& sibling) { return sibling.get() == this; }) -
         siblings.begin();
}

// `index` counts after removal: in A, B, C, moving A to 1 gives B, A, C.
void SceneObject::SetSiblingIndex(size_t index) {
  std::unique_ptr<SceneObject> self = Detach();
  auto& siblings = _holder->_children;
  siblings.insert(siblings.begin() + std::min(index, siblings.size()), std::move(self));
}

SceneObject* SceneObject::Find(std::string_view path) const {
  const size_t slash = path.find('/');
  for (const auto& child : _children) {
    // The first child of that name decides; a later namesake is not tried if the rest of the path
    // fails.
    if (child->name != path.substr(0, slash)) continue;
    return slash == std::string_view::npos ? child.get() : child->Find(path.substr(slash + 1));
  }
  return nullptr;
}

SceneObject* SceneObject::FindNearest(std::string_view path) {
  if (SceneObject* found = Find(path)) return found;
  if (_holder) return _holder->FindNearest(path);
  // Only the topmost object gets here, as it has no holder.
  if (path == name) return this;
  return path.starts_with(name + "/") ? Find(path.substr(name.size() + 1)) : nullptr;
}

std::string SceneObject::Path() const { return Parent() ? Parent()->Path() + "/" + name : name; }

void SceneObject::Attach(std::unique_ptr<Component> component, void (*inject)(Object&, Container&)) {
  component->_owner = this;
  component->_inject = inject;
  World::Get().Admit(*_components.emplace_back(std::move(component)), Scenes::Services());
}

}  // namespace tresses
