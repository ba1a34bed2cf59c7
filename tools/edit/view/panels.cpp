/*
 * Draws the object tree and the fields as two ImGui windows, and turns edits and buttons into
 * deferred requests. Widgets work on copies of the values and store a closure, which runs once
 * both windows are finished. There is room for one request, so a later one in the same frame
 * replaces an earlier one. Selecting, framing and the camera checkbox take effect at once, as they
 * leave the document alone.
 */
#include "edit/view/panels.hpp"

#include <imgui.h>
#include <imgui_stdlib.h>

#include "edit/view/value_widget.hpp"

namespace tresses {
namespace {

constexpr float kObjectsWidth = 260, kFieldsWidth = 380, kLabelWidth = 170;

void BeginPanel(const std::string& title, float left, float width) {
  ImGui::SetNextWindowPos({left, 0});
  ImGui::SetNextWindowSize({width, ImGui::GetIO().DisplaySize.y});
  ImGui::Begin(title.c_str(), nullptr, ImGuiWindowFlags_NoResize | ImGuiWindowFlags_HorizontalScrollbar);
  // A negative width makes widgets end that far before the right edge, which leaves the space for
  // their labels.
  ImGui::PushItemWidth(-kLabelWidth);
}

void EndPanel() {
  ImGui::PopItemWidth();
  ImGui::End();
}

/// Buttons flow like words.
bool FlowingButton(const std::string& label, bool first) {
  const float right = ImGui::GetWindowPos().x + ImGui::GetWindowContentRegionMax().x;
  const float needed = ImGui::CalcTextSize(label.c_str()).x + 2 * ImGui::GetStyle().ItemSpacing.x;
  // The last item's right edge decides: if it is at 200, 56 more are needed and the limit is 252,
  // the button starts a new line.
  if (!first && ImGui::GetItemRectMax().x + needed < right) ImGui::SameLine();
  return ImGui::Button(label.c_str());
}

}  // namespace

void Panels::Show() {
  // ImGui identifies the window by what follows "###", so the path and the star can change without
  // making it a new window.
  BeginPanel(_document.Path() + (_document.HasChanges() ? " *" : "") + "###Objects", 0, kObjectsWidth);
  ShowControls();
  for (const Ref<SceneObject>& root : _document.Roots()) ShowTree(*root);
  EndPanel();

  BeginPanel("Fields", ImGui::GetIO().DisplaySize.x - kFieldsWidth, kFieldsWidth);
  if (Config* config = _document.GetConfig()) ShowFields(*config, Registry::Of(*config).Write(*config));
  if (selected) ShowObject(*selected);
  EndPanel();
  RunRequest();
}

void Panels::RunRequest() {
  if (!_request) return;
  _message.clear();
  _warnedOfChanges = false;
  try {
    // The request is emptied before it runs, so one that throws is not repeated in the next frame.
    // Its message stays until another request runs.
    std::exchange(_request, nullptr)();
  } catch (const std::exception& failure) {
    _message = failure.what();
  }
}

bool Panels::MayClose() {
  _message = "There are unsaved changes. Close again to drop them.";
  // Without changes this is true at once. With changes the first call returns false and sets the
  // flag, and the second returns true, unless a request in between has cleared the flag.
  return !_document.HasChanges() || std::exchange(_warnedOfChanges, true);
}

void Panels::ShowControls() {
  const auto modeButton = [&](const std::string& label, EMode mode) {
    if (FlowingButton(label, false)) _request = [this, mode] { _document.Restart(mode); };
  };
  if (FlowingButton("Save", true)) _request = [this] { _document.Save(); };
  if (_document.Mode() == EMode::Editing) {
    modeButton("Play", EMode::Playing);
    modeButton("Play in game", EMode::PlayingInGame);
  } else {
    modeButton("Stop", EMode::Editing);
    // Offered only outside editing, because OrbitView::Place() ignores the choice while editing.
    ImGui::Checkbox("Game camera", &_view.usesGameCamera);
  }
  // The "%s" keeps percent signs in the message from being read as a format.
  if (!_message.empty()) ImGui::TextWrapped("%s", _message.c_str());
  ImGui::Separator();
}

void Panels::ShowTree(SceneObject& object) {
  ImGuiTreeNodeFlags flags = ImGuiTreeNodeFlags_OpenOnArrow | ImGuiTreeNodeFlags_SpanAvailWidth;
  if (object.Children().empty()) flags |= ImGuiTreeNodeFlags_Leaf;
  // Roots and their direct children start open; anything deeper starts closed.
  if (!object.Parent() || !object.Parent()->Parent()) flags |= ImGuiTreeNodeFlags_DefaultOpen;
  if (selected.Get() == &object) flags |= ImGuiTreeNodeFlags_Selected;
  ImGui::PushStyleColor(ImGuiCol_Text,
                        ImGui::GetColorU32(object.IsActive() ? ImGuiCol_Text : ImGuiCol_TextDisabled));
  // The object's address is the identity, so objects of the same name don't clash. The clicks
  // below refer to this item and must be tested before the children are drawn.
  const bool open = ImGui::TreeNodeEx(&object, flags, "%s", object.name.c_str());
  ImGui::PopStyleColor();
  if (ImGui::IsItemClicked()) selected = object;
  if (ImGui::IsItemHovered() && ImGui::IsMouseDoubleClicked(ImGuiMouseButton_Left)) _view.Frame({object});
  if (!open) return;
  for (const auto& child : object.Children()) ShowTree(*child);
  ImGui::TreePop();
}

void Panels::ShowObject(SceneObject& object) {
  ImGui::TextUnformatted(object.name.c_str());
  Json placement = PlacementOf(object);
  bool moved = false;
  // The |= calls EditValue for each key even after a change, so that no widget vanishes for a
  // frame.
  for (const char* key : {"active", "position", "rotation", "scale"}) moved |= EditValue(key, placement[key]);
  if (moved) _request = [this, &object, placement] { _document.SetPlacement(object, placement); };

  for (const auto& owned : object.Components()) {
    Component& component = *owned;
    // Components may share field names, so the address keeps their widgets apart.
    ImGui::PushID(&component);
    const bool open =
        ImGui::CollapsingHeader(NameOf(typeid(component)).c_str(), ImGuiTreeNodeFlags_DefaultOpen);
    if (open && Registry::Find(component))
      component.Guard([&] { ShowFields(component, FieldsOf(component)); });
    ImGui::PopID();
  }
  ImGui::Separator();
  if (std::string type;
      ImGui::InputTextWithHint("add component", "Type", &type, ImGuiInputTextFlags_EnterReturnsTrue))
    _request = [this, &object, type] { _document.AddComponent(object, type); };
}

void Panels::ShowFields(Object& target, Json fields) {
  for (auto& [name, value] : *fields.As<Json::Members>()) {
    // The name and value are copied into the request, since `fields` is gone by the time that it
    // runs. The target is held by reference and must live until then.
    if (EditValue(name, value))
      _request = [this, &target, field = name, edited = value] { _document.SetField(target, field, edited); };
  }
  ShowButtons(target);
}

void Panels::ShowButtons(Object& target) {
  const std::vector<Type::Operation>& operations = Registry::Of(target).type.operations;
  for (const Type::Operation& operation : operations) {
    // Comparing addresses finds the first operation, which starts a new row; the others flow after
    // it.
    if (FlowingButton(std::string(operation.name), &operation == &operations.front()))
      _request = [this, &target, &operation] { _document.Press(target, operation.name); };
  }
}

}  // namespace tresses
