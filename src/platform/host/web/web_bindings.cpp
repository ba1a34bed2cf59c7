#include "platform/host/web/web_bindings.hpp"

#include <emscripten/bind.h>

#include "platform/host/application.hpp"
#include "platform/host/web/web_host.hpp"
#include "platform/scene/scenes.hpp"
#include "platform/ui/controls/offered.hpp"
#include "platform/ui/ui.hpp"

namespace tresses {
namespace {

JsValue Describe(const SceneObject& button, Vec2 pixel) {
  JsValue types = JsValue::array();
  for (const auto& component : button.Components()) {
    const Component& part = *component;
    types.call<void>("push", std::string(NameOf(typeid(part))));
  }
  JsValue description = JsValue::object();
  description.set("path", button.Path());
  description.set("types", types);
  description.set("x", pixel.x);
  description.set("y", pixel.y);
  return description;
}

/// A canvas is only pixels to whatever drives the browser. This tells it what there is to tap.
JsValue OfferedControls() {
  JsValue controls = JsValue::array();
  for (const Ref<Control>& control : Scenes::FindAll<Control>()) {
    if (const auto pixel = Offered(control->Owner()))
      controls.call<void>("push", Describe(control->Owner(), *pixel));
  }
  return controls;
}

void BindInput() {
  using emscripten::function;
  emscripten::enum_<EKey>("Key")
      .value("Backspace", EKey::Backspace)
      .value("Return", EKey::Return)
      .value("Escape", EKey::Escape)
      .value("Space", EKey::Space);
  function(
      "press", +[](float x, float y) {
        Input::Get().Press({x, y});
      });
  function(
      "move", +[](float x, float y) {
        Input::Get().Move({x, y});
      });
  function(
      "release", +[] { Input::Get().Release(); });
  function(
      "loseFocus", +[] { Input::Get().LoseFocus(); });
  function(
      "pressKey", +[](EKey key) { Input::Get().PressKey(key); });
  function(
      "type", +[](std::string text) { Input::Get().Type(std::move(text)); });
  function("isMultiTouchEnabled", &Application::IsMultiTouchEnabled);
}

}  // namespace

void BindWebHost() {
  emscripten::enum_<WebHost::EState>("State")
      .value("Loading", WebHost::EState::Loading)
      .value("Playing", WebHost::EState::Playing)
      .value("Quit", WebHost::EState::Quit)
      .value("Failed", WebHost::EState::Failed);
  emscripten::class_<WebHost>("WebHost")
      .property("state", &WebHost::State)
      .function("setScreen", &WebHost::SetScreen)
      .function("runFrame", &WebHost::RunFrame)
      .function("pause", &WebHost::Pause)
      .function("loseContext", &WebHost::LoseContext)
      .function("checkMaterials", &WebHost::CheckMaterials)
      .function("pullSound", &WebHost::PullSound);
  emscripten::constant("sampleRate", kSampleRate);
  emscripten::function("offeredControls", &OfferedControls);
  BindInput();
}

}  // namespace tresses
