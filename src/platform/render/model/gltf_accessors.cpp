/*
 * Turns the bytes behind a glTF accessor into tightly packed floats or unsigned integers. `Locate`
 * first proves that the elements lie inside their buffer and have a fitting width. The component
 * type then selects the C++ type in which the bytes are walked, and the reader's lambda converts
 * and stores each value. The walk tests no bounds, so it must be given only what `Locate`
 * returned.
 */
#include <limits>

#include "platform/render/model/gltf_file.hpp"

namespace tresses {
namespace {

/// An accessor's elements, known to lie inside their buffer.
struct Elements {
  // Points into the file's tables, which must outlive it.
  const unsigned char* first;
  size_t count, stride;
  int width, componentType;
  bool normalized;
};

Elements Locate(const tinygltf::Model& tables, int index, int leastWidth, int mostWidth) {
  const tinygltf::Accessor& accessor = ItemOf(tables.accessors, index, "accessor");
  const tinygltf::BufferView& view = ItemOf(tables.bufferViews, accessor.bufferView, "buffer view");
  const std::vector<unsigned char>& buffer = ItemOf(tables.buffers, view.buffer, "buffer").data;
  const int width = tinygltf::GetNumComponentsInType(accessor.type);
  const int componentSize = tinygltf::GetComponentSizeInBytes(accessor.componentType);
  if (accessor.sparse.isSparse) Fail("accessor {} is sparse", index);
  if (width < leastWidth || width > mostWidth || componentSize <= 0)
    Fail("accessor {} has the wrong type", index);
  if (view.byteOffset > buffer.size() || view.byteLength > buffer.size() - view.byteOffset)
    Fail("buffer view {} runs beyond its buffer", accessor.bufferView);

  // Subtractions and a division, because sums of numbers from the file could overflow.
  const size_t size = static_cast<size_t>(width) * componentSize,
               stride = view.byteStride ? view.byteStride : size;
  // An offset beyond the view leaves a room of 0, which the test against `size` rejects.
  const size_t room = view.byteLength - std::min(accessor.byteOffset, view.byteLength);
  // Must precede the next test, where `count - 1` would wrap around. Callers also rely on getting
  // at least one element.
  if (accessor.count == 0) Fail("accessor {} is empty", index);
  // The last element needs its size, not a whole stride: with room 36, size 12 and stride 16, (36
  // - 12) / 16 is 1, so two elements fit.
  if (stride < size || room < size || accessor.count - 1 > (room - size) / stride)
    Fail("accessor {} runs beyond its buffer view", index);
  return {buffer.data() + view.byteOffset + accessor.byteOffset,
          accessor.count,
          stride,
          width,
          accessor.componentType,
          accessor.normalized};
}

/// Calls `take(element, component, value)` for each value, which it reads as a `Stored`.
template <class Stored, class Take>
void Walk(const Elements& elements, Take& take) {
  for (size_t i = 0; i < elements.count; ++i) {
    for (int k = 0; k < elements.width; ++k) {
      Stored value;
      // Copied, because the file may put a value at an address that is not aligned for its type.
      std::memcpy(&value, elements.first + i * elements.stride + k * sizeof value, sizeof value);
      take(i, k, value);
    }
  }
}

template <class Take>
void ForEachValue(const Elements& elements, Take take) {
  switch (elements.componentType) {
    case TINYGLTF_COMPONENT_TYPE_BYTE: return Walk<int8_t>(elements, take);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return Walk<uint8_t>(elements, take);
    case TINYGLTF_COMPONENT_TYPE_SHORT: return Walk<int16_t>(elements, take);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return Walk<uint16_t>(elements, take);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return Walk<uint32_t>(elements, take);
    case TINYGLTF_COMPONENT_TYPE_FLOAT: return Walk<float>(elements, take);
    default: Fail("there is no component type {}", elements.componentType);
  }
}

}  // namespace

std::vector<float> GltfFile::ReadFloats(int accessor, int width, int leastWidth) const {
  const Elements elements = Locate(_tables, accessor, leastWidth > 0 ? leastWidth : width, width);
  // The ones remain where the file has fewer components: (0.2, 0.4, 0.6) read with width 4 and
  // `leastWidth` 3 becomes (0.2, 0.4, 0.6, 1).
  std::vector<float> values(elements.count * width, 1.0f);
  ForEachValue(elements, [&]<class Stored>(size_t element, int component, Stored stored) {
    auto value = static_cast<float>(stored);
    if constexpr (std::is_integral_v<Stored>) {
      // An unsigned byte of 51 becomes 51 / 255 = 0.2. A signed one of -128 would give -1.008, so
      // it is held at -1. Integers that are not normalized keep their value.
      if (elements.normalized)
        value = std::max(value / static_cast<float>(std::numeric_limits<Stored>::max()), -1.0f);
    } else if (!std::isfinite(value)) {
      Fail("accessor {} holds a value that is not a number", accessor);
    }
    values[element * width + component] = value;
  });
  return values;
}

std::vector<uint32_t> GltfFile::ReadIntegers(int accessor, int width) const {
  const Elements elements = Locate(_tables, accessor, width, width);
  std::vector<uint32_t> values(elements.count * width);
  ForEachValue(elements, [&]<class Stored>(size_t element, int component, [[maybe_unused]] Stored stored) {
    // Decided by type, so a signed or float accessor fails at its first value, even if that value
    // would fit.
    if constexpr (std::is_unsigned_v<Stored>) {
      values[element * width + component] = stored;
    } else {
      Fail("accessor {} must hold unsigned integers", accessor);
    }
  });
  return values;
}

}  // namespace tresses
