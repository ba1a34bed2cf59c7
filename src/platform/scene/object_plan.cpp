/*
 * Turns an object's JSON description into changes on an ObjectPlan. ReadObjectPlan rejects unknown
 * members, then runs the readers of `kMembers` in table order, so that each works on what the ones
 * before it left. A template replaces the whole plan and therefore comes first, while overrides
 * and children lead back into ReadObjectPlan for objects further down.
 */
#include "platform/scene/object_plan.hpp"

#include <algorithm>

#include "platform/core/text.hpp"
#include "platform/scene/blueprint.hpp"
#include "platform/scene/layers.hpp"

namespace tresses {
namespace {

void ReadComponent(const Reader& reader, const std::string& key, std::vector<ObjectPlan::Part>& parts) {
  auto part = std::find_if(parts.begin(), parts.end(), [&](const auto& other) { return other.key == key; });
  if (reader.Value().IsNull()) {
    // Fail must not return here, because erasing `end()` is undefined.
    if (part == parts.end()) reader.Fail("there is no such component to take away");
    parts.erase(part);
    return;
  }
  if (part == parts.end()) {
    // "Light#2" looks up "Light"; without a '#', `find` gives `npos` and the whole key is the
    // type's name.
    const RegisteredType* type = Registry::Find(key.substr(0, key.find('#')));
    if (!type || !dynamic_cast<Component*>(type->create().get()))
      reader.Fail("there is no such component type");
    // Takes the iterator from `insert`, since growing the vector can invalidate the old one.
    part = parts.insert(parts.end(), {key, type, Json::Members{}});
  }
  for (const auto& [field, value] : reader.Members()) {
    if (field == "enabled") {
      reader.Member(field, value).Into(part->enabled);
    } else {
      part->fields[field].Merge(value);
    }
  }
}

void ReadComponents(const Reader& reader, ObjectPlan& plan) {
  for (const auto& [key, value] : reader.Members())
    ReadComponent(reader.Member(key, value), key, plan.components);
}

// "Arm/Hand" goes to the child Arm and then to its child Hand; of siblings with the same name, the
// first is taken.
ObjectPlan* FindBelow(ObjectPlan& plan, std::string_view path) {
  ObjectPlan* found = &plan;
  for (const std::string_view step : Split(path, '/')) {
    auto& children = found->children;
    const auto child =
        std::find_if(children.begin(), children.end(), [&](const auto& other) { return other.name == step; });
    if (child == children.end()) return nullptr;
    found = &*child;
  }
  return found;
}

// Runs before `children` is read, so a path reaches what is already in the plan, such as a
// template's objects, but not those that the same description adds.
void ReadOverrides(const Reader& reader, ObjectPlan& plan) {
  for (const auto& [path, value] : reader.Members()) {
    const Reader changes = reader.Member(path, value);
    ObjectPlan* target = FindBelow(plan, path);
    if (!target) changes.Fail("there is no such object to override");
    // It would assign a whole new plan over the target. Objects in the override's own `children`
    // may still name one.
    if (value.Find("template")) changes.Fail("an override cannot change the template");
    ReadObjectPlan(changes, *target);
  }
}

void ReadName(const Reader& reader, ObjectPlan& plan) {
  plan.name = reader.Text();
  if (plan.name.find('/') != std::string::npos) reader.FailExpecting("a name without '/'");
}

void ReadScale(const Reader& reader, ObjectPlan& plan) {
  plan.scale = reader.Value().As<Json::Items>() ? reader.As<Vec3>() : Vec3(reader.As<float>());
}

// Reaches only children already in the plan; those read later start from layer 0 again.
void SetLayer(ObjectPlan& plan, int layer) {
  plan.layer = layer;
  for (ObjectPlan& child : plan.children) SetLayer(child, layer);
}

/// In the order in which they apply, whatever their order in the file.
constexpr std::pair<std::string_view, void (*)(const Reader&, ObjectPlan&)> kMembers[] = {
    {"template",
     [](const Reader& reader, ObjectPlan& plan) { plan = reader.As<Asset<Blueprint>>()->Plan(); }},
    {"name", ReadName},
    {"tag", [](const Reader& reader, ObjectPlan& plan) { plan.tag = Layers::ReadTag(reader); }},
    {"layer", [](const Reader& reader, ObjectPlan& plan) { SetLayer(plan, Layers::ReadLayer(reader)); }},
    {"active", [](const Reader& reader, ObjectPlan& plan) { reader.Into(plan.active); }},
    {"position", [](const Reader& reader, ObjectPlan& plan) { reader.Into(plan.position); }},
    {"rotation", [](const Reader& reader, ObjectPlan& plan) { reader.Into(plan.rotation); }},
    {"scale", ReadScale},
    {"components", ReadComponents},
    {"overrides", ReadOverrides},
    {"children", ReadChildren},
};

}  // namespace

// The check covers all members before any is applied, so an unknown field at this level fails with
// the plan untouched.
void ReadObjectPlan(const Reader& reader, ObjectPlan& plan) {
  for (const auto& member : reader.Members()) {
    const bool known = std::any_of(std::begin(kMembers), std::end(kMembers),
                                   [&](const auto& entry) { return entry.first == member.first; });
    if (!known) reader.Member(member.first, member.second).Fail("an object has no such field");
  }
  for (const auto& [key, read] : kMembers) {
    if (const Json* value = reader.Value().Find(key)) read(reader.Member(key, *value), plan);
  }
}

void ReadChildren(const Reader& reader, ObjectPlan& plan) {
  for (size_t i = 0; i < reader.Items().size(); ++i)
    ReadObjectPlan(reader.Item(i), plan.children.emplace_back());
}

}  // namespace tresses
