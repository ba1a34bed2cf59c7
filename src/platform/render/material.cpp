#include "platform/render/material.hpp"

namespace tresses {
namespace {

constexpr size_t kOwnPropertiesRoom = 8;

}  // namespace

REGISTER_TYPE(Material);

Asset<Material> Material::Copy() const {
  Asset<Material> copy = Asset<Material>::Create();
  ForEachField<Material>([&](auto field) { (*copy).*field.pointer = this->*field.pointer; });
  // A renderer's own copy is made to be written: room for the properties that code adds to it, such as a
  // reveal or a fall, so that the frame that first sets one does not allocate.
  copy->properties.reserve(properties.size() + kOwnPropertiesRoom);
  return copy;
}

void Material::Check(const Checker& check) const {
  for (const std::string& define : defines) {
    check.That(!define.empty() && define.find('\n') == std::string::npos, "defines",
               "each is \"NAME\" or \"NAME value\"");
  }
}

const PropertyValue* Material::Fallback(PropertyId id) const {
  const PropertyValue* global = ShaderGlobals::Get().Find(id);
  return global || !shader ? global : shader->Defaults().Find(id);
}

}  // namespace tresses
