/*
 * Turns the mesh of one glTF node into a MeshData in game space. ReadMesh names the blend shapes
 * and reads the bind poses, then has a MeshReader append the primitives one after another, so that
 * they share one list of vertices. Append sets `_first` and `_count` before its other steps, which
 * place their values and shift their indices by these two. A vertex list that is in use has the
 * length `_first + _count` after each primitive. Data that does not fit together ends in Fail.
 */
#include "platform/render/model/gltf_file.hpp"

namespace tresses {
namespace {

using Attributes = std::map<std::string, int>;

/// Joins a mesh's primitives into one list of vertices, with a submesh for each.
class MeshReader {
 public:
  MeshReader(const GltfFile& file, MeshData& data) : _file(file), _data(data) {}

  void Append(const tinygltf::Primitive& primitive, bool skinned) {
    if (primitive.mode != TINYGLTF_MODE_TRIANGLES) Fail("a primitive is not made of triangles");
    // Taken before the positions grow, so it is the index of this primitive's first vertex. After
    // a primitive of 100 vertices it is 100, and the next primitive's index 5 becomes 105.
    _first = _data.positions.size();
    // POSITION decides how many vertices there are, and Read holds the other attributes to that
    // number.
    _count =
        ItemOf(_file.Tables().accessors, AccessorOf(primitive.attributes, "POSITION"), "positions").count;
    AppendVertices(primitive.attributes);
    if (skinned) AppendSkinning(primitive.attributes);
    AppendTriangles(primitive.indices);
    AppendBlendShapes(primitive.targets);
  }

 private:
  static int AccessorOf(const Attributes& attributes, const char* name) {
    const auto found = attributes.find(name);
    return found == attributes.end() ? -1 : found->second;
  }

  /// Empty when there is no such attribute.
  template <class T>
  std::vector<T> Read(const Attributes& attributes, const char* name, int leastWidth = 0) const {
    const int accessor = AccessorOf(attributes, name);
    if (accessor < 0) return {};
    std::vector<T> values = _file.Read<T>(accessor, leastWidth);
    // Extend copies all the values it is given into room for `_count` of them, so a longer list
    // would be written past the end.
    if (values.size() != _count) Fail("there are {} of {} for {} vertices", values.size(), name, _count);
    return values;
  }

  /// A list that only some primitives have is filled up with `blank` for the others.
  template <class T, class Stored, class Convert>
  void Extend(std::vector<T>& list, const std::vector<Stored>& values, T blank, Convert convert) const {
    // An attribute that no primitive has had yet leaves its list empty instead of full of blanks.
    // ReadMesh relies on this to see that normals are missing.
    if (values.empty() && list.empty()) return;
    // This also fills in for earlier primitives. If the first has 100 vertices without colours and
    // the second 50 with them, the list grows from 0 to 150, the first 100 stay blank, and the
    // values go in from 100 on.
    list.resize(_first + _count, blank);
    std::transform(values.begin(), values.end(), list.begin() + _first, convert);
  }

  void AppendVertices(const Attributes& attributes) {
    const auto same = [](auto value) { return value; };
    // glTF counts v from the top of the picture, so 0.25 becomes 0.75.
    const auto flipped = [](Vec2 uv) { return Vec2(uv.x, 1 - uv.y); };
    Extend(_data.positions, Read<Vec3>(attributes, "POSITION"), kZero, ToGameSpace);
    Extend(_data.normals, Read<Vec3>(attributes, "NORMAL"), kUp,
           [](Vec3 normal) { return Normalized(ToGameSpace(normal)); });
    // In glTF, w is the sign that gives the bitangent its side, not a length, so it stays out of
    // the conversion and the normalizing.
    Extend(_data.tangents, Read<Vec4>(attributes, "TANGENT"), Vec4(kRight, 1),
           [](Vec4 tangent) { return Vec4(Normalized(ToGameSpace(tangent)), tangent.w); });
    // glTF allows colours of three components as well as four, hence the least width of 3.
    Extend(_data.colors, Read<Vec4>(attributes, "COLOR_0", 3), Vec4(1), same);
    Extend(_data.occlusion, Read<float>(attributes, "_OCCLUSION"), 1.0f, same);
    Extend(_data.uv0, Read<Vec2>(attributes, "TEXCOORD_0"), kZero,
           [&](Vec2 uv) { return Vec3(flipped(uv), 0); });
    Extend(_data.uv1, Read<Vec2>(attributes, "TEXCOORD_1"), Vec2(0), flipped);
    Extend(_data.uv2, Read<Vec2>(attributes, "TEXCOORD_2"), Vec2(0), flipped);
  }

  void AppendSkinning(const Attributes& attributes) {
    const std::vector<Vec4> joints = Read<Vec4>(attributes, "JOINTS_0"),
                            weights = Read<Vec4>(attributes, "WEIGHTS_0");
    if (joints.empty() || weights.empty()) Fail("a skinned primitive needs JOINTS_0 and WEIGHTS_0");
    Extend(_data.joints, joints, glm::u8vec4(0), [](Vec4 four) {
      // The indices arrive as floats and are kept in a byte each. Clamping alters whatever a byte
      // cannot hold, so 256 is caught by the comparison before the cast.
      if (four != glm::clamp(four, 0.0f, 255.0f)) Fail("a joint's index is out of range");
      return glm::u8vec4(four);
    });
    Extend(_data.weights, weights, Vec4(0), [](Vec4 four) {
      // A sum alone would hide a negative weight, as 1.5 and -0.5 add up to 1, so each is also
      // compared with its absolute value. Dividing by the sum makes the weights add up to 1: 2, 1,
      // 1, 0 becomes 0.5, 0.25, 0.25, 0.
      const float sum = glm::dot(four, Vec4(1));
      if (sum <= 0 || four != glm::abs(four)) Fail("a vertex has weights that no joint can hold it by");
      return four / sum;
    });
  }

  void AppendTriangles(int accessor) {
    const std::vector<uint32_t> indices = _file.ReadIntegers(accessor, 1);
    if (indices.size() % 3 != 0) Fail("{} indices do not make whole triangles", indices.size());
    // Pushed before the indices are, while the length of the list is still the submesh's start.
    _data.submeshes.push_back(
        {static_cast<uint32_t>(_data.indices.size()), static_cast<uint32_t>(indices.size())});
    // With `_first` at 100, the triangle 4, 5, 6 is stored as 104, 106, 105.
    for (size_t i = 0; i < indices.size(); i += 3) {
      // Mirroring turned the triangles inside out.
      for (const uint32_t index : {indices[i], indices[i + 2], indices[i + 1]}) {
        // Compared before the shift, for a shifted index that is too large could fall on a vertex
        // of another primitive and go unnoticed.
        if (index >= _count) Fail("index {} is beyond the {} vertices", index, _count);
        _data.indices.push_back(_first + index);
      }
    }
  }

  void AppendBlendShapes(const std::vector<Attributes>& targets) {
    // ReadMesh has made one blend shape for each name, and `shape` indexes that list below.
    if (targets.size() != _data.blendShapes.size())
      Fail("its primitives differ in their number of morph targets");
    for (size_t shape = 0; shape < targets.size(); ++shape) {
      std::vector<Vec3> positions = Read<Vec3>(targets[shape], "POSITION"),
                        normals = Read<Vec3>(targets[shape], "NORMAL");
      // A target may lack positions or normals, for which Read gives an empty list. Zeros take
      // their place so that both can be indexed.
      positions.resize(_count, kZero);
      normals.resize(_count, kZero);
      for (size_t i = 0; i < _count; ++i) {
        // Vertices that the shape leaves alone are not stored, which is why each offset carries
        // its vertex's index in the joined list.
        if (positions[i] == kZero && normals[i] == kZero) continue;
        _data.blendShapes[shape].offsets.push_back(
            {static_cast<uint32_t>(_first + i), ToGameSpace(positions[i]), ToGameSpace(normals[i])});
      }
    }
  }

  const GltfFile& _file;
  MeshData& _data;
  size_t _first = 0, _count = 0;  ///< the vertices of the primitive being read
};

std::vector<Mat4> ReadBindPoses(const GltfFile& file, const tinygltf::Skin& skin) {
  std::vector<Mat4> poses = file.Read<Mat4>(skin.inverseBindMatrices);
  if (poses.size() != skin.joints.size()) Fail("its skin needs one bind pose for each joint");
  Mat4 mirror(1);
  mirror[0][0] = -1;
  // A bind pose leads from the mesh's space to the joint's, and both are mirrored in x. The
  // right-hand mirror takes a game point back to the file's space, and the left-hand one mirrors
  // the result. A translation of (2, 3, 4) becomes (-2, 3, 4).
  for (Mat4& pose : poses) pose = mirror * pose * mirror;
  return poses;
}

}  // namespace

MeshData ReadMesh(const GltfFile& file, int node) {
  const tinygltf::Model& tables = file.Tables();
  const tinygltf::Mesh& mesh = ItemOf(tables.meshes, tables.nodes[node].mesh, "mesh");
  const int skin = tables.nodes[node].skin;

  MeshData data;
  for (std::string& name : file.BlendShapeNamesOf(node)) data.blendShapes.push_back({std::move(name)});
  if (skin >= 0) data.bindPoses = ReadBindPoses(file, ItemOf(tables.skins, skin, "skin"));
  MeshReader reader(file, data);
  for (const tinygltf::Primitive& primitive : mesh.primitives) reader.Append(primitive, skin >= 0);
  // Waits for all the triangles, and runs only if no primitive brought normals. If some did,
  // Extend has given kUp to the rest.
  if (data.normals.empty()) data.RecalculateNormals();
  data.Validate();
  // The lists grew primitive by primitive, and a model's meshes are kept for as long as the game runs.
  data.ShrinkToFit();
  return data;
}

}  // namespace tresses
