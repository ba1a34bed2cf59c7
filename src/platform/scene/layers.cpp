/*
 * Turns layer and tag names into indices and masks, and masks back into names. A layer's number is
 * its place in the project's list, so reordering that list changes what a stored number means,
 * while content holds names.
 */
#include "platform/scene/layers.hpp"

#include <algorithm>

namespace tresses {
namespace {

std::optional<int> IndexIn(const std::vector<std::string>& names, std::string_view name) {
  const auto found = std::find(names.begin(), names.end(), name);
  if (found == names.end()) return std::nullopt;
  return static_cast<int>(found - names.begin());
}

}  // namespace

// The third layer has index 2 and gives the bits 4. The shift needs an index below 32.
LayerMask LayerMask::Of(std::string_view layerName) { return {1u << Layers::Named(layerName)}; }

void Codec<LayerMask>::Read(const Reader& reader, LayerMask& value) {
  // Filled apart from `value`, which stays as it was if a name fails. A name given twice sets the
  // same bit.
  LayerMask mask;
  for (size_t i = 0; i < reader.Items().size(); ++i) mask.bits |= 1u << Layers::ReadLayer(reader.Item(i));
  value = mask;
}

Json Codec<LayerMask>::Write(const LayerMask& value) {
  Json::Items names;
  for (size_t layer = 0; layer < Layers::Names().size(); ++layer) {
    if (value.Holds(static_cast<int>(layer))) names.emplace_back(Layers::Names()[layer]);
  }
  return names;
}

int Layers::Named(std::string_view layerName) {
  const std::optional<int> layer = IndexIn(Names(), layerName);
  if (!layer) Fail("the project has no layer \"{}\"", layerName);
  return *layer;
}

int Layers::ReadLayer(const Reader& reader) {
  const std::optional<int> layer = IndexIn(Names(), reader.Text());
  if (!layer) reader.FailExpecting("one of the project's layers");
  return *layer;
}

const std::string& Layers::ReadTag(const Reader& reader) {
  if (!IndexIn(Get()._tags, reader.Text())) reader.FailExpecting("one of the project's tags");
  return reader.Text();
}

}  // namespace tresses
