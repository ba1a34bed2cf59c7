#include <utility>
#include <vector>

#include "platform/render/renderer.hpp"

namespace tresses {

/// Lets clips act with a face that its shader draws: the local position of each child of `controls` becomes
/// the vector property of that name, such as "_Gaze", on the face's own material.
class FaceControls final : public Component {
 public:
  Ref<Renderer> face;
  Ref<SceneObject> controls;

  REFLECT(FaceControls, face, controls)

 private:
  void OnCreated() override {
    for (const auto& control : controls->Children()) _bindings.emplace_back("_" + control->name, *control);
    Apply();
  }

  void OnLateFrame() override { Apply(); }

  void Apply() {
    Material& material = face->OwnMaterial();
    for (const auto& [property, control] : _bindings) {
      material.SetVector(property, Vec4(control->LocalPosition(), 0));
    }
  }

  std::vector<std::pair<PropertyId, Ref<SceneObject>>> _bindings;
};
REGISTER_TYPE(FaceControls);

}  // namespace tresses
