#include "platform/render/residency.hpp"

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <typeindex>
#include <unordered_map>

#include "platform/content/content.hpp"
#include "platform/content/named_files.hpp"
#include "platform/content/registry.hpp"
#include "platform/core/log.hpp"
#include "platform/project.hpp"
#include "platform/render/material.hpp"
#include "platform/render/mesh.hpp"
#include "platform/render/model/model.hpp"
#include "platform/render/properties.hpp"
#include "platform/render/texture.hpp"
#include "platform/scene/scenes.hpp"
#include "platform/ui/element.hpp"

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
  std::vector<Residency::Copies*> copies;

  /// Each kind of period or of play, numbered for the meshes' `Kinds` by its place. Room for all is kept, so
  /// that a new kind allocates nothing unless its name is long.
  std::vector<std::string> kinds = [] {
    std::vector<std::string> none;
    none.reserve(Mesh::kKinds);
    none.emplace_back();
    return none;
  }();
  /// The kinds of the period under way, its own first, then those of what it plays: a stage, then its
  /// mini-games.
  std::vector<int> period{0};
  std::optional<int> playing;  ///< the kind in `period` that is played now, if any
  bool asked = false;

  /// The kinds that own each model or mesh, "models/file.glb" or "models/file.glb#Node", by a config that
  /// names it directly or through the configs and templates that it names: a period's own kind that is a
  /// config, or a config given to a kind.
  std::map<std::string, Mesh::Kinds, std::less<>> owners;
  Mesh::Kinds ownAsked;  ///< the kinds whose own name has been asked for as a config
  /// The pictures, "pictures/file.png", that the configs given to kinds name, each with those kinds; and
  /// those configs. Not a period's own: code picks some pictures by a path that it makes for the stage, such
  /// as a look on the customer, which another stage's config may name too.
  std::map<std::string, Mesh::Kinds, std::less<>> picturesNamed;
  std::set<std::string, std::less<>> kindsConfigs;
  /// Those that no other content names: what shows one of them, such as the interlude's map, opens only in a
  /// period that expects one of its kinds. Found again after a kind's config is read.
  std::map<std::string, Mesh::Kinds, std::less<>> picturesOfKinds;
  bool picturesToSort = false;
  struct ConfigToRead {
    int kind;
    std::string config;
    bool givenToKind;  ///< by `Own`, rather than a period's own
  };
  /// Read at the next survey after the launch's, each with the kind that owns what it names.
  std::vector<ConfigToRead> configsToRead;
};

State& Current() {
  static State state;
  return state;
}

/// Kinds beyond what a mesh can tell apart share the last number, which only keeps more.
int KindNumber(std::string_view kind) {
  std::vector<std::string>& kinds = Current().kinds;
  const auto found = std::find(kinds.begin(), kinds.end(), kind);
  if (found != kinds.end()) return static_cast<int>(found - kinds.begin());
  if (kinds.size() == Mesh::kKinds) return Mesh::kKinds - 1;
  kinds.emplace_back(kind);
  return static_cast<int>(kinds.size()) - 1;
}

/// Finds which pictures that kinds' configs name no other content names, from the project's root with those
/// configs left unread; again at the next survey while a file on the way leaves that short.
void SortPicturesOfKinds(State& state) {
  const NamedFiles elsewhere = FilesNamedBy(ProjectConfig::kPath, state.kindsConfigs);
  state.picturesToSort = elsewhere.awaits;
  if (elsewhere.awaits) return;
  state.picturesOfKinds.clear();
  for (const auto& [picture, kinds] : state.picturesNamed) {
    if (!std::binary_search(elsewhere.files.begin(), elsewhere.files.end(), picture))
      state.picturesOfKinds.emplace(picture, kinds);
  }
}

/// Reads what the configs given since the last survey name; one that a file still to arrive leaves short is
/// read again at the next. Not in the launch's frame, which no load before it made decode what content refers
/// to, and whose picture should come at once.
void FindWhatKindsOwn(State& state) {
  if (state.round == 0) return;
  std::erase_if(state.configsToRead, [&state](const State::ConfigToRead& toRead) {
    const auto& [kind, config, givenToKind] = toRead;
    if (!config.ends_with(".json") || !Content::Exists(config)) return true;
    const NamedFiles named = FilesNamedBy(config);
    for (const std::string& file : named.files) {
      if (file.find(".glb") != std::string::npos) state.owners[file].set(kind);
      if (givenToKind && file.ends_with(".png")) state.picturesNamed[file].set(kind);
    }
    if (givenToKind) {
      state.kindsConfigs.insert(config);
      state.picturesToSort = true;
    }
    return !named.awaits;
  });
  if (state.picturesToSort) SortPicturesOfKinds(state);
}

void AskWhatItOwns(State& state, int own) {
  if (state.ownAsked.test(own)) return;
  state.ownAsked.set(own);
  state.configsToRead.push_back({own, state.kinds[own], false});
}

/// The kinds of the period under way and of what it plays.
Mesh::Kinds Expected(const State& state) {
  Mesh::Kinds expected;
  for (const int kind : state.period) expected.set(kind);
  return expected;
}

/// Whether a picture is one that kinds alone name, none of which the period expects (`Expected`): what shows
/// it, such as a closed window of the interlude's in a stage, opens in a period that expects one.
bool WaitsForItsKinds(const State& state, Mesh::Kinds expected, const Texture& texture) {
  const auto found = state.picturesOfKinds.find(texture.File());
  return found != state.picturesOfKinds.end() && (found->second & expected).none();
}

/// The periods that own a mesh "models/file.glb#Node", by its own name or by its model's.
Mesh::Kinds OwnersOf(const State& state, std::string_view file) {
  Mesh::Kinds owners;
  for (const std::string_view name : {file, file.substr(0, file.find('#'))}) {
    if (const auto found = state.owners.find(name); found != state.owners.end()) owners |= found->second;
  }
  return owners;
}

class Marker {
 public:
  explicit Marker(const State& state) : _state(state), _expected(Expected(state)) {}

  void MarkComponent(const Component& component) {
    const Type* type = TypeOf(component);
    if (!type) return;
    _hidden = !IsShown(component.Owner());
    void* instance = const_cast<void*>(dynamic_cast<const void*>(&component));
    for (const Type::Field& field : type->fields) MarkField(*field.valueType, field.address(instance));
    _hidden = false;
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
    if constexpr (std::is_same_v<T, Texture>) {
      if (_hidden && WaitsForItsKinds(_state, _expected, static_cast<const Texture&>(*loaded))) return;
    }
    Current().inUse.insert(KeyOf(*loaded));
    if constexpr (std::is_same_v<T, Texture>) {
      if (static_cast<const Texture*>(loaded)->IsLetGo())
        Current().wanted.emplace(KeyOf(*loaded), static_cast<const Texture*>(loaded));
    }
  }

  /// Active, and under no canvas group that is faded out, as a closed window is.
  bool IsShown(const SceneObject& object) {
    if (const auto found = _shown.find(&object); found != _shown.end()) return found->second;
    const CanvasGroup* group = object.Get<CanvasGroup>();
    const SceneObject* parent = object.Parent();
    const bool shown = object.IsActive() && !(group && group->alpha <= 0) && (!parent || IsShown(*parent));
    _shown.emplace(&object, shown);
    return shown;
  }

  const State& _state;
  const Mesh::Kinds _expected;
  bool _hidden = false;  ///< whether the component being marked is hidden
  std::unordered_map<std::type_index, const Type*> _types;
  std::unordered_map<const SceneObject*, bool> _shown;
};

/// Pictures in use that the GPU let go of read their files now, in the frame of the scenes' load, and those
/// read at the survey before that are not in use any more put their pixels away again.
void BringBackPictures(State& state) {
  std::map<Key, const Texture*> wanted = std::exchange(state.wanted, {});
  std::map<Key, const Object*>& drawn = state.drawn[state.scenes];
  // A mesh whose vertices the survey let go of belongs to what is over, such as an earlier stage's customer;
  // its copy on the GPU goes with them, or each stage's would stay for as long as these scenes are loaded.
  std::erase_if(drawn, [](const auto& entry) {
    if (!IsAlive(entry.first)) return true;
    const auto* mesh = dynamic_cast<const Mesh*>(entry.second);
    return mesh && mesh->IsLetGo();
  });
  const Mesh::Kinds expected = Expected(state);
  for (const auto& [key, asset] : drawn) {
    const auto* texture = dynamic_cast<const Texture*>(asset);
    if (texture && WaitsForItsKinds(state, expected, *texture)) continue;
    state.inUse.insert(key);
    if (texture && texture->IsLetGo()) wanted.emplace(key, texture);
  }
  for (const auto& [key, texture] : state.broughtBack) {
    if (IsAlive(key) && !state.inUse.contains(key)) texture->LetGo();
  }
  for (Residency::Copies* copies : state.copies) copies->LetGoOfUnused();
  // A file that cannot be read now is reported, and read again when the picture is drawn.
  for (const auto& entry : wanted) {
    const Texture* texture = entry.second;
    Guarded("a picture that comes back", [&state, texture] {
      texture->Pixels();
      for (Residency::Copies* copies : state.copies) copies->CopyBack(*texture);
    });
  }
  state.broughtBack = std::move(wanted);
}

/// A mesh keeps its vertices, or decodes them again now, in the frame of the period's start, when an
/// object of a loaded scene names it, or when one of the kinds that the period expects owns it or read it
/// before. One that was never read and that no kind owns keeps them too: what content refers to is decoded
/// at a scene's load, for play to find. The others let go of their vertices, as what they belong to is over
/// or has not begun.
void FollowWithMeshes(const State& state) {
  const Mesh::Kinds expected = Expected(state);
  const Model::KeepingFiles keepingFiles;
  Mesh::ForEachFromFile([&](const Mesh& mesh) {
    const bool named = state.inUse.contains(KeyOf(mesh));
    mesh.SetNamedAtStart(named);
    const Mesh::Kinds owners = OwnersOf(state, mesh.File());
    const bool isFreeToLetGo = mesh.WasRead() || owners.any();
    if (!named && isFreeToLetGo && ((mesh.ReadUnder() | owners) & expected).none()) return mesh.LetGo();
    Guarded("a mesh that comes back", [&mesh] { mesh.BringBack(); });
  });
}

/// What a mesh remembers a read under: the period's own kind; and unless an object named the mesh as the
/// period began, so that it is the period's own, what is played now, or between mini-games all that the
/// period plays.
void TellMeshesWhatIsPlayed(const State& state) {
  const Mesh::Kinds own = Mesh::Kinds().set(state.period.front());
  Mesh::Kinds made = own;
  if (state.playing) {
    made.set(*state.playing);
  } else {
    for (const int kind : state.period) made.set(kind);
  }
  Mesh::SetReading(own, made);
}

}  // namespace

void Residency::Survey() {
  State& state = Current();
  state.asked = false;
  state.inUse.clear();
  state.wanted.clear();
  FindWhatKindsOwn(state);
  Marker marker(state);
  for (const Ref<Component>& component : Scenes::FindAll<Component>(EInclude::InactiveToo))
    marker.MarkComponent(*component);
  marker.MarkProperties(ShaderGlobals::Get());
  state.scenes = Scenes::LoadedIndices();
  // Before what was drawn with these scenes counts too: a mesh follows what the period makes.
  FollowWithMeshes(state);
  BringBackPictures(state);
  ++state.round;
}

void Residency::BeginPeriod(std::string_view own, std::span<const std::string_view> kinds) {
  State& state = Current();
  state.period = {KindNumber(own)};
  for (const std::string_view kind : kinds) state.period.push_back(KindNumber(kind));
  state.playing.reset();
  AskWhatItOwns(state, state.period.front());
  TellMeshesWhatIsPlayed(state);
}

void Residency::DeclarePeriods(std::span<const std::string_view> owns) {
  State& state = Current();
  for (const std::string_view own : owns) AskWhatItOwns(state, KindNumber(own));
}

void Residency::Own(std::string_view kind, std::string_view config) {
  State& state = Current();
  state.configsToRead.push_back({KindNumber(kind), std::string(config), true});
}

void Residency::SurveyAtFrameEnd() { Current().asked = true; }

bool Residency::IsSurveyAsked() { return Current().asked; }

void Residency::Play(std::string_view kind) {
  State& state = Current();
  state.playing = kind.empty() ? std::nullopt : std::optional(KindNumber(kind));
  TellMeshesWhatIsPlayed(state);
}

uint64_t Residency::Round() { return Current().round; }

bool Residency::IsInUse(const Object& asset) { return Current().inUse.contains(KeyOf(asset)); }

void Residency::Tell(Copies& copies) { Current().copies.push_back(&copies); }

void Residency::Forget(Copies& copies) { std::erase(Current().copies, &copies); }

void Residency::NoteDrawn(const Object& asset) {
  State& state = Current();
  state.drawn[state.scenes].emplace(KeyOf(asset), &asset);
}

}  // namespace tresses
