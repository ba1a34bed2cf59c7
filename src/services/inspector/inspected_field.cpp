#include "services/inspector/inspected_field.hpp"

#include "platform/core/text.hpp"

namespace tresses {
namespace {

template <class T>
Json ValueOrNull(const std::optional<T>& value) {
  return value ? Json(*value) : Json();
}

}  // namespace

std::string InspectedField::Text() const {
  const Json value = Value();
  if (const auto* text = value.As<std::string>()) return *text;
  return value.IsNull() ? "" : value.Dump();
}

bool InspectedField::IsEditable() const {
  if (Holds<bool, int, float, std::string, Vec2, Vec3, Vec4>()) return true;
  // Of the other types that are written as text, references and ids are the templates.
  return Value().As<std::string>() && NameOf(*_field->valueType).find('>') == std::string::npos;
}

Json InspectedField::Convert(const std::string& text) const {
  if (Holds<bool>()) return ValueOrNull(ParseBool(text));
  if (Holds<int>()) return ValueOrNull(ParseInt(Trim(text)));
  if (Holds<float>()) return ValueOrNull(ParseFloat(Trim(text)));
  return Holds<Vec2, Vec3, Vec4>() ? Json::Parse(text) : Json(text);
}

void InspectedField::Write(const Json& value) const {
  _field->read(Instance(), Reader(value, {.file = _config.Path(), .field = Name()}));
}

void InspectedField::SetText(const std::string& text) const {
  if (!IsEditable()) return;
  const Json before = Value();
  try {
    Write(Convert(text));
  } catch (const std::exception&) {
    // Most texts are half typed, so this is no error. A vector may have been read in part.
    if (Holds<Vec2, Vec3, Vec4>()) Write(before);
  }
}

}  // namespace tresses
