/*
 * Chooses an ImGui widget by the form of a JSON value and edits that value in place. Lists and
 * records call back into EditValue for what they hold, and a change anywhere inside is reported up
 * to the outermost caller. Closed tree nodes draw nothing and report no change.
 */
#include "edit/view/value_widget.hpp"

#include <algorithm>

#include <imgui.h>
#include <imgui_stdlib.h>

#include "platform/content/codec.hpp"

namespace tresses {
namespace {

/// Of a number per pixel of dragging: small values move finely.
float DragSpeed(float value) { return std::max(std::abs(value) * 0.005f, 0.001f); }

bool IsVector(const Json::Items& items) {
  // Two to four numbers share one row of drag fields; five or more are shown as a list.
  return items.size() >= 2 && items.size() <= 4 &&
         std::ranges::all_of(items, [](const Json& item) { return item.As<double>() != nullptr; });
}

bool EditNumbers(const char* label, Json* first, int count) {
  float numbers[4] = {}, largest = 0;
  for (int i = 0; i < count; ++i) {
    numbers[i] = static_cast<float>(*first[i].As<double>());
    largest = std::max(largest, std::abs(numbers[i]));
  }
  // All the components drag at the speed of the largest: with 100 among them, that is 0.5 per
  // pixel. The numbers pass through float, so they are written back only after a change, and
  // untouched values keep their precision.
  if (!ImGui::DragScalarN(label, ImGuiDataType_Float, numbers, count, DragSpeed(largest), nullptr, nullptr,
                          "%.5g", ImGuiSliderFlags_NoRoundToFormat))
    return false;
  std::copy_n(numbers, count, first);
  return true;
}

bool IsColor(const std::string& text) {
  // Only upper-case digits count: "#FFAA00" gets a colour picker, "#ffaa00" a text field.
  return (text.size() == 7 || text.size() == 9) && text[0] == '#' &&
         text.find_first_not_of("0123456789ABCDEF", 1) == std::string::npos;
}

bool EditColor(const char* label, Json& value) {
  Color color = Reader(value, {}).As<Color>();
  if (!ImGui::ColorEdit4(label, &color.r, ImGuiColorEditFlags_DisplayHex)) return false;
  value = Codec<Color>::Write(color);
  return true;
}

/// Texts, links, paths and names of values. What is empty takes JSON too, and "null" empties.
bool EditText(const char* label, Json& value) {
  std::string text = value.IsNull() ? "" : *value.As<std::string>();
  if (!ImGui::InputTextWithHint(label, "none", &text, ImGuiInputTextFlags_EnterReturnsTrue)) return false;
  // This is settled before the assignment below, after which the value is no longer null. An empty
  // value given [1, 2] becomes a list, while an existing text changed to 12 stays a text.
  const bool takesJson = value.IsNull() || text == "null";
  value = text;
  try {
    if (takesJson) value = Json::Parse(text);
  } catch (const std::exception&) {
    // Then it is a plain text.
  }
  return true;
}

bool EditList(const std::string& label, Json::Items& items) {
  if (!ImGui::TreeNode(label.c_str(), "%s [%zu]", label.c_str(), items.size())) return false;
  bool changed = false;
  for (size_t i = 0; i < items.size(); ++i) changed |= EditValue(std::to_string(i), items[i]);
  // `added` is null in each frame, so the field accepts JSON as well as plain text. Items are
  // added and removed only after the loop over them.
  if (Json added; EditText("add", added)) {
    items.push_back(added);
    changed = true;
  }
  if (!items.empty() && ImGui::SmallButton("Repeat last")) {
    items.push_back(items.back());
    changed = true;
  }
  // The comma puts the button on the same line only if it is shown at all.
  if (!items.empty() && (ImGui::SameLine(), ImGui::SmallButton("Remove last"))) {
    items.pop_back();
    changed = true;
  }
  ImGui::TreePop();
  return changed;
}

bool EditRecord(const char* label, Json::Members& members) {
  if (!ImGui::TreeNode(label)) return false;
  bool changed = false;
  for (auto& [key, value] : members) changed |= EditValue(key, value);
  ImGui::TreePop();
  return changed;
}

}  // namespace

bool EditValue(const std::string& label, Json& value) {
  const char* name = label.c_str();
  if (auto* flag = value.As<bool>()) return ImGui::Checkbox(name, flag);
  // Ten pixels of dragging change a whole number by one.
  if (auto* whole = value.As<int64_t>()) return ImGui::DragScalar(name, ImGuiDataType_S64, whole, 0.1f);
  if (value.As<double>()) return EditNumbers(name, &value, 1);
  if (auto* members = value.As<Json::Members>()) return EditRecord(name, *members);
  if (auto* items = value.As<Json::Items>())
    return IsVector(*items) ? EditNumbers(name, items->data(), std::ssize(*items)) : EditList(label, *items);
  // What is left is null or a text, and null must be ruled out before the text is dereferenced.
  return !value.IsNull() && IsColor(*value.As<std::string>()) ? EditColor(name, value)
                                                              : EditText(name, value);
}

}  // namespace tresses
