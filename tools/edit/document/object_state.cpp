/*
 * Takes a comparable picture of an object tree, and turns the links in it back into text. While a
 * Marking lives, each object of the tree is named by its handle, so the link paths that the
 * registry writes carry marks, and MarkedFields cuts each one down to its last mark. SpellLinks
 * later looks for the object with that mark and writes a path of real names, so it must run once
 * the names are back.
 */
#include "edit/document/object_state.hpp"

namespace tresses {
namespace {

constexpr char kLinkMark = '\1';

std::string MarkOf(const SceneObject& object) {
  return fmt::format("{}{}.{}", kLinkMark, object.GetHandle().slot, object.GetHandle().generation);
}

/// A link is written as a path of names, like any other text. While this lives, the objects of a tree are
/// named by their marks instead, which tells the two apart.
class Marking {
 public:
  // Holds plain pointers into the tree, so no object of it may go away before the destructor has
  // put the names back.
  explicit Marking(SceneObject& tree) { Mark(tree); }
  ~Marking() {
    for (auto& [object, name] : _names) object->name = std::move(name);
  }

 private:
  void Mark(SceneObject& object) {
    _names.emplace_back(&object, std::exchange(object.name, MarkOf(object)));
    for (const auto& child : object.Children()) Mark(*child);
  }

  std::vector<std::pair<SceneObject*, std::string>> _names;
};

template <class Change>
void ChangeLinks(Json& value, const Change& change) {
  if (IsLink(value)) change(*value.As<std::string>());
  if (auto* items = value.As<Json::Items>()) {
    for (Json& item : *items) ChangeLinks(item, change);
  } else if (auto* members = value.As<Json::Members>()) {
    for (auto& member : *members) ChangeLinks(member.second, change);
  }
}

Json MarkedFields(const Component& component) {
  Json fields = Registry::Of(component).Write(component);
  // Only the last mark stays, which is the target's own. The marks of the objects above it go, so
  // moving the target does not change the value.
  ChangeLinks(fields, [](std::string& path) { path.erase(0, path.rfind(kLinkMark)); });
  return fields;
}

SceneObject& TopOf(SceneObject& object) { return object.Parent() ? TopOf(*object.Parent()) : object; }

SceneObject* FindMarked(SceneObject& tree, const std::string& mark) {
  if (MarkOf(tree) == mark) return &tree;
  for (const auto& child : tree.Children()) {
    if (SceneObject* found = FindMarked(*child, mark)) return found;
  }
  return nullptr;
}

// Puts one name more in front until the path finds the target from the holder: "Hand", then
// "Arm/Hand", then "Body/Arm/Hand".
std::string ShortestPath(SceneObject& holder, const SceneObject& target) {
  if (&holder == &target) return ".";
  std::string path = target.name;
  for (const SceneObject* above = target.Parent(); holder.FindNearest(path) != &target;
       above = above->Parent()) {
    // Null here means that even the path from the top of the tree finds another object, or none.
    if (!above) Fail("no path leads from {} to {}: give it a name of its own", holder.name, target.Path());
    path.insert(0, "/").insert(0, above->name);
  }
  return path;
}

/// Without the noise that a way through world space leaves in the last digits.
Json Rounded(Vec3 vector, float stepsPerUnit) {
  // At 1e5 steps 0.1234567 becomes 0.12346. Adding zero turns -0 into 0, so the two are not
  // written differently.
  return Codec<Vec3>::Write(glm::round(vector * stepsPerUnit) / stepsPerUnit + 0.0f);
}

ObjectState Outline(SceneObject& object) {
  ObjectState state{object, object.name, PlacementOf(object)};
  for (const auto& child : object.Children()) state.children.push_back(Outline(*child));
  return state;
}

void AddComponents(ObjectState& state) {
  NameMap<int> counts;
  for (const auto& component : state.object->Components()) {
    const RegisteredType* type = Registry::Find(*component);
    if (!type) continue;
    const std::string& name = type->type.name;
    const int count = ++counts[name];
    Json fields = MarkedFields(*component);
    fields["enabled"] = component->IsEnabled();
    // The second component of a type "Light" gets the key "Light#2", and the first stays "Light".
    state.components.push_back({*component, count == 1 ? name : fmt::format("{}#{}", name, count), fields});
  }
  for (ObjectState& child : state.children) AddComponents(child);
}

}  // namespace

ObjectState ObjectState::Of(SceneObject& object) {
  // Names and placements are read before the marks replace the names, and components after.
  ObjectState state = Outline(object);
  const Marking marking(object);
  AddComponents(state);
  return state;
}

Json PlacementOf(const SceneObject& object) {
  return Json::Members{{"name", object.name},
                       {"active", object.IsActiveSelf()},
                       {"position", Rounded(object.LocalPosition(), 1e5f)},
                       {"rotation", Rounded(object.LocalEuler(), 1e3f)},
                       {"scale", Rounded(object.LocalScale(), 1e5f)}};
}

Json FieldsOf(const Component& component) {
  // The marks must be gone before SpellLinks reads names, so they live only inside this lambda.
  const Json fields = [&] {
    // Marks from the top of the tree, since a link may lead to objects that are not below the
    // owner.
    const Marking marking(TopOf(component.Owner()));
    return MarkedFields(component);
  }();
  return SpellLinks(fields, component.Owner());
}

bool IsLink(const Json& stateValue) {
  const auto* text = stateValue.As<std::string>();
  return text && text->find(kLinkMark) != std::string::npos;
}

Json SpellLinks(const Json& stateValue, SceneObject& holder) {
  Json spelt = stateValue;
  ChangeLinks(spelt, [&](std::string& link) {
    const SceneObject* target = FindMarked(TopOf(holder), link);
    if (!target) Fail("{} links to an object outside its file", holder.name);
    link = ShortestPath(holder, *target);
  });
  return spelt;
}

}  // namespace tresses
