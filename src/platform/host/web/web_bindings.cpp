/*
 * Publishes the engine's entry points to the page's scripts through Embind: input events as free
 * functions, the host as a class. `BindWebHost` registers all of it, with `BindInput` as its last
 * step. The class is registered without a constructor, so scripts cannot make a host through this
 * binding and have to be handed one.
 */
#include "platform/host/web/web_bindings.hpp"

#include <emscripten/bind.h>

#include "platform/host/application.hpp"
#include "platform/host/web/screen_reading.hpp"
#include "platform/host/web/web_host.hpp"

namespace tresses {
namespace {

void BindInput() {
  using emscripten::function;
  emscripten::enum_<EKey>("Key")
      .value("Backspace", EKey::Backspace)
      .value("Return", EKey::Return)
      .value("Escape", EKey::Escape)
      .value("Space", EKey::Space);
  // The unary plus turns a lambda without captures into a plain function pointer, from which
  // Embind can deduce the parameter types.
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
  // Embind builds `text` anew from the script's string, so it can be moved on without another
  // copy.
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
  // A property with a getter alone is read-only to scripts.
  emscripten::class_<WebHost>("WebHost")
      .property("state", &WebHost::State)
      .property("scenePixels", &WebHost::ScenePixels)
      .function("setScreen", &WebHost::SetScreen)
      .function("runFrame", &WebHost::RunFrame)
      .function("pause", &WebHost::Pause)
      .function("loseContext", &WebHost::LoseContext)
      .function("arrive", &WebHost::Arrive)
      .property("isWaiting", &WebHost::IsWaiting)
      .function("checkMaterials", &WebHost::CheckMaterials)
      .function("pullSound", &WebHost::PullSound);
  emscripten::constant("sampleRate", kSampleRate);
  emscripten::function("offeredControls", &OfferedControls);
  emscripten::function("activeLabels", &ActiveLabels);
  BindInput();
}

}  // namespace tresses
