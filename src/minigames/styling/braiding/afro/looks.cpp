#include "hair/model/hair_base_view.hpp"
#include "minigames/styling/braiding/i_braiding_services.hpp"
#include "platform/render/mesh_renderer.hpp"

namespace tresses {

/// Curls have a shader of their own, but take colour, dye and reveal from the hair that they grow on.
class AfroRenderer final : public MeshRenderer {
 public:
  Ref<Renderer> scalp;

  Geometry GeometryFor(const Camera& camera) override {
    Geometry geometry = MeshRenderer::GeometryFor(camera);
    geometry.overrides = &*scalp->SharedMaterial();
    return geometry;
  }

  REFLECT_DERIVED(AfroRenderer, MeshRenderer, scalp)
};

/// A braid shows as far as the tool has come, so that its tail does not hang out of an untouched afro. In a
/// program without the braiding game, such as the snapshot tool, it shows whole.
class BraidView final : public Component {
 public:
  /// Its v runs from 0 at the root to 1 at the tip, as the segment's spline does.
  Ref<Renderer> plait;
  int segmentIndex = 0;
  /// The cuff that closes the braid, and the share of the braid at which it is put on.
  Ref<SceneObject> cuff;
  float cuffAt = 1;

  void Construct(IHairBraidingService* service) {
    _service = service;
    if (!service) _braided = 1;
  }

  REFLECT(BraidView, plait, segmentIndex, cuff, cuffAt)

 private:
  static inline const PropertyId kSwitchDirection = "_SwitchDir";

  void OnEnabled() override { Show(); }

  void OnLateFrame() override {
    if (const Ref<HairBraidingPathView> path = _service ? _service->PathView() : nullptr)
      _braided = path->braidingSegments.at(segmentIndex).segment->lerpValue;
    Show();
  }

  void Show() {
    plait->SetEnabled(_braided > 0);
    // The other direction would also press the braid flat behind the tool.
    plait->OwnMaterial().SetFloat(kSwitchDirection, 1);
    plait->OwnMaterial().SetFloat(kRevealProperty, _braided);
    cuff->SetActive(_braided >= cuffAt);
  }

  const IHairBraidingService* _service = nullptr;
  float _braided = 0;
};

REGISTER_TYPE(AfroRenderer);
REGISTER_TYPE(BraidView);

}  // namespace tresses
