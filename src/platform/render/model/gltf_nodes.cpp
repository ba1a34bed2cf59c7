/*
 * Describes the node tree of a glTF file as the JSON of a template. DescribeNodes makes the root
 * and hands the top nodes to a NodeDescriber, whose two Describe methods call each other down the
 * tree, one for a list of siblings and one for a single node. A node with a mesh also gets a
 * renderer, which refers to mesh, materials and bones by path.
 */
#include <filesystem>

#include "platform/render/model/gltf_file.hpp"

namespace tresses {
namespace {

template <class Vector>
Vector VectorOf(const std::vector<double>& numbers, Vector otherwise) {
  // The list is empty when the file leaves the property out, and `otherwise` is then glTF's
  // default for it.
  if (numbers.empty()) return otherwise;
  if (std::ssize(numbers) != Vector::length())
    Fail("a node's pose has {} numbers where {} belong", numbers.size(), Vector::length());
  Vector vector;
  for (int i = 0; i < Vector::length(); ++i) {
    // Keeps the number well within a float's range before the cast.
    if (std::abs(numbers[i]) > 1e9) Fail("a node's pose is out of range");
    vector[i] = static_cast<float>(numbers[i]);
  }
  return vector;
}

class NodeDescriber {
 public:
  NodeDescriber(const GltfFile& file, const std::string& path)
      : _file(file), _tables(file.Tables()), _path(path) {}

  Json::Items Describe(const std::vector<int>& siblings) const {
    Json::Items objects;
    for (const int node : siblings) objects.push_back(Describe(node));
    return objects;
  }

 private:
  Json Describe(int index) const {
    const tinygltf::Node& node = _tables.nodes[index];
    // The object has separate fields for the three parts, and nothing here takes a matrix apart.
    if (!node.matrix.empty())
      Fail("node {} must give its pose as translation, rotation and scale", node.name);
    Json object;
    object["name"] = node.name;
    object["position"] = Codec<Vec3>::Write(ToGameSpace(VectorOf(node.translation, kZero)));
    object["rotation"] = Codec<Vec4>::Write(RotationToGameSpace(VectorOf(node.rotation, Vec4(0, 0, 0, 1))));
    // Scale needs no conversion, since mirroring an axis before and after scaling along it cancels
    // out.
    object["scale"] = Codec<Vec3>::Write(VectorOf(node.scale, kOne));
    if (node.mesh >= 0) AddRenderer(index, object["components"]);
    object["children"] = Describe(node.children);
    return object;
  }

  void AddRenderer(int index, Json& components) const {
    const tinygltf::Node& node = _tables.nodes[index];
    const size_t blendShapes = _file.BlendShapeCountOf(index);
    // A mesh with two blend shapes but no skin also becomes a SkinnedMeshRenderer, with the
    // weights 0, 0 and no bones.
    Json& renderer = components[node.skin >= 0 || blendShapes > 0 ? "SkinnedMeshRenderer" : "MeshRenderer"];
    renderer["mesh"] = _path + "#" + _file.MeshNameOf(index);
    renderer["materials"] = Materials(_tables.meshes[node.mesh]);
    if (node.skin >= 0) renderer["bones"] = Bones(ItemOf(_tables.skins, node.skin, "skin"));
    if (blendShapes > 0) renderer["blendShapeWeights"] = Json::Items(blendShapes, Json(0));
  }

  Json::Items Materials(const tinygltf::Mesh& mesh) const {
    Json::Items paths;
    // One path for each primitive, in the order in which MeshReader adds submeshes. A material
    // used twice must be listed twice, or the later ones would move to the wrong submesh.
    for (const tinygltf::Primitive& primitive : mesh.primitives)
      paths.emplace_back("materials/" + ItemOf(_tables.materials, primitive.material, "material").name +
                         ".json");
    return paths;
  }

  Json::Items Bones(const tinygltf::Skin& skin) const {
    Json::Items links;
    // The order of the joints must stay, because JOINTS_0 and the bind poses refer to joints by
    // their place in this list.
    for (const int joint : skin.joints) links.emplace_back(_file.PathOf(joint));
    return links;
  }

  const GltfFile& _file;
  const tinygltf::Model& _tables;
  const std::string& _path;
};

/// "models/styling_chair.glb" gives "StylingChair".
std::string RootNameOf(const std::string& path) {
  std::string name;
  bool startsWord = true;
  // The letter is unsigned because toupper is undefined for most negative values, which a plain
  // char can have outside ASCII. Several underscores in a row act as one.
  for (const unsigned char letter : std::filesystem::path(path).stem().string()) {
    if (letter != '_') name += static_cast<char>(startsWord ? std::toupper(letter) : letter);
    startsWord = letter == '_';
  }
  return name;
}

}  // namespace

Json DescribeNodes(const GltfFile& file, const std::string& path) {
  Json root;
  root["name"] = RootNameOf(path);
  root["children"] = NodeDescriber(file, path).Describe(file.TopNodes());
  return root;
}

}  // namespace tresses
