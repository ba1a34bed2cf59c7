/*
 * Compares a tree as it was when the Recorder was made with the tree at Finish, and writes the
 * differences into its JSON description. The constructor takes the first state and listens for
 * templates that are built during the edit. Finish names the new objects, takes the second state
 * and walks both with RecordObject: placement, components, old children, then new ones. A Place
 * carries where the changes go, which is an entry or an override inside it. DescribeNew runs the
 * same walk for a new object, against its untouched template or a blank object.
 */
#include "edit/document/recorder.hpp"

#include <algorithm>

#include "edit/document/json_text.hpp"
#include "platform/scene/blueprint.hpp"
#include "platform/scene/world.hpp"

namespace tresses {
namespace {

// True for a text that became null, and for a list that now holds a null. Links are left out of
// this, because a link that became null is a real change.
bool LostItsFile(const Json& before, const Json& after) {
  const auto* items = after.As<Json::Items>();
  if (!items) return after.IsNull() && before.As<std::string>() && !IsLink(before);
  const auto* old = before.As<Json::Items>();
  return old && std::ranges::any_of(*items, &Json::IsNull) && std::ranges::none_of(*old, IsLink);
}

/// The members of `after` that differ from `before`; null when none does.
Json Difference(const Json& before, const Json& after, EEditor editor) {
  Json changes;
  // Only the members of `after` are visited, so one that it lacks is not reported.
  for (const auto& [key, now] : *after.As<Json::Members>()) {
    const Json* was = before.Find(key);
    if (was && (IsSame(*was, now) || (editor == EEditor::Code && LostItsFile(*was, now)))) continue;
    if (!was || !was->As<Json::Members>() || !now.As<Json::Members>()) {
      // Members are compared one level deeper, but a list is taken whole: {"a": {"x": 1, "y": 2}}
      // against {"a": {"x": 1, "y": 5}} gives {"a": {"y": 5}}, while [1, 2] against [1, 5] gives
      // [1, 5].
      changes[key] = now;
    } else if (Json inner = Difference(*was, now, editor); !inner.IsNull()) {
      changes[key] = std::move(inner);
    }
  }
  return changes;
}

Json DefaultFields(const Component& component) {
  const RegisteredType& type = Registry::Of(component);
  Json fields = type.Write(*type.create());
  // AddComponents puts this member into each state. Without it here, every new component would
  // seem to have changed it.
  fields["enabled"] = true;
  return fields;
}

const ObjectState* FindChild(const ObjectState& parent, const Ref<SceneObject>& object) {
  const auto found = std::ranges::find(parent.children, object.Get(),
                                       [](const ObjectState& child) { return child.object.Get(); });
  // A null `object` would match a child whose own reference is null too, so it is ruled out.
  return object && found != parent.children.end() ? &*found : nullptr;
}

// An entry without a name of its own goes by its template's.
std::string NameOfEntry(const Json& entry) {
  if (const Json* name = entry.Find("name")) return *name->As<std::string>();
  const Json* file = entry.Find("template");
  return file ? LoadAsset<Blueprint>(*file->As<std::string>())->Plan().name : "";
}

const char* EntriesKey(const Json& node) { return node.Find("objects") ? "objects" : "children"; }

}  // namespace

void RecordFields(const Json& before, const Json& after, EEditor editor, Json& node) {
  if (const Json changes = Difference(before, after, editor); !changes.IsNull()) node.Merge(changes);
}

void ListObjects(SceneObject& tree, std::vector<Ref<SceneObject>>& objects) {
  objects.emplace_back(tree);
  for (const auto& child : tree.Children()) ListObjects(*child, objects);
}

// Looks without creating: Make would add an empty override just by being asked, so it is called
// only once the list is known to exist.
Json::Items* Recorder::Place::Entries() const {
  const Json* overrides = owner.Find("overrides");
  const Json* node = path.empty() ? &owner : overrides ? overrides->Find(path) : nullptr;
  return node && node->Find(EntriesKey(*node)) ? Make()[EntriesKey(*node)].As<Json::Items>() : nullptr;
}

Recorder::Recorder(SceneObject& root, std::vector<Ref<SceneObject>>& stored, EEditor editor)
    : _stored(stored), _editor(editor), _before(ObjectState::Of(root)) {
  World::OnBuilt.Add(this, &Recorder::NoteInstance);
}

void Recorder::NoteInstance(SceneObject& root, const std::string& file) {
  _instances.push_back({file, ObjectState::Of(root)});
}

void Recorder::Finish(Json& description) {
  // Names must be settled before the second state is taken, since that state and the spelt links
  // both use them.
  NameNewObjects(&_before, *_before.object);
  RecordObject(_before, ObjectState::Of(*_before.object), {description, ""});
}

/// Links go by name, so no new object may share a sibling's.
void Recorder::NameNewObjects(const ObjectState* before, SceneObject& object) {
  for (const auto& child : object.Children()) {
    const ObjectState* known = before ? FindChild(*before, *child) : nullptr;
    const std::string stem = child->name;
    // A new child gives way to siblings that were there before the edit or stand ahead of it.
    // After an old "Lamp", two new ones of that name become "Lamp 2" and "Lamp 3".
    const auto clashes = [&](const auto& other) {
      const bool settled =
          other->SiblingIndex() < child->SiblingIndex() || (before && FindChild(*before, *other));
      return other->name == child->name && settled;
    };
    for (int number = 2; !known && std::ranges::any_of(object.Children(), clashes); ++number)
      child->name = fmt::format("{} {}", stem, number);
    // Below a new object `known` is null, so everything there counts as new.
    NameNewObjects(known, *child);
  }
}

bool Recorder::IsStored(const ObjectState& state) const {
  return std::ranges::find(_stored, state.object) != _stored.end();
}

void Recorder::RecordObject(const ObjectState& before, const ObjectState& after, const Place& place) {
  // The test comes first because place.Make() adds an override even if there is nothing to put
  // into it.
  if (!IsSame(before.placement, after.placement))
    RecordFields(before.placement, after.placement, _editor, place.Make());
  RecordComponents(before, after, place);
  RecordOldChildren(before, after, place);
  RecordNewChildren(before, after, place);
}

void Recorder::RecordComponents(const ObjectState& before, const ObjectState& after,
                                const Place& place) const {
  for (const ObjectState::Part& part : before.components) {
    if (!part.component) Fail("the editor cannot take {} off {}", part.key, before.name);
  }
  for (const ObjectState::Part& part : after.components) {
    const auto old = std::ranges::find(before.components, part.key, &ObjectState::Part::key);
    const bool isNew = old == before.components.end();
    const Json changes =
        Difference(isNew ? DefaultFields(*part.component) : old->fields, part.fields, _editor);
    // A new component is listed even if all its fields have their defaults.
    if (isNew) place.Make()["components"][part.key] = Json::Members{};
    // Links are compared by mark and turned into paths only here, as seen from the object that
    // holds the component.
    if (!changes.IsNull()) place.Make()["components"][part.key].Merge(SpellLinks(changes, *after.object));
  }
}

void Recorder::RecordOldChildren(const ObjectState& before, const ObjectState& after, const Place& place) {
  // An entry's own children follow its template's, so the two lists are matched from their ends.
  size_t unmatched = place.Entries() ? place.Entries()->size() : 0;
  // With old children A, B and C and entries for B and C, C and B take the entries, and A, for
  // which none is left, is recorded as an override.
  for (auto child = before.children.rbegin(); child != before.children.rend(); ++child) {
    if (!IsStored(*child)) continue;
    const ObjectState* now = FindChild(after, child->object);
    // Fetched anew for each child, as recording the one before may have added to the owner.
    Json::Items* entries = place.Entries();
    // The name from before the edit is compared, since the entry still carries that one.
    if (unmatched > 0 && NameOfEntry((*entries)[unmatched - 1]) == child->name) {
      // Entries are used up from the end, so erasing one does not shift those still to be matched.
      const auto entry = entries->begin() + --unmatched;
      now ? RecordObject(*child, *now, {*entry, ""}) : void(entries->erase(entry));
    } else if (now) {
      // The owner stays the same and the path grows: below "Body", the child "Arm" is recorded at
      // "Body/Arm".
      RecordObject(*child, *now, {place.owner, place.path + (place.path.empty() ? "" : "/") + child->name});
    } else {
      Fail("{} comes with a template, and can be taken away only there", child->name);
    }
  }
}

void Recorder::RecordNewChildren(const ObjectState& before, const ObjectState& after, const Place& place) {
  const auto isOld = [&](const ObjectState& child) { return FindChild(before, child.object) != nullptr; };
  for (auto child = after.children.begin(); child != after.children.end(); ++child) {
    if (isOld(*child)) continue;
    if (!place.Entries()) place.Make()["children"] = Json::Items{};
    Json::Items& entries = *place.Entries();
    const auto followers = std::count_if(child, after.children.end(), isOld);
    // Keeps the order of siblings: if A, B became A, N, B, one old child follows N, so N goes in
    // before the last entry. The minimum is for followers that come from a template and have no
    // entry.
    entries.insert(entries.end() - std::min(followers, std::ssize(entries)), DescribeNew(*child));
  }
}

Json Recorder::DescribeNew(const ObjectState& state) {
  // Must come first, because RecordOldChildren passes over objects that are not listed as stored.
  ListObjects(*state.object, _stored);
  Json entry = Json::Members{{"name", state.name}};
  // A blank object of the same name, so that only what differs from a new object's placement is
  // written.
  ObjectState origin{.placement = PlacementOf(SceneObject(state.name))};
  for (const Instance& instance : _instances) {
    if (instance.untouched.object != state.object) continue;
    entry["template"] = instance.file;
    // If several instances have this object as their root, the last one noted counts.
    origin = instance.untouched;
  }
  RecordObject(origin, state, {entry, ""});
  return entry;
}

}  // namespace tresses
