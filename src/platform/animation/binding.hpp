#pragma once

#include <optional>

#include "platform/animation/track.hpp"
#include "platform/scene/scene_object.hpp"

namespace tresses {

/// An animated property, found in one tree of objects. It does nothing once its target is destroyed.
class Binding {
 public:
  /// None when the tree has no such object, component, blend shape or field.
  static std::optional<Binding> Find(SceneObject& root, const AnimatedProperty& property);

  Vec4 Read() const { return _read(*this); }
  void Write(Vec4 value) const {
    if (_target) _write(*this, value);
  }

 private:
  using Getter = Vec4 (*)(const Binding&);
  using Setter = void (*)(const Binding&, Vec4);

  Binding(Object& target, Getter read, Setter write) : _target(target), _read(read), _write(write) {}

  static std::optional<Binding> OfBlendShape(SceneObject& object, std::string_view name);
  static std::optional<Binding> OfField(SceneObject& object, std::string_view name);
  template <class Value>
  static Binding OfValue(Object& component, const Type::Field& field);

  template <class T>
  T& Target() const {
    return static_cast<T&>(*_target);
  }

  Ref<Object> _target;
  Getter _read;
  Setter _write;
  void* _field = nullptr;  ///< inside the target
  size_t _blendShape = 0;
};

}  // namespace tresses
