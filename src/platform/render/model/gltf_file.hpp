#pragma once

#include <cstring>
#include <string>
#include <vector>

#include "platform/render/model/gltf_library.hpp"
#include "platform/render/model/model.hpp"

namespace tresses {

/// The item `index` of one of the file's tables; fails when there is none.
template <class T>
const T& ItemOf(const std::vector<T>& table, int index, std::string_view what) {
  if (index < 0 || index >= std::ssize(table)) Fail("there is no {} {}", what, index);
  return table[index];
}

/// glTF is right-handed: negating x takes it into game space.
inline Vec3 ToGameSpace(Vec3 vector) { return {-vector.x, vector.y, vector.z}; }
/// The same for a rotation, given as (x, y, z, w).
inline Vec4 RotationToGameSpace(Vec4 rotation) { return {rotation.x, -rotation.y, -rotation.z, rotation.w}; }

/// A parsed .glb whose nodes are known to form a tree. Nothing else in it is trusted before it is read.
class GltfFile {
 public:
  explicit GltfFile(std::string_view bytes);

  const tinygltf::Model& Tables() const { return _tables; }
  const std::vector<int>& TopNodes() const;
  /// Fails for a node that is not in the scene.
  const std::string& PathOf(int node) const;
  /// Empty for a node without a mesh.
  const std::string& MeshNameOf(int node) const { return _meshNames[node]; }
  size_t BlendShapeCountOf(int node) const;
  std::vector<std::string> BlendShapeNamesOf(int node) const;

  /// An accessor's elements, `width` finite floats each. Elements may have down to `leastWidth` components
  /// in the file, and are then filled up with ones.
  std::vector<float> ReadFloats(int accessor, int width, int leastWidth = 0) const;
  std::vector<uint32_t> ReadIntegers(int accessor, int width) const;

  template <class T>
  std::vector<T> Read(int accessor, int leastWidth = 0) const {
    constexpr int kWidth = sizeof(T) / sizeof(float);  // NOLINT(bugprone-sizeof-expression): T may be a float
    const std::vector<float> floats = ReadFloats(accessor, kWidth, leastWidth);
    std::vector<T> values(floats.size() / kWidth);
    std::memcpy(static_cast<void*>(values.data()), floats.data(), floats.size() * sizeof(float));
    return values;
  }

 private:
  void NameNodes(const std::vector<int>& siblings, const std::string& prefix, int depth);
  void NameMeshes();

  tinygltf::Model _tables;
  std::vector<std::string> _paths, _meshNames;  ///< by node
};

// What a model is made into. These fail, saying why, when the file is damaged.
Json DescribeNodes(const GltfFile& file, const std::string& path);
MeshData ReadMesh(const GltfFile& file, int node);
ModelClip ReadClip(const GltfFile& file, const tinygltf::Animation& animation);

}  // namespace tresses
