/*
 * Describes what is on the screen as JavaScript arrays: controls with the pixel they are offered
 * at, labels with their text. Both start from AddEntry, which gives each entry its object's path
 * and the type names of its components.
 */
#include "platform/host/web/screen_reading.hpp"

#include "platform/scene/scenes.hpp"
#include "platform/ui/controls/control.hpp"
#include "platform/ui/controls/offered.hpp"
#include "platform/ui/label.hpp"

namespace tresses {
namespace {

JsValue AddEntry(const JsValue& list, const SceneObject& object) {
  JsValue types = JsValue::array();
  for (const auto& component : object.Components()) {
    const Component& part = *component;
    types.call<void>("push", std::string(NameOf(typeid(part))));
  }
  JsValue entry = JsValue::object();
  entry.set("path", object.Path());
  entry.set("types", types);
  // The array holds a reference to the entry, so fields that callers set on the returned value
  // appear in the list too.
  list.call<void>("push", entry);
  return entry;
}

}  // namespace

JsValue OfferedControls() {
  JsValue controls = JsValue::array();
  for (const Ref<Control>& control : Scenes::FindAll<Control>()) {
    const std::optional<Vec2> pixel = Offered(control->Owner());
    if (!pixel) continue;
    JsValue entry = AddEntry(controls, control->Owner());
    entry.set("x", pixel->x);
    entry.set("y", pixel->y);
  }
  return controls;
}

JsValue ActiveLabels() {
  JsValue labels = JsValue::array();
  for (const Ref<Label>& label : Scenes::FindAll<Label>())
    AddEntry(labels, label->Owner()).set("text", label->text);
  return labels;
}

}  // namespace tresses
