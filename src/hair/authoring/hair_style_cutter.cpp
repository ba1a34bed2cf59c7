#include "platform/render/camera.hpp"
#include "platform/render/mesh_renderer.hpp"

namespace tresses {
namespace {

const PropertyId kCutTexture = "_CUT_TEX";
const PropertyId kCutProgression = "_CutProgression";

}  // namespace

/// Publishes what a camera sees of a cutter object as the mask, in screen space, by which all hair is cut.
class HairStyleCutter final : public Component {
 public:
  /// Passed on to the cutter's material.
  float progress = 0;
  Optional<Ref<SceneObject>> cutter;
  Ref<Camera> cutCamera;

  REFLECT(HairStyleCutter, progress, cutter, cutCamera)

 private:
  void OnCreated() override {
    _renderTexture = Asset<RenderTexture>::Create();
    _renderTexture->format = EPixelFormat::R8;
    _renderTexture->multisampled = false;
    cutCamera->targetTexture = _renderTexture;
    ShaderGlobals::Get().SetTexture(kCutTexture, _renderTexture);
    if (!cutter)
      Log::Error("Please Assign a Cutter Object to the Hair Style Cutter Componenet: {}", Owner().name);
    FindMaterial();
  }

  void OnFrame() override {
    if (!_material) FindMaterial();
    if (_material) _material->SetFloat(kCutProgression, progress);
  }

  /// The last mask would else go on cutting every head of hair.
  void OnDestroyed() override {
    ShaderGlobals& globals = ShaderGlobals::Get();
    if (globals.GetTexture(kCutTexture).Slot() != _renderTexture.Slot()) return;
    std::erase_if(globals.properties, [](const auto& property) { return property.first == kCutTexture; });
  }

  void FindMaterial() {
    if (cutter) _material = cutter->Require<MeshRenderer>().SharedMaterial();
  }

  Asset<RenderTexture> _renderTexture;
  Asset<Material> _material;
};

REGISTER_TYPE(HairStyleCutter);

}  // namespace tresses
