#include "flow/gold/gold_service.hpp"
#include "platform/ui/controls/button.hpp"
#include "platform/ui/label.hpp"
#include "services/unlockables/i_unlockables_service.hpp"

namespace tresses {

/// A view of the next purchase of one type. Gold leaves before the price rises, so it follows both.
class UnlockableOfferView : public Component {
 public:
  EUnlockableType type = EUnlockableType::None;

  void Construct(IUnlockablesService& service, IGoldService& goldService) {
    _service = &service;
    goldService.OnGoldAmountChanged.Add(this, &UnlockableOfferView::Refresh);
    service.OnItemUnlocked.Add(this, &UnlockableOfferView::Refresh);
  }

  REFLECT(UnlockableOfferView, type)

 protected:
  IUnlockablesService& Shop() const { return *_service; }

 private:
  void OnFirstFrame() override { Refresh(); }
  virtual void Refresh() = 0;

  IUnlockablesService* _service = nullptr;
};

/// Makes the button of its object buy the next item. The first label below it shows the price.
class UnlockablePurchaseButtonView final : public UnlockableOfferView {
 public:
  /// The second takes the place of the first when nothing is left to buy.
  Optional<Ref<SceneObject>> priceView, soldOutView;

  REFLECT_DERIVED(UnlockablePurchaseButtonView, UnlockableOfferView, priceView, soldOutView)

 private:
  void OnCreated() override {
    Owner().Require<Button>().OnClick.Add(this, [this] { Shop().UnlockItem(type); });
  }

  void Refresh() override {
    if (Label* cost = Owner().GetInChildren<Label>(EInclude::InactiveToo))
      cost->Format("{}", Shop().GetItemPrice(type));
    Owner().Require<Button>().interactable = Shop().CanUnlockItem(type);
    if (priceView) priceView->SetActive(!Shop().IsSoldOut(type));
    if (soldOutView) soldOutView->SetActive(Shop().IsSoldOut(type));
  }
};

/// A bobbing mark that shows while the player can afford the next item.
class UnlockableNotificationView final : public UnlockableOfferView {
 public:
  Ref<SceneObject> animatedTransform;

  REFLECT_DERIVED(UnlockableNotificationView, UnlockableOfferView, animatedTransform)

 private:
  static constexpr float kMagnitude = 8;
  static constexpr float kFrequency = 5;  // radians per second

  void Refresh() override {
    _visible = Shop().CanUnlockItem(type);
    Owner().SetLocalScale(_visible ? kOne : kZero);
  }

  void OnFrame() override {
    if (!_visible) return;
    const auto height = static_cast<float>(std::abs(std::sin(Time::Now() * kFrequency)));
    animatedTransform->SetLocalPosition(kUp * height * kMagnitude);
  }

  bool _visible = false;
};

REGISTER_TYPE(UnlockablePurchaseButtonView);
REGISTER_TYPE(UnlockableNotificationView);

}  // namespace tresses
