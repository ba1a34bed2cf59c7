/*
 * Lays out the colliders that measure progress along a cut, registers them with the collider
 * service, and shrinks the dots that mark them. SpawnColliders fills the two parallel lists while
 * authoring, and Construct later hands them over pair by pair, so an index must mean the same
 * collider in both.
 */
#include "minigames/path/cutting/progress_colliders.hpp"

#include "minigames/path/cutting/i_cutting_services.hpp"

namespace tresses {

void HairCuttingColliders::Construct(IHairCuttingColliderService& colliderService) {
  for (size_t i = 0; i < colliderList.size(); ++i) {
    colliderService.AddCollider(colliderList[i], colliderViewList.at(i));
  }
}

void HairCuttingColliders::SpawnColliders() {
  colliderList.clear();
  colliderViewList.clear();
  if (SceneObject* old = Owner().Find("Colliders")) {
    // It lasts until the frame ends, and must not be taken for the new one meanwhile.
    old->SetParent(nullptr);
    old->SetActive(false);
    Destroy(*old);
  }
  _colliderParent = CreateObject("Colliders", &Owner());

  // Both ends are included: a colliderCount of 4 gives five colliders, at 0, 0.25, 0.5, 0.75 and
  // 1. A count of 0 gives one at the start, where the max below prevents a division by zero.
  for (int i = 0; i <= colliderCount; ++i) {
    HairCuttingColliderView& view = Instantiate(_collider, _colliderParent.Get());
    view.Owner().name += std::to_string(i);
    const float along = static_cast<float>(i) / static_cast<float>(std::max(colliderCount, 1));
    view.Owner().SetPosition(_spline->Point(along));
    colliderViewList.emplace_back(view);
    colliderList.emplace_back(view.Owner().GetInChildren<Collider>());
  }
}

void HairCuttingColliders::Check(const Checker& check) const {
  check.That(!colliderList.empty(), "colliderList", "a cut without colliders cannot be won");
  check.That(colliderViewList.size() == colliderList.size(), "colliderViewList",
             "it needs one view for each collider");
}

/// A dot of the line. It shrinks away once its collider has been counted.
class HairCuttingDot final : public Component {
 public:
  Ref<Collider> collider;
  Ref<SceneObject> dot;

  REFLECT(HairCuttingDot, collider, dot)

 private:
  static constexpr float kShrinkSeconds = 0.18f;

  void OnFrame() override {
    // The disabled collider is the only signal to shrink; the dot polls for it.
    if (collider->IsEnabled()) return;
    _size -= Time::Delta() / kShrinkSeconds;
    // The last step usually takes the size below zero, which the clamp keeps from mirroring the
    // dot.
    dot->SetLocalScale(Clamp01(_size));
    if (_size <= 0) Owner().SetActive(false);
  }

  float _size = 1;
};

REGISTER_TYPE(HairCuttingColliderView);
REGISTER_TYPE(HairCuttingColliders);
REGISTER_TYPE(HairCuttingDot);

}  // namespace tresses
