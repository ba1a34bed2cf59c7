#include "platform/render/model/model.hpp"

#include "platform/render/model/gltf_file.hpp"
#include "platform/scene/blueprint.hpp"

namespace tresses {
namespace {

[[maybe_unused]] const bool importerAdded = Blueprint::AddImporter(
    ".glb", [](const std::string& path) { return LoadAsset<Model>(path)->Describe(); });

/// Runs `read`, and reports a failure in it as damage to `piece` of the file.
template <class Read>
auto Reading(std::string_view file, std::string_view piece, Read read) {
  try {
    return read();
  } catch (const std::exception& failure) {
    throw ContentError(file, piece, failure.what());
  }
}

}  // namespace

Model::Model(const std::string& path)
    : _path(path), _file(std::make_unique<GltfFile>(Content::ReadFile(path))) {
  _meshCount = MeshNames().size();
}

Model::~Model() = default;

const GltfFile& Model::File() const {
  // Read again for a mesh that was let go of: a file spoilt meanwhile is reported as the first read was.
  if (!_file) _file = BlameFile(_path, [&] { return std::make_unique<GltfFile>(Content::ReadFile(_path)); });
  return *_file;
}

Json Model::Describe() const {
  return Reading(_path, "", [&] { return DescribeNodes(File(), _path); });
}

std::vector<std::string> Model::MeshNames() const {
  std::vector<std::string> names;
  const GltfFile& file = File();
  for (int node = 0; node < std::ssize(file.Tables().nodes); ++node) {
    if (!file.MeshNameOf(node).empty()) names.push_back(file.MeshNameOf(node));
  }
  return names;
}

std::unique_ptr<Mesh> Model::DecodeMesh(const std::string& name) const {
  const GltfFile& file = File();
  for (int node = 0; !name.empty() && node < std::ssize(file.Tables().nodes); ++node) {
    if (file.MeshNameOf(node) != name) continue;
    auto mesh = std::make_unique<Mesh>(name, Reading(_path, name, [&] { return ReadMesh(file, node); }));
    // The file holds the meshes' bytes once more, and nothing is left to read from it.
    _decoded.insert(name);
    if (_decoded.size() == _meshCount) {
      Clips();
      if (depth == 0) {
        _file.reset();
      } else {
        keeping.push_back(this);
      }
    }
    return mesh;
  }
  throw ContentError(_path, name, "there is no such mesh");
}

Model::KeepingFiles::~KeepingFiles() {
  if (--depth > 0) return;
  for (const Model* model : keeping) model->_file.reset();
  keeping.clear();
}

const std::vector<ModelClip>& Model::Clips() const {
  if (_clips) return *_clips;
  std::vector<ModelClip> clips;
  const GltfFile& file = File();
  for (const tinygltf::Animation& animation : file.Tables().animations)
    clips.push_back(Reading(_path, animation.name, [&] { return ReadClip(file, animation); }));
  return _clips.emplace(std::move(clips));
}

const ModelClip* Model::FindClip(std::string_view name) const {
  for (const ModelClip& clip : Clips()) {
    if (clip.name == name) return &clip;
  }
  return nullptr;
}

}  // namespace tresses
