#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/render/mesh.hpp"

namespace tresses {

class GltfFile;

/// Keys for one property of one node, in game space.
struct ModelChannel {
  enum class EProperty { Position, Rotation, Scale, BlendShapeWeights };

  std::string node;  ///< its path below the model's root object, for `SceneObject::Find`
  EProperty property = EProperty::Position;
  bool stepped = false;       ///< each key holds until the next; otherwise they blend linearly
  std::vector<float> times;   ///< seconds, rising; never empty
  size_t width = 0;           ///< floats a key: 3, 4 for a rotation (x, y, z, w), or one for each blend shape
  std::vector<float> values;  ///< `width` for each time
  std::vector<std::string> blendShapes;  ///< the names of those that it weighs
};

struct ModelClip {
  std::string name;
  float seconds = 0;  ///< the time of its last key
  std::vector<ModelChannel> channels;
};

/// A .glb file, parsed once. Its meshes and clips are decoded when they are first asked for; once each mesh
/// has been, the parsed file is let go, and parsed again only if asked for more.
/// As a template it is a root object, named after the file, with the file's top nodes as its children.
class Model : public Object {
 public:
  explicit Model(const std::string& path);
  ~Model() override;
  static std::unique_ptr<Model> Load(const std::string& path) { return std::make_unique<Model>(path); }

  /// The node tree with its renderers, as a template's file would give it.
  Json Describe() const;

  /// A mesh has the name of its node, or the node's path when several nodes with meshes share that name.
  std::vector<std::string> MeshNames() const;
  /// For `Asset<Mesh>`, which keeps the one copy.
  std::unique_ptr<Mesh> DecodeMesh(const std::string& name) const;

  /// While one lives, models keep the files that they parse, so that meshes decoded together, as they come
  /// back for a period of play, parse each file once.
  class KeepingFiles {
   public:
    KeepingFiles() { ++depth; }
    ~KeepingFiles();
    KeepingFiles(const KeepingFiles&) = delete;
    KeepingFiles& operator=(const KeepingFiles&) = delete;
  };

  const std::vector<ModelClip>& Clips() const;
  /// Null when there is none of that name.
  const ModelClip* FindClip(std::string_view name) const;

 private:
  const GltfFile& File() const;

  std::string _path;
  mutable std::unique_ptr<GltfFile> _file;
  mutable std::optional<std::vector<ModelClip>> _clips;
  mutable std::set<std::string> _decoded;  ///< the meshes that `DecodeMesh` has given
  size_t _meshCount = 0;

  static inline int depth = 0;                      ///< of `KeepingFiles`
  static inline std::vector<const Model*> keeping;  ///< whose files are let go once the last one ends
};

}  // namespace tresses
