/*
 * Checks, measures and reloads the vertex data that meshes keep in memory. Measured validates the
 * data and derives the bounds once per version, and other code can trust the indices after that. A
 * mesh from a model file can let its vertices go and decode them again later, keeping its bounds
 * and submeshes in between. The process-wide set of such meshes holds plain pointers: Load adds
 * them and the destructor takes them out.
 */
#include "platform/render/mesh.hpp"

#include <set>

#include "platform/render/model/model.hpp"

namespace tresses {
namespace {

/// Calls `visit(name, list)` for each list of vertex values.
template <class Data, class Visit>
void ForEachVertexList(Data& data, Visit visit) {
  // Clear, ShrinkToFit and Validate all go through here, so a list left out would be neither
  // emptied, shrunk nor checked for its length.
  visit("positions", data.positions);
  visit("normals", data.normals);
  visit("tangents", data.tangents);
  visit("colors", data.colors);
  visit("occlusion", data.occlusion);
  visit("uv0", data.uv0);
  visit("uv1", data.uv1);
  visit("uv2", data.uv2);
  visit("uv7", data.uv7);
  visit("joints", data.joints);
  visit("weights", data.weights);
}

void ValidateTriangles(const MeshData& data) {
  if (data.indices.size() % 3 != 0) Fail("{} indices do not make whole triangles", data.indices.size());
  for (const uint32_t index : data.indices) {
    if (index >= data.positions.size())
      Fail("index {} is beyond the {} vertices", index, data.positions.size());
  }
  for (const Submesh& submesh : data.submeshes) {
    // Added in 64 bits, because 4294967295 + 3 would wrap round to 2 in 32 bits and pass.
    if (uint64_t{submesh.firstIndex} + submesh.indexCount > data.indices.size())
      Fail("a submesh runs beyond the indices");
  }
}

void ValidateSkin(const MeshData& data) {
  if (data.bindPoses.size() > Mesh::kMostJoints)
    Fail("the skin has {} joints, and at most {} are possible", data.bindPoses.size(), Mesh::kMostJoints);
  if (data.joints.size() != data.weights.size()) Fail("joints and weights must come together");
  if (!data.bindPoses.empty() && data.joints.size() != data.positions.size()) Fail("a skin needs joints");
  for (const glm::u8vec4 joints : data.joints) {
    const size_t highest = std::max({joints.x, joints.y, joints.z, joints.w});
    // All four joints count, even those of zero weight. Without bind poses even joint 0 is too
    // high, so joints without a skin fail too.
    if (highest >= data.bindPoses.size())
      Fail("joint {} is beyond the skin's {}", highest, data.bindPoses.size());
  }
}

uint64_t reloads = 0;

/// The meshes of models that the process holds, which a survey of what is in use may let go of.
std::set<const Mesh*>& FromFiles() {
  static std::set<const Mesh*> meshes;
  return meshes;
}

std::unique_ptr<Mesh> Decode(const std::string& path) {
  // "models/hair.glb#Fringe" gives the file "models/hair.glb" and the node "Fringe".
  const size_t mark = path.find('#');
  if (mark == std::string::npos) Fail("a mesh is named \"models/file.glb#Node\"");
  return LoadAsset<Model>(path.substr(0, mark))->DecodeMesh(path.substr(mark + 1));
}

}  // namespace

void MeshData::Clear() {
  // Clearing keeps each list's memory, so filling it again to the same size does not allocate.
  // ShrinkToFit gives the spare room back.
  ForEachVertexList(*this, [](std::string_view, auto& list) { list.clear(); });
  indices.clear();
  submeshes.clear();
  blendShapes.clear();
  bindPoses.clear();
}

void MeshData::ShrinkToFit() {
  ForEachVertexList(*this, [](std::string_view, auto& list) { list.shrink_to_fit(); });
  indices.shrink_to_fit();
  submeshes.shrink_to_fit();
  for (BlendShape& shape : blendShapes) shape.offsets.shrink_to_fit();
  blendShapes.shrink_to_fit();
  bindPoses.shrink_to_fit();
}

void MeshData::RecalculateNormals() {
  // The loop below reads positions by index without checking.
  ValidateTriangles(*this);
  normals.assign(positions.size(), kZero);
  for (size_t i = 0; i < indices.size(); i += 3) {
    const uint32_t a = indices[i], b = indices[i + 1], c = indices[i + 2];
    // Its length is twice the triangle's area, so large triangles weigh more in the normal of a
    // shared vertex.
    const Vec3 area = glm::cross(positions[b] - positions[a], positions[c] - positions[a]);
    for (const uint32_t corner : {a, b, c}) normals[corner] += area;
  }
  // Not `Normalized`: the triangles of a thin strand have areas far below its threshold.
  for (Vec3& normal : normals) normal = SqrLength(normal) > 0 ? glm::normalize(normal) : kUp;
}

void MeshData::Validate() const {
  ForEachVertexList(*this, [&](std::string_view name, const auto& list) {
    // An empty list means that the mesh lacks that value, which is allowed.
    if (!list.empty() && list.size() != positions.size())
      Fail("there are {} {} for {} vertices", list.size(), name, positions.size());
  });
  ValidateTriangles(*this);
  ValidateSkin(*this);
  for (const BlendShape& shape : blendShapes) {
    for (const BlendShape::Offset& offset : shape.offsets) {
      if (offset.vertex >= positions.size())
        Fail("blend shape {} moves a vertex that is not there", shape.name);
    }
  }
}

std::unique_ptr<Mesh> Mesh::Load(const std::string& path) {
  std::unique_ptr<Mesh> mesh = Decode(path);
  mesh->_file = path;
  // Moving the unique_ptr does not move the mesh, so the pointer holds until the destructor erases
  // it.
  FromFiles().insert(mesh.get());
  return mesh;
}

// Erasing does nothing for a mesh that did not come through Load.
Mesh::~Mesh() { FromFiles().erase(this); }

void Mesh::LetGo() const {
  if (!IsFromFile() || _letGo) return;
  // This has to come before the positions go, since the bounds are derived from them. The version
  // does not change, so later calls return these bounds without looking at the emptied data.
  Measured();  // the bounds stay as they are
  std::vector<Submesh> submeshes = std::move(_data.submeshes);
  _data = {};
  _data.submeshes = std::move(submeshes);
  // Swapping with an empty vector frees the memory, which clear would keep.
  std::vector<Bounds>().swap(_reach);
  _letGo = true;
}

void Mesh::Reload() const {
  std::vector<Submesh> submeshes = std::move(_data.submeshes);
  try {
    // Decode, unlike Load, does not enter the temporary mesh among those from files.
    _data = std::move(Decode(_file)->_data);
  } catch (...) {
    // The mesh is again as LetGo left it, and since _letGo is still set, it can be reloaded later.
    _data.submeshes = std::move(submeshes);
    throw;
  }
  _letGo = false;
  ++reloads;
}

uint64_t Mesh::Reloads() { return reloads; }

void Mesh::ForEachFromFile(const std::function<void(const Mesh&)>& visit) {
  // `visit` must not destroy the mesh it is given: the destructor would erase the entry that this
  // loop stands on.
  for (const Mesh* mesh : FromFiles()) {
    if (mesh->IsFromFile()) visit(*mesh);
  }
}

Submesh Mesh::GetSubmesh(size_t index) const {
  // A mesh without submeshes counts as a single one, whatever the index. Otherwise an index past
  // the end throws.
  if (_data.submeshes.empty()) return {0, static_cast<uint32_t>(_data.indices.size())};
  return _data.submeshes.at(index);
}

const Mesh& Mesh::Measured() const {
  if (_measuredVersion == _version) return *this;
  // The loops below use vertex and joint numbers as indices unchecked. If this throws, the version
  // is not noted, and the next call validates again.
  _data.Validate();
  _reach.assign(_data.blendShapes.empty() ? 0 : _data.positions.size(), {kZero, kZero});
  for (const BlendShape& shape : _data.blendShapes) {
    for (const BlendShape::Offset& offset : shape.offsets) {
      // Adds up how far all shapes together can move the vertex, each at a weight from 0 to 1:
      // offsets of 2 and -1 along x give a reach from -1 to 2.
      _reach[offset.vertex].min += glm::min(offset.position, kZero);
      _reach[offset.vertex].max += glm::max(offset.position, kZero);
    }
  }
  _bounds = {};
  _jointBounds.assign(_data.bindPoses.size(), {});
  for (size_t i = 0; i < _data.positions.size(); ++i) {
    const Vec3 position = _data.positions[i];
    const Bounds vertex = _reach.empty() ? Bounds{position, position}
                                         : Bounds{position + _reach[i].min, position + _reach[i].max};
    _bounds.Include(vertex);
    for (int k = 0; k < 4 && !_data.joints.empty(); ++k) {
      // A joint of zero weight does not move the vertex, and counting it would stretch that
      // joint's bounds for nothing.
      if (_data.weights[i][k] > 0) _jointBounds[_data.joints[i][k]].Include(vertex);
    }
  }
  _measuredVersion = _version;
  return *this;
}

}  // namespace tresses
