#include "platform/render/residency.hpp"

#include <set>
#include <typeindex>
#include <unordered_map>

#include "platform/content/registry.hpp"
#include "platform/render/material.hpp"
#include "platform/render/mesh.hpp"
#include "platform/render/properties.hpp"
#include "platform/scene/scenes.hpp"

namespace tresses {
namespace {

struct State {
  std::set<std::pair<uint32_t, uint32_t>> inUse;  ///< handles
  uint64_t round = 0;
};

State& Current() {
  static State state;
  return state;
}

class Marker {
 public:
  void MarkComponent(const Object& component) {
    const Type* type = TypeOf(component);
    if (!type) return;
    void* instance = const_cast<void*>(dynamic_cast<const void*>(&component));
    for (const Type::Field& field : type->fields) MarkField(*field.valueType, field.address(instance));
  }

  void MarkProperties(const PropertyBlock& block) {
    for (const auto& [id, value] : block.properties) {
      if (const auto* texture = std::get_if<Asset<Texture>>(&value)) Mark(*texture);
    }
  }

 private:
  const Type* TypeOf(const Object& component) {
    const auto [entry, isNew] = _types.try_emplace(typeid(component));
    if (isNew) {
      const RegisteredType* registered = Registry::Find(component);
      entry->second = registered ? &registered->type : nullptr;
    }
    return entry->second;
  }

  void MarkField(const std::type_info& type, void* value) {
    Each<Texture>(type, value, [&](const Asset<Texture>& texture) { Mark(texture); });
    Each<Mesh>(type, value, [&](const Asset<Mesh>& mesh) { Mark(mesh); });
    Each<Material>(type, value, [&](const Asset<Material>& material) { MarkMaterial(material); });
  }

  /// Calls `visit` with each `Asset<T>` of a field that holds one, an optional one, or a list of them.
  template <class T, class Visit>
  static void Each(const std::type_info& type, void* value, Visit visit) {
    if (type == typeid(Asset<T>)) {
      visit(*static_cast<Asset<T>*>(value));
    } else if (type == typeid(Optional<Asset<T>>)) {
      visit(*static_cast<Optional<Asset<T>>*>(value));
    } else if (type == typeid(std::vector<Asset<T>>)) {
      for (const Asset<T>& asset : *static_cast<std::vector<Asset<T>>*>(value)) visit(asset);
    }
  }

  void MarkMaterial(const Asset<Material>& material) {
    if (!material || !material.Slot()->Loaded()) return;
    MarkProperties(*material);
    if (const Shader* shader = material->shader.Get()) MarkProperties(shader->Defaults());
  }

  template <class T>
  void Mark(const Asset<T>& asset) {
    if (const Object* loaded = asset ? asset.Slot()->Loaded() : nullptr) {
      const Handle handle = loaded->GetHandle();
      Current().inUse.emplace(handle.slot, handle.generation);
    }
  }

  std::unordered_map<std::type_index, const Type*> _types;
};

}  // namespace

void Residency::Survey() {
  State& state = Current();
  state.inUse.clear();
  Marker marker;
  for (const Ref<Component>& component : Scenes::FindAll<Component>(EInclude::InactiveToo))
    marker.MarkComponent(*component);
  marker.MarkProperties(ShaderGlobals::Get());
  ++state.round;
}

uint64_t Residency::Round() { return Current().round; }

bool Residency::IsInUse(const Object& asset) {
  const Handle handle = asset.GetHandle();
  return Current().inUse.contains({handle.slot, handle.generation});
}

}  // namespace tresses
