#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/fail.hpp"
#include "platform/core/ref.hpp"
#include "platform/inject/container.hpp"
#include "platform/scene/transform.hpp"

namespace tresses {

class Component;

enum class EInclude { ActiveOnly, InactiveToo };

/// A node of a scene: a transform with a name, children and components.
class SceneObject final : public Object, public Transform {
 public:
  std::string name;
  std::string tag;
  int layer = 0;

  explicit SceneObject(std::string objectName);
  ~SceneObject() override;

  /// Whether the object and all above it are active.
  bool IsActive() const { return _active; }
  bool IsActiveSelf() const { return _activeSelf; }
  void SetActive(bool active);

  /// Null for a root object.
  SceneObject* Parent() const { return _holder && !_holder->_holdsScene ? _holder : nullptr; }
  std::span<const std::unique_ptr<SceneObject>> Children() const { return _children; }
  /// Makes this the last child of `parent`, or a root object of its scene when that is null.
  void SetParent(SceneObject* parent, bool keepWorldPose = true);
  size_t SiblingIndex() const;
  void SetSiblingIndex(size_t index);
  /// The object at "Child/Grandchild" below this one, or null.
  SceneObject* Find(std::string_view path) const;
  /// The same, but looked for below each object from this one upwards. The path may begin with the topmost
  /// one's name.
  SceneObject* FindNearest(std::string_view path);
  /// The names from the root object down to this one, joined by '/'.
  std::string Path() const;

  std::span<const std::unique_ptr<Component>> Components() const { return _components; }

  /// Adds a component, injects it and, on an active object, runs its created and enabled steps.
  template <class T>
  T& Add() {
    auto component = std::make_unique<T>();
    T& added = *component;
    Attach(std::move(component),
           [](Object& target, Container& container) { container.Inject(static_cast<T&>(target)); });
    return added;
  }

  /// The first component that is a `T`, which may be an interface; null when there is none.
  template <class T>
  T* Get() const {
    for (const auto& component : _components) {
      if (auto* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
  }
  template <class T>
  T& Require() const {
    T* found = Get<T>();
    if (!found) Fail("{} has no {}", Path(), NameOf(typeid(T)));
    return *found;
  }
  /// Searches this object and then those above it.
  template <class T>
  T* GetInParents() const {
    T* found = Get<T>();
    return found || !_holder ? found : _holder->GetInParents<T>();
  }
  /// Search this object and then, depth first, those below it. `ActiveOnly` skips the branches that are
  /// switched off.
  template <class T>
  T* GetInChildren(EInclude include = EInclude::ActiveOnly) const {
    T* found = Get<T>();
    for (size_t i = 0; !found && i < _children.size(); ++i) {
      if (_children[i]->Passes(include)) found = _children[i]->GetInChildren<T>(include);
    }
    return found;
  }
  template <class T>
  std::vector<Ref<T>> GetAllInChildren(EInclude include = EInclude::ActiveOnly) const {
    std::vector<Ref<T>> all;
    ForEachInChildren<T>(include, [&](T& found) { all.emplace_back(found); });
    return all;
  }
  /// `visit` must not add, remove or move objects or components.
  template <class T, class Visit>
  void ForEachInChildren(EInclude include, Visit&& visit) const {
    for (const auto& component : _components) {
      if (auto* found = dynamic_cast<T*>(component.get())) visit(*found);
    }
    for (const auto& child : _children) {
      if (child->Passes(include)) child->ForEachInChildren<T>(include, visit);
    }
  }

 private:
  friend class Blueprint;
  friend class Scenes;
  friend class World;

  bool Passes(EInclude include) const { return _activeSelf || include == EInclude::InactiveToo; }
  /// The nameless object that holds a scene's root objects.
  SceneObject& Top();
  void Attach(std::unique_ptr<Component> component, void (*inject)(Object&, Container&));
  SceneObject& Hold(std::unique_ptr<SceneObject> child, bool keepWorldPose = false);
  std::unique_ptr<SceneObject> Detach();
  /// Works `_active` out anew here and below; true when it changed.
  bool RefreshActive();

  SceneObject* _holder = nullptr;
  std::vector<std::unique_ptr<SceneObject>> _children;
  std::vector<std::unique_ptr<Component>> _components;
  bool _activeSelf = true;
  bool _active = true;
  bool _holdsScene = false;
};

}  // namespace tresses
