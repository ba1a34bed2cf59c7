/*
 * Applies edits to the live objects and carries the differences over into the sources in memory.
 * The public edits check what they can up front and then hand a change to Edit, which notes the
 * state before, runs the change and records what became different. EEditor::Hand marks values that
 * were given, EEditor::Code what operations and OnEdited did. Outside editing mode the change runs
 * and nothing is recorded.
 */
#include "edit/document/document.hpp"
#include "edit/document/json_text.hpp"
#include "platform/core/text.hpp"
#include "platform/editing/editable.hpp"
#include "platform/scene/scenes.hpp"
#include "platform/scene/world.hpp"

namespace tresses {
namespace {

/// The operation that fills a component's references from the objects around it.
constexpr std::string_view kReset = "Reset";

// Goes through lists and objects to any depth, but does not open the files it finds. ConfigsOf
// sorts out the paths that are not configs.
void ListJsonPaths(const Json& value, std::vector<std::string>& paths) {
  if (const auto* text = value.As<std::string>(); text && text->ends_with(".json")) paths.push_back(*text);
  if (const auto* items = value.As<Json::Items>()) {
    for (const Json& item : *items) ListJsonPaths(item, paths);
  } else if (const auto* members = value.As<Json::Members>()) {
    for (const auto& member : *members) ListJsonPaths(member.second, paths);
  }
}

bool NeedsServices(const RegisteredType& type) {
  try {
    Container empty;
    // Injects a spare from an empty container, so a type that asks for a service it cannot do
    // without throws here. The target itself is not touched.
    type.inject(*type.create(), empty);
    return false;
  } catch (const std::exception&) {
    return true;
  }
}

Json FieldsOfConfig(const std::string& path) {
  const Asset<Config> config = LoadAsset<Config>(path);
  return Registry::Of(*config).Write(*config);
}

}  // namespace

SceneObject& Document::FindObject(std::string_view path) const {
  std::vector<Ref<SceneObject>> objects;
  for (const Ref<SceneObject>& root : Roots()) ListObjects(*root, objects);
  std::erase_if(objects, [&](const Ref<SceneObject>& object) {
    // The added slashes make whole names match: "Hair" finds "Root/Hair" but not "Root/LongHair".
    return !("/" + object->Path()).ends_with(fmt::format("/{}", path));
  });
  // A full path wins over longer ones that end alike: given "A" and "B/A", "A" means the first.
  for (const Ref<SceneObject>& object : objects) {
    if (object->Path() == path || object->Path() == fmt::format("/{}", path)) return *object;
  }
  if (objects.size() != 1) Fail("{} has {} objects \"{}\"", _path, objects.size(), path);
  return *objects[0];
}

/// The configs that an edit of `target` may write to, with their fields as they are now.
NameMap<Json> Document::ConfigsOf(Object& target) {
  // The document itself counts when it is a config; a scene or template has no "$type" and drops
  // out below.
  std::vector<std::string> paths{_path};
  if (const RegisteredType* type = Registry::Find(target)) ListJsonPaths(type->Write(target), paths);
  NameMap<Json> configs;
  for (const std::string& path : paths) {
    if (Content::Exists(path) && _sources[path].Find("$type")) configs[path] = FieldsOfConfig(path);
  }
  return configs;
}

void Document::Edit(Object& target, EEditor editor, const std::function<void()>& change) {
  if (_mode != EMode::Editing) return change();
  // Has to be taken before the change, as the last loop compares against it.
  const NameMap<Json> configs = ConfigsOf(target);
  std::optional<Recorder> recorder;
  if (_root) recorder.emplace(*_root, _stored, editor);
  const SceneObject& outside = Scenes::Get().RootHolder();
  // Children from this index on are new. With 2 before and 4 after, the loop below takes index 2
  // twice, because SetParent moves one out and the next slides down.
  const size_t outsiders = outside.Children().size();
  try {
    change();
    // Objects that the change destroyed must be gone before the recorder compares.
    World::Get().DestroyDoomed();
    // A new root object belongs to the file too.
    while (_root && outside.Children().size() > outsiders)
      outside.Children()[outsiders]->SetParent(_root.Get());
    // Worked on as a copy, so that a throw in Finish leaves the source as it was.
    Json description = _sources[_path];
    if (recorder) recorder->Finish(description);
    _sources[_path] = std::move(description);
  } catch (const std::exception&) {
    // Half an edit would leave objects that the file does not describe.
    recorder.reset();
    // The sources do not have this edit yet, so the new engine shows the state before it, with
    // earlier edits kept. References into the old engine, `target` included, are dead from here
    // on.
    Restart(EMode::Editing);
    throw;
  }
  // A config document has no recorder, so this loop does all of its recording.
  for (const auto& [path, before] : configs)
    RecordFields(before, FieldsOfConfig(path), editor, _sources[path]);
}

void Document::SetPlacement(SceneObject& object, const Json& placement) {
  const Json old = PlacementOf(object);
  // Gives the live value for a key that is missing or unchanged, so {"active": false} alone leaves
  // position, rotation and scale as they are. PlacementOf has to supply all four keys, since its
  // result is dereferenced unchecked.
  const auto take = [&]<class T>(std::string_view key, T current) {
    const Json* given = placement.Find(key);
    return given && !IsSame(*given, *old.Find(key)) ? Reader(*given, {.file = _path, .field = key}).As<T>()
                                                    : current;
  };
  Edit(object, EEditor::Hand, [&] {
    object.SetActive(take("active", object.IsActiveSelf()));
    object.SetLocalPosition(take("position", object.LocalPosition()));
    object.SetLocalRotation(take("rotation", object.LocalRotation()));
    object.SetLocalScale(take("scale", object.LocalScale()));
  });
}

void Document::SetField(Object& target, std::string_view field, const Json& value) {
  const RegisteredType& type = Registry::Of(target);
  const Type::Field* known = type.type.FindField(field);
  if (!known) Fail("{} has no field \"{}\"", type.type.name, field);
  auto* component = dynamic_cast<Component*>(&target);
  const ReadContext context{
      .file = _path, .field = field, .holder = component ? &component->Owner() : nullptr};
  // Tried on a spare first, so that a slip of the keys costs nothing.
  known->read(dynamic_cast<void*>(type.create().get()), Reader(value, context));
  // Casting to void* this way gives the address of the complete object, whichever base `target`
  // refers to; the type-erased read has nothing else to go by.
  Edit(target, EEditor::Hand, [&] { known->read(dynamic_cast<void*>(&target), Reader(value, context)); });
  // A second edit, so that what the component derives from the new value is recorded as code's
  // work and not as the hand's.
  if (auto* editable = dynamic_cast<IEditable*>(&target))
    Edit(target, EEditor::Code, [&] { editable->OnEdited(); });
}

void Document::Press(Object& target, std::string_view button) {
  // It was never injected, and only an editable component promises to do without.
  const bool standsAlone = button == kReset || dynamic_cast<IEditable*>(&target);
  // NeedsServices stands last because it builds a whole spare component.
  if (_mode == EMode::Editing && !standsAlone && NeedsServices(Registry::Of(target)))
    Fail("{} needs the game's services: press it while playing in the game", button);
  Edit(target, EEditor::Code, [&] { CallOperation(target, button); });
}

void Document::Press(std::string_view address) {
  const std::vector<std::string_view> names = Split(address, ':');
  if (names.size() != 3) Fail("expected OBJECT:COMPONENT:BUTTON, found \"{}\"", address);
  for (const auto& owned : FindObject(names[0]).Components()) {
    Component& component = *owned;
    // Compares the exact type, so the name of a base class finds nothing. The first match is
    // pressed.
    if (NameOf(typeid(component)) == names[1]) return Press(component, names[2]);
  }
  Fail("{} has no {}", names[0], names[1]);
}

void Document::AddComponent(SceneObject& object, std::string_view type) {
  const RegisteredType* known = Registry::Find(type);
  // Checked outside Edit, where a mistyped name would cost a restart of the engine.
  if (!known) Fail("there is no type \"{}\"", type);
  Edit(object, EEditor::Code, [&] {
    Component& added = World::Get().Add(object, *known);
    // Part of the same edit, so the references it fills are recorded along with the new component.
    if (known->type.FindOperation(kReset)) CallOperation(added, kReset);
  });
}

}  // namespace tresses
