#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/content/codec.hpp"
#include "platform/core/ambient.hpp"

namespace tresses {

/// A set of layers. Content writes it as a list of their names.
struct LayerMask {
  uint32_t bits = 0;

  static constexpr LayerMask All() { return {~0u}; }
  /// Fails when the project has no such layer.
  static LayerMask Of(std::string_view layerName);

  bool Holds(int layer) const { return (bits >> layer & 1) != 0; }
};
DECLARE_CODEC(LayerMask);

/// The names of the project's layers and tags.
class Layers : public Ambient<Layers> {
 public:
  static constexpr size_t kMost = 32;

  Layers(std::vector<std::string> layers, std::vector<std::string> tags)
      : _layers(std::move(layers)), _tags(std::move(tags)) {}

  /// Fails when the project has no such layer.
  static int Named(std::string_view layerName);
  /// These fail, naming file and field, when the project has no layer or tag of that name.
  static int ReadLayer(const Reader& reader);
  static const std::string& ReadTag(const Reader& reader);
  static const std::vector<std::string>& Names() { return Get()._layers; }

 private:
  std::vector<std::string> _layers, _tags;
};

}  // namespace tresses
