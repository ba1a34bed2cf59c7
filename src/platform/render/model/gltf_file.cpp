/*
 * Opens a binary glTF model and gives its nodes and meshes names by which they can be looked up.
 * The container's lengths and the references in its JSON are checked before the library parses the
 * same bytes, because it follows them itself. After that the node tree is walked to build paths,
 * and mesh names are chosen last, since they depend on those paths. A node outside the scene keeps
 * an empty path, which the lookups treat as absent.
 */
#include "platform/render/model/gltf_file.hpp"

#include <set>

#include "platform/core/text.hpp"

namespace tresses {
namespace {

constexpr int kDeepestNode = 64;

uint32_t WordAt(std::string_view bytes, size_t offset) {
  uint32_t word = 0;
  if (bytes.size() < offset + sizeof word) Fail("the file is cut short");
  std::memcpy(&word, bytes.data() + offset, sizeof word);
  return word;
}

/// Checks the lengths in the container and returns its JSON chunk.
std::string_view JsonChunkOf(std::string_view bytes) {
  constexpr size_t kFileHeader = 12, kChunkHeader = 8;
  if (!bytes.starts_with("glTF") || WordAt(bytes, 4) != 2) Fail("it is not a binary glTF 2 model");
  if (WordAt(bytes, 8) != bytes.size()) Fail("the file is not as long as its header says");
  // Each chunk has an 8-byte header before its data: one of 100 bytes at offset 12 ends at 120.
  // Each step moves on by at least the header, so the walk ends.
  for (size_t offset = kFileHeader; offset < bytes.size();) {
    // Summed in 64 bits, so that a huge length cannot wrap around where `size_t` has 32.
    const uint64_t end = uint64_t{WordAt(bytes, offset)} + offset + kChunkHeader;
    if (end > bytes.size()) Fail("a chunk runs beyond the end of the file");
    offset = end;
  }
  // A file that ends after its header skips the loop and fails here, with no word left to read.
  const uint32_t length = WordAt(bytes, kFileHeader);
  return bytes.substr(kFileHeader + kChunkHeader, length);
}

// A missing member and one that is not a list both count as empty. The span points into `object`,
// which must outlive it.
std::span<const Json> ListIn(const Json& object, std::string_view key) {
  const Json* member = object.Find(key);
  const Json::Items* items = member ? member->As<Json::Items>() : nullptr;
  return items ? std::span<const Json>(*items) : std::span<const Json>();
}

void RequireIndex(const Json* index, size_t count, std::string_view what) {
  const int64_t* number = index ? index->As<int64_t>() : nullptr;
  if (!number || *number < 0 || static_cast<uint64_t>(*number) >= count)
    Fail("there is no {} {}", what, index ? index->Dump() : "where one is needed");
}

/// The library follows the meshes' references to accessors and views without testing them all.
void RequireSoundReferences(const Json& root) {
  const std::span<const Json> accessors = ListIn(root, "accessors");
  for (const Json& accessor : accessors)
    RequireIndex(accessor.Find("bufferView"), ListIn(root, "bufferViews").size(), "buffer view");
  const auto requireAccessors = [&](const Json* byName) {
    const auto* members = byName ? byName->As<Json::Members>() : nullptr;
    if (!members) Fail("a primitive has no attributes");
    for (const auto& member : *members) RequireIndex(&member.second, accessors.size(), "accessor");
  };
  for (const Json& mesh : ListIn(root, "meshes")) {
    for (const Json& primitive : ListIn(mesh, "primitives")) {
      // Indices are required: a primitive without them fails here.
      RequireIndex(primitive.Find("indices"), accessors.size(), "accessor");
      requireAccessors(primitive.Find("attributes"));
      for (const Json& target : ListIn(primitive, "targets")) requireAccessors(&target);
    }
  }
  if (root.Find("images")) Fail("a model holds no pictures: its materials name them");
}

}  // namespace

GltfFile::GltfFile(std::string_view bytes) {
  RequireSoundReferences(Json::Parse(JsonChunkOf(bytes)));
  std::string error, warning;
  const bool parsed = tinygltf::TinyGLTF().LoadBinaryFromMemory(
      &_tables, &error, &warning, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
  if (!parsed) Fail("the model is damaged: {}", Split(error, '\n').front());
  for (const std::string& extension : _tables.extensionsRequired) {
    // Quantized meshes store their vertices as small integers, which `ReadFloats` converts.
    if (extension != "KHR_mesh_quantization") Fail("it needs the unknown extension {}", extension);
  }
  _paths.resize(_tables.nodes.size());
  NameNodes(TopNodes(), "", 0);
  NameMeshes();
}

const std::vector<int>& GltfFile::TopNodes() const {
  // The library leaves -1 when the file names no default scene; the first one is then used.
  return ItemOf(_tables.scenes, std::max(_tables.defaultScene, 0), "scene").nodes;
}

const std::string& GltfFile::PathOf(int node) const {
  const std::string& path = ItemOf(_paths, node, "node");
  if (path.empty()) Fail("node {} is not in the scene", node);
  return path;
}

size_t GltfFile::BlendShapeCountOf(int node) const {
  const int mesh = ItemOf(_tables.nodes, node, "node").mesh;
  // The first primitive speaks for the whole mesh, as glTF requires the same number of targets in
  // each.
  return mesh < 0 ? 0
                  : ItemOf(ItemOf(_tables.meshes, mesh, "mesh").primitives, 0, "primitive").targets.size();
}

std::vector<std::string> GltfFile::BlendShapeNamesOf(int node) const {
  std::vector<std::string> names(BlendShapeCountOf(node));
  if (names.empty()) return names;
  // Needs no range checks: a count above 0 means that `BlendShapeCountOf` has found both the node
  // and its mesh.
  const tinygltf::Value& extras = _tables.meshes[_tables.nodes[node].mesh].extras;
  if (!extras.Has("targetNames")) return names;
  const tinygltf::Value& given = extras.Get("targetNames");
  // A shorter list leaves the remaining names empty, and surplus names are ignored.
  for (size_t i = 0; i < std::min(names.size(), given.ArrayLen()); ++i)
    names[i] = given.Get(static_cast<int>(i)).Get<std::string>();
  return names;
}

void GltfFile::NameNodes(const std::vector<int>& siblings, const std::string& prefix, int depth) {
  // Bounds the recursion. The empty list below a leaf counts as a level too, so nodes may stand at
  // depths 0 to 63.
  if (depth > kDeepestNode) Fail("its nodes nest deeper than {}", kDeepestNode);
  std::set<std::string_view> names;
  for (const int index : siblings) {
    const tinygltf::Node& node = ItemOf(_tables.nodes, index, "node");
    // A path is filled in before the children are walked, so a cycle comes back to a filled one
    // and fails instead of recursing on.
    if (!_paths[index].empty()) Fail("node {} stands twice in the tree", _paths[index]);
    // Distinct names among siblings, free of '/', make each path unique. An empty name could leave
    // a path that looks unvisited.
    if (node.name.empty() || node.name.find('/') != std::string::npos || !names.insert(node.name).second)
      Fail("node {} needs a name of its own, without '/'", index);
    _paths[index] = prefix + node.name;
    NameNodes(node.children, _paths[index] + "/", depth + 1);
  }
}

void GltfFile::NameMeshes() {
  const std::vector<tinygltf::Node>& nodes = _tables.nodes;
  NameMap<int> uses;
  // Adds 1 for a node with a mesh and 0 for others. Nodes outside the scene count as well.
  for (const tinygltf::Node& node : nodes) uses[node.name] += node.mesh >= 0;
  _meshNames.resize(nodes.size());
  for (size_t i = 0; i < nodes.size(); ++i) {
    // A lone "Hat" keeps its short name, while two mesh nodes called "Arm" become "Left/Arm" and
    // "Right/Arm", so no two meshes share a name.
    if (nodes[i].mesh >= 0 && !_paths[i].empty())
      _meshNames[i] = uses[nodes[i].name] > 1 ? _paths[i] : nodes[i].name;
  }
}

}  // namespace tresses
