#include "hair/cutting/hair_cutting_mesh.hpp"

#include "hair/model/hair_base_view.hpp"
#include "platform/scene/layers.hpp"

namespace tresses {
namespace {

/// Seconds between two cuts of one lock.
constexpr float kDisableColliderTime = 0.5f;

}  // namespace

void HairCuttingMesh::DisableColliderTemporarily() {
  hairCollider->SetEnabled(false);
  _disableColliderTimer = kDisableColliderTime;
}

void HairCuttingMesh::DisableColliderPermanently() {
  _disabledPermanently = true;
  hairCollider->SetEnabled(false);
}

void HairCuttingMesh::Reset() {
  hairRenderer = Owner().Get<MeshRenderer>();
  hairCollider = Owner().Get<Collider>();
}

void HairCuttingMesh::Check(const Checker& check) const {
  check.That(hairCollider->Kind() == Collider::EKind::Mesh, "hairCollider",
             "only a mesh collider tells where a lock was cut");
  check.That(hairCollider->Owner().layer == Layers::Named("Hair"), "hairCollider",
             "the scissors reach only the layer \"Hair\"");
}

void HairCuttingMesh::OnFrame() {
  if (_disabledPermanently || _disableColliderTimer < 0) return;
  _disableColliderTimer -= Time::Delta();
  if (_disableColliderTimer < 0) hairCollider->SetEnabled(true);
}

/// The end that the first cut takes off a lock: a second renderer of its mesh, which shows only while it
/// falls. The shader keeps one end of a lock or the other, so what later cuts take is left to the clippings.
class HairOffcut final : public Component {
 public:
  Ref<HairCuttingMesh> lock;
  Ref<Renderer> offcutRenderer;

  REFLECT(HairOffcut, lock, offcutRenderer)

 private:
  /// By then it is through the floor.
  static constexpr float kFallSeconds = 0.8f;

  void OnCreated() override {
    offcutRenderer->SetEnabled(false);
    lock->OnShortened.Add(this, &HairOffcut::ComeLoose);
  }

  /// The hair has its colour by now. With all properties in place, a cut allocates nothing.
  void OnFirstFrame() override {
    Material& material = offcutRenderer->OwnMaterial();
    material.SetFloat(kSwitchDirProperty, 1);
    material.SetFloat(kRevealProperty, 0);
    material.SetFloat(kIsFallingProperty, 1);
    material.SetFloat(kFallAmountProperty, 0);
  }

  void ComeLoose(float cutAmount) {
    lock->OnShortened.RemoveAll(this);
    if (cutAmount > lock->hairFallUVPositionY) return;
    offcutRenderer->OwnMaterial().SetFloat(kRevealProperty, cutAmount);
    offcutRenderer->SetEnabled(true);
  }

  void OnFrame() override {
    if (!offcutRenderer->IsEnabled()) return;
    _fallen += Time::Delta();
    offcutRenderer->OwnMaterial().SetFloat(kFallAmountProperty, _fallen * kFallSpeed);
    offcutRenderer->SetEnabled(_fallen < kFallSeconds);
  }

  float _fallen = 0;  ///< seconds
};

REGISTER_TYPE(HairCuttingMesh);
REGISTER_TYPE(HairOffcut);

}  // namespace tresses
