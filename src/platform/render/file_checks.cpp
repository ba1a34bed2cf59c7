// What checking all content does with pictures, shaders and models, whether or not anything refers to them.
#include "platform/audit.hpp"
#include "platform/render/model/model.hpp"
#include "platform/render/shader.hpp"

namespace tresses {
namespace {

template <class T>
void CheckByLoading(const std::string& path) {
  T::Load(path);
}

/// Its materials are checked where it is used as a template: a file may also be a mere store of meshes.
void CheckModel(const std::string& path) {
  const Asset<Model> model = LoadAsset<Model>(path);
  model->Describe();
  model->Clips();
  for (const std::string& name : model->MeshNames()) model->DecodeMesh(name);
}

[[maybe_unused]] const bool added = ContentAudit::AddFileKind(".png", CheckByLoading<Texture>) &&
                                    ContentAudit::AddFileKind(".glsl", CheckByLoading<Shader>) &&
                                    ContentAudit::AddFileKind(".glb", CheckModel);

}  // namespace
}  // namespace tresses
