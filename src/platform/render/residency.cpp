#include "platform/render/residency.hpp"

#include <map>
#include <set>
#include <typeindex>
#include <unordered_map>

#include "platform/content/registry.hpp"
#include "platform/core/log.hpp"
#include "platform/render/material.hpp"
#include "platform/render/mesh.hpp"
#include "platform/render/properties.hpp"
#include "platform/render/texture.hpp"
#include "platform/scene/scenes.hpp"

namespace tresses {
namespace {

using Key = std::pair<uint32_t, uint32_t>;  ///< a handle

Key KeyOf(const Object& object) {
  const Handle handle = object.GetHandle();
  return {handle.slot, handle.generation};
}

bool IsAlive(Key key) { return Handle{key.first, key.second}.IsAlive(); }

struct State {
  std::set<Key> inUse;
  uint64_t round = 0;
  std::vector<int> scenes;  ///< loaded at the latest survey
  /// What was drawn while these scenes were loaded; each object is valid while its handle is alive.
  std::map<std::vector<int>, std::map<Key, const Object*>> drawn;
  /// Pictures in use that the GPU let go of, found by the survey under way.
  std::map<Key, const Texture*> wanted;
  /// Pictures that read their files at a survey; they put their pixels away again if unused at the next.
  std::map<Key, const Texture*> broughtBack;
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
    const Object* loaded = asset ? asset.Slot()->Loaded() : nullptr;
    if (!loaded) return;
    Current().inUse.insert(KeyOf(*loaded));
    if constexpr (std::is_same_v<T, Texture>) {
      if (static_cast<const Texture*>(loaded)->IsLetGo())
        Current().wanted.emplace(KeyOf(*loaded), static_cast<const Texture*>(loaded));
    }
  }

  std::unordered_map<std::type_index, const Type*> _types;
};

/// Pictures in use that the GPU let go of read their files now, in the frame of the scenes' load, and those
/// read at the survey before that are not in use any more put their pixels away again.
void BringBackPictures(State& state) {
  std::map<Key, const Texture*> wanted = std::exchange(state.wanted, {});
  std::map<Key, const Object*>& drawn = state.drawn[state.scenes];
  std::erase_if(drawn, [](const auto& entry) { return !IsAlive(entry.first); });
  for (const auto& [key, asset] : drawn) {
    state.inUse.insert(key);
    if (const auto* texture = dynamic_cast<const Texture*>(asset); texture && texture->IsLetGo())
      wanted.emplace(key, texture);
  }
  for (const auto& [key, texture] : state.broughtBack) {
    if (IsAlive(key) && !state.inUse.contains(key)) texture->LetGo();
  }
  // A file that cannot be read now is reported, and read again when the picture is drawn.
  for (const auto& entry : wanted) {
    const Texture* texture = entry.second;
    Guarded("a picture that comes back", [texture] { texture->Pixels(); });
  }
  state.broughtBack = std::move(wanted);
}

}  // namespace

void Residency::Survey() {
  State& state = Current();
  state.inUse.clear();
  state.wanted.clear();
  Marker marker;
  for (const Ref<Component>& component : Scenes::FindAll<Component>(EInclude::InactiveToo))
    marker.MarkComponent(*component);
  marker.MarkProperties(ShaderGlobals::Get());
  state.scenes = Scenes::LoadedIndices();
  BringBackPictures(state);
  ++state.round;
}

uint64_t Residency::Round() { return Current().round; }

bool Residency::IsInUse(const Object& asset) { return Current().inUse.contains(KeyOf(asset)); }

void Residency::NoteDrawn(const Object& asset) {
  State& state = Current();
  state.drawn[state.scenes].emplace(KeyOf(asset), &asset);
}

}  // namespace tresses
