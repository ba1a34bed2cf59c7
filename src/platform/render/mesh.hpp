#pragma once

#include <bitset>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include <glm/gtc/type_precision.hpp>

#include "platform/content/config.hpp"
#include "platform/render/bounds.hpp"

namespace tresses {

/// A run of a mesh's indices that is drawn with one material.
struct Submesh {
  uint32_t firstIndex = 0;
  uint32_t indexCount = 0;
};

/// What is added to the vertices at weight 1. Vertices that stay are left out.
struct BlendShape {
  struct Offset {
    uint32_t vertex;
    Vec3 position, normal;
  };

  std::string name;
  std::vector<Offset> offsets;
};

/// Each list of vertex values is either empty or as long as `positions`.
struct MeshData {
  std::vector<Vec3> positions;
  std::vector<Vec3> normals;
  std::vector<Vec4> tangents;
  std::vector<Vec4> colors;      ///< linear: see `ToLinear`
  std::vector<float> occlusion;  ///< 1 is open
  std::vector<Vec3> uv0;
  std::vector<Vec2> uv1, uv2;
  std::vector<Vec3> uv7;
  std::vector<glm::u8vec4> joints;  ///< indices into `bindPoses`
  std::vector<Vec4> weights;        ///< of those joints; they add up to 1

  std::vector<uint32_t> indices;   ///< three a triangle, clockwise seen from the front
  std::vector<Submesh> submeshes;  ///< none means one, of all indices
  std::vector<BlendShape> blendShapes;
  std::vector<Mat4> bindPoses;  ///< from the mesh's space into each joint's

  /// Empties every list but keeps its memory, so that filling it again allocates nothing.
  void Clear();
  /// Gives back the room that the lists hold beyond their values, for data that is kept as it is.
  void ShrinkToFit();
  /// Smooth normals, weighted by the triangles' areas.
  void RecalculateNormals();
  /// Fails unless the lists fit together and every index is in range.
  void Validate() const;
};

/// Triangles to draw or to cast rays at: "models/file.glb#Node", or `Asset<Mesh>::Create()`.
class Mesh : public Object {
 public:
  /// What the vertex shader's uniforms have room for on any phone.
  static constexpr size_t kMostJoints = 56;

  std::string name;

  explicit Mesh(std::string meshName = {}, MeshData data = {})
      : name(std::move(meshName)), _data(std::move(data)) {}
  ~Mesh() override;
  static std::unique_ptr<Mesh> Load(const std::string& path);

  /// A model's mesh that was let go of decodes its file again.
  const MeshData& Data() const {
    if (_letGo) Reload();
    _readUnder |= _namedAtStart ? ownReading : madeReading;
    return _data;
  }
  /// Call it anew for each change: the call is what refreshes the bounds and the copy on the GPU. The
  /// vertices are then the game's own, and are never let go of.
  MeshData& Edit() {
    Data();
    _file.clear();
    ++_version;
    return _data;
  }
  /// Never 0, and different after each `Edit`.
  uint32_t Version() const { return _version; }
  /// Whether it is a model's, which content shares, rather than one that code made.
  bool IsFromFile() const { return !_file.empty(); }
  /// "models/file.glb#Node" for a model's mesh; empty for one that code made or edited.
  const std::string& File() const { return _file; }

  /// Frees a model's vertices while nothing in use reads them; the next `Data` decodes them again. Its
  /// bounds and submeshes stay.
  void LetGo() const;
  /// Whether it was let go of since it last decoded its file.
  bool IsLetGo() const { return _letGo; }
  /// Decodes the vertices again if they were let go of, without counting as a read: for a survey that
  /// brings back what the period may read.
  void BringBack() const {
    if (_letGo) Reload();
  }
  /// How many times, over the process, a mesh has decoded its file again after being let go of.
  static uint64_t Reloads();

  /// Kinds of play that a survey of what is in use tells apart, such as a stage, an interlude or a
  /// mini-game: each mesh remembers under which it was read.
  static constexpr int kKinds = 64;
  using Kinds = std::bitset<kKinds>;
  /// What reads are remembered under from now on: `own` for a mesh that an object named as the period
  /// began, `made` for the others.
  static void SetReading(Kinds own, Kinds made) {
    ownReading = own;
    madeReading = made;
  }
  void SetNamedAtStart(bool named) const { _namedAtStart = named; }
  Kinds ReadUnder() const { return _readUnder; }
  /// Whether `Data` was ever called.
  bool WasRead() const { return _readUnder.any(); }
  /// Calls `visit(mesh)` for each model's mesh that the process holds.
  static void ForEachFromFile(const std::function<void(const Mesh&)>& visit);

  size_t SubmeshCount() const { return std::max<size_t>(_data.submeshes.size(), 1); }
  Submesh GetSubmesh(size_t index) const;

  /// Around all vertices, at any blend-shape weights from 0 to 1.
  const Bounds& LocalBounds() const { return Measured()._bounds; }
  /// The same for the vertices that each joint moves, in the mesh's space.
  std::span<const Bounds> JointBounds() const { return Measured()._jointBounds; }

 private:
  const Mesh& Measured() const;
  void Reload() const;

  mutable MeshData _data;
  std::string _file;  ///< "models/file.glb#Node", empty unless the vertices can be decoded again from it
  uint32_t _version = 1;
  mutable bool _letGo = false;
  mutable Kinds _readUnder;
  mutable bool _namedAtStart = false;
  static inline Kinds ownReading = Kinds().set(0), madeReading = Kinds().set(0);
  mutable uint32_t _measuredVersion = 0;
  mutable Bounds _bounds;
  mutable std::vector<Bounds> _jointBounds;
  mutable std::vector<Bounds> _reach;  ///< of each vertex; only a mesh with blend shapes fills it
};

}  // namespace tresses
