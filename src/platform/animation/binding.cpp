/*
 * Turns the path and name of an animated property into a target with a pair of plain functions, so
 * that later reads and writes search for nothing. Find settles the object first, then the kind of
 * property, and leaves blend shapes and component fields to their own helpers. Values of all kinds
 * travel as a Vec4, of which a setter uses only the parts it needs.
 */
#include "platform/animation/binding.hpp"

#include <cstring>

#include "platform/render/mesh_renderer.hpp"

namespace tresses {

std::optional<Binding> Binding::Find(SceneObject& root, const AnimatedProperty& property) {
  SceneObject* object = property.path.empty() ? &root : root.Find(property.path);
  if (!object) return {};
  switch (property.kind) {
    case EProperty::Position:
      // The functions capture nothing, since Getter and Setter are plain function pointers. What
      // they need comes from the binding passed to them.
      return Binding(
          *object, [](const Binding& b) { return Vec4(b.Target<SceneObject>().LocalPosition(), 0); },
          [](const Binding& b, Vec4 value) { b.Target<SceneObject>().SetLocalPosition(Vec3(value)); });
    case EProperty::Rotation:
      return Binding(
          *object, [](const Binding& b) { return ToValue(b.Target<SceneObject>().LocalRotation()); },
          [](const Binding& b, Vec4 value) { b.Target<SceneObject>().SetLocalRotation(ToRotation(value)); });
    case EProperty::Scale:
      return Binding(
          *object, [](const Binding& b) { return Vec4(b.Target<SceneObject>().LocalScale(), 0); },
          [](const Binding& b, Vec4 value) { b.Target<SceneObject>().SetLocalScale(Vec3(value)); });
    case EProperty::Active:
      if (object == &root) return {};  // an animator that switched itself off could never come back
      // Mixing can leave a value between off and on, so the setter draws the line at 0.5: 0.4
      // switches the object off, 0.5 on.
      return Binding(
          *object, [](const Binding& b) { return Vec4(b.Target<SceneObject>().IsActiveSelf()); },
          [](const Binding& b, Vec4 value) { b.Target<SceneObject>().SetActive(value.x >= 0.5f); });
    case EProperty::BlendShape: return OfBlendShape(*object, property.name);
    case EProperty::Field: return OfField(*object, property.name);
  }
  return {};
}

std::optional<Binding> Binding::OfBlendShape(SceneObject& object, std::string_view name) {
  using Skin = SkinnedMeshRenderer;
  Skin* skin = object.Get<Skin>();
  if (!skin || !skin->mesh) return {};
  // Made before the search because its _blendShape doubles as the counter: it starts at 0 and is 2
  // when the third shape matches. The functions read it only when called.
  Binding binding(
      *skin, [](const Binding& b) { return Vec4(b.Target<Skin>().BlendShapeWeight(b._blendShape)); },
      [](const Binding& b, Vec4 value) { b.Target<Skin>().SetBlendShapeWeight(b._blendShape, value.x); });
  for (const BlendShape& shape : skin->mesh->Data().blendShapes) {
    if (shape.name == name) return binding;
    ++binding._blendShape;
  }
  return {};
}

std::optional<Binding> Binding::OfField(SceneObject& object, std::string_view name) {
  const size_t dot = name.find('.');
  for (const auto& component : object.Components()) {
    const RegisteredType* type = Registry::Find(*component);
    // The part before the first dot names the component's type, the rest its field. Components
    // without a registered type are passed over.
    if (!type || type->type.name != name.substr(0, dot)) continue;
    const Type::Field* field = type->type.FindField(name.substr(dot + 1));
    if (!field) return {};
    if (*field->valueType == typeid(float)) return OfValue<float>(*component, *field);
    if (*field->valueType == typeid(Vec2)) return OfValue<Vec2>(*component, *field);
    if (*field->valueType == typeid(Vec3)) return OfValue<Vec3>(*component, *field);
    if (*field->valueType == typeid(Color)) return OfValue<Color>(*component, *field);
  }
  return {};
}

/// `Value` is nothing but one to four floats.
template <class Value>
Binding Binding::OfValue(Object& component, const Type::Field& field) {
  const auto read = [](const Binding& b) {
    // Cleared first because a small Value fills only the front: a float sets x and leaves the
    // others 0.
    Vec4 value(0);
    std::memcpy(static_cast<void*>(&value), b._field, sizeof(Value));
    return value;
  };
  Binding binding(component, read,
                  [](const Binding& b, Vec4 value) { std::memcpy(b._field, &value, sizeof(Value)); });
  // The dynamic_cast yields the start of the whole component, which its Object part need not
  // share. The address is kept, so it is good only while the component lives.
  binding._field = field.address(dynamic_cast<void*>(&component));
  return binding;
}

}  // namespace tresses
