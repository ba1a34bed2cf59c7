#pragma once

#include <span>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/core/ambient.hpp"
#include "platform/render/texture.hpp"

namespace tresses {

/// The name of a shader property, such as "_Color", as a number. Making one looks the name up, so code that
/// runs each frame keeps its ids in constants.
class PropertyId {
 public:
  PropertyId(std::string_view name);
  PropertyId(const char* name) : PropertyId(std::string_view(name)) {}
  PropertyId(const std::string& name) : PropertyId(std::string_view(name)) {}

  const std::string& Name() const { return *_name; }
  friend bool operator==(PropertyId, PropertyId) = default;

 private:
  const std::string* _name;
};

/// In content: a number, two to four numbers, "#RRGGBB[AA]", a texture's path, a longer list of numbers, or
/// a list of colours. Shaders receive colours as linear.
using PropertyValue =
    std::variant<float, Vec4, Color, Asset<Texture>, std::vector<float>, std::vector<Color>>;
DECLARE_CODEC(PropertyValue);

using PropertyList = std::vector<std::pair<PropertyId, PropertyValue>>;
DECLARE_CODEC(PropertyList);

/// Values for a shader's uniforms. Only the first write of a property allocates.
class PropertyBlock {
 public:
  PropertyList properties;

  virtual ~PropertyBlock() = default;

  void SetFloat(PropertyId id, float value) { Slot(id) = value; }
  void SetVector(PropertyId id, Vec4 value) { Slot(id) = value; }
  void SetColor(PropertyId id, Color value) { Slot(id) = value; }
  void SetTexture(PropertyId id, Asset<Texture> value) { Slot(id) = std::move(value); }
  void SetFloatArray(PropertyId id, std::span<const float> values) { SetArray(id, values); }
  void SetColorArray(PropertyId id, std::span<const Color> values) { SetArray(id, values); }

  /// These give zero, clear or none for a property that has no value of that kind.
  float GetFloat(PropertyId id) const { return ValueOr(id, 0.0f); }
  Vec4 GetVector(PropertyId id) const { return ValueOr(id, Vec4(0)); }
  Color GetColor(PropertyId id) const { return ValueOr(id, kClear); }
  Asset<Texture> GetTexture(PropertyId id) const { return ValueOr(id, Asset<Texture>()); }

  /// The value set here, or null.
  const PropertyValue* Find(PropertyId id) const;

  REFLECT(PropertyBlock, properties)

 private:
  /// What a property that is not set here reads as; may be null.
  virtual const PropertyValue* Fallback(PropertyId) const { return nullptr; }
  PropertyValue& Slot(PropertyId id);

  template <class T>
  T ValueOr(PropertyId id, const T& otherwise) const {
    const PropertyValue* own = Find(id);
    const T* value = std::get_if<T>(own ? own : Fallback(id));
    return value ? *value : otherwise;
  }

  template <class T>
  void SetArray(PropertyId id, std::span<const T> values) {
    PropertyValue& slot = Slot(id);
    if (!std::holds_alternative<std::vector<T>>(slot)) slot = std::vector<T>();
    std::get<std::vector<T>>(slot).assign(values.begin(), values.end());
  }
};

/// Properties that every shader sees, unless its material sets them: `ShaderGlobals::Get().SetFloat(...)`.
class ShaderGlobals : public Ambient<ShaderGlobals>, public PropertyBlock {};

inline const PropertyId kColorProperty = "_Color";
inline const PropertyId kMainTextureProperty = "_MainTex";

}  // namespace tresses
