/*
 * Reads shader property values from JSON, writes them back, and stores them in blocks by id. The
 * shape of the JSON picks the type: lists go through ReadList, strings are colours or texture
 * paths, and the rest is read as a number. A block is an unsorted list that lookups scan,
 * comparing ids as pointers.
 */
#include "platform/render/properties.hpp"

#include <set>

namespace tresses {
namespace {

PropertyValue ReadList(const Reader& reader) {
  const Json::Items& items = reader.Items();
  if (!items.empty() && items.front().As<std::string>()) return reader.As<std::vector<Color>>();
  std::vector<float> numbers = reader.As<std::vector<float>>();
  // [1, 2] becomes Vec4(1, 2, 0, 0), while [1] or five numbers stay a list.
  if (numbers.size() < 2 || numbers.size() > 4) return numbers;
  numbers.resize(4);
  return Vec4(numbers[0], numbers[1], numbers[2], numbers[3]);
}

}  // namespace

PropertyId::PropertyId(std::string_view name) {
  // Nodes of a set never move, so equal names share one address. Being local, the set is ready for
  // ids made during static initialisation.
  static std::set<std::string, std::less<>> names;
  const auto known = names.find(name);
  _name = known != names.end() ? &*known : &*names.emplace(name).first;
}

void Codec<PropertyValue>::Read(const Reader& reader, PropertyValue& value) {
  const std::string* text = reader.Value().As<std::string>();
  if (reader.Value().As<Json::Items>()) {
    value = ReadList(reader);
  } else if (!text) {
    value = reader.As<float>();
  } else if (text->starts_with('#')) {
    value = reader.As<Color>();
  } else {
    value = reader.As<Asset<Texture>>();
  }
}

Json Codec<PropertyValue>::Write(const PropertyValue& value) {
  return std::visit([]<class T>(const T& held) { return Codec<T>::Write(held); }, value);
}

void Codec<PropertyList>::Read(const Reader& reader, PropertyList& value) {
  PropertyList list;
  for (const auto& [name, member] : reader.Members())
    list.emplace_back(name, reader.Member(name, member).As<PropertyValue>());
  value = std::move(list);
}

Json Codec<PropertyList>::Write(const PropertyList& value) {
  Json::Members members;
  for (const auto& [id, held] : value) members.emplace_back(id.Name(), Codec<PropertyValue>::Write(held));
  return members;
}

const PropertyValue* PropertyBlock::Find(PropertyId id) const {
  for (const auto& entry : properties) {
    if (entry.first == id) return &entry.second;
  }
  return nullptr;
}

PropertyValue& PropertyBlock::Slot(PropertyId id) {
  if (const PropertyValue* known = Find(id)) return const_cast<PropertyValue&>(*known);
  // The caller overwrites the 0. The reference lasts only until another new property grows the
  // list.
  return properties.emplace_back(id, 0.0f).second;
}

}  // namespace tresses
