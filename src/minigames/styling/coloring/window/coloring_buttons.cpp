/*
 * Sets up the two kinds of button in the colouring window and keeps swatches moving towards their
 * wanted size. A style button passes its click on through an event shared by all style buttons,
 * carrying its config. A swatch holds its config for whoever finds it by its volume, and a pointer
 * sets the flag that makes it grow.
 */
#include "minigames/styling/coloring/window/coloring_buttons.hpp"

#include "services/translation/translation_service.hpp"

namespace tresses {
namespace {

constexpr float kSelectedScale = 1.3f;
constexpr float kScaleSpeed = 10;  ///< per second

}  // namespace

/// Marks an icon of the colouring window.
class HairColoringUiIconView final : public Component {
 public:
  Ref<CanvasImage> _iconImage;

  /// For authoring: finds the image.
  void Reset() { _iconImage = Owner().GetInChildren<CanvasImage>(); }

  REFLECT(HairColoringUiIconView, _iconImage, Reset)
};

REGISTER_TYPE(HairColoringUiIconView);
REGISTER_TYPE(HairColorStyleButtonView);
REGISTER_TYPE(HairColoringButtonView);

void HairColorStyleButtonView::SetUp(Asset<HairColorStyleConfig> config) {
  hairColorStyleConfig = std::move(config);
  ShowIcon(hairColorStyleConfig->icon);
  if (_nameLabel) {
    _nameLabel->SetText(_translationService->GetTranslatedString("COLORING_" + hairColorStyleConfig->id));
  }
  // The config is read at the time of the click, from the field and not from the argument, which
  // has been moved from.
  AddListener([this] { OnButtonPressed.Raise(*hairColorStyleConfig); });
}

void HairColoringButtonView::SetUp(Asset<HairColorConfig> config, Color color) {
  hairColorConfig = std::move(config);
  _buttonImage->color = color;
}

void HairColoringButtonView::Reset() {
  _buttonImage = Owner().GetInChildren<CanvasImage>();
  _colliderAttached = Owner().GetInChildren<BoxCollider2D>();
}

void HairColoringButtonView::OnFrame() {
  Owner().SetLocalScale(Approach(Owner().LocalScale(), Vec3(ScaleIt ? kSelectedScale : 1), kScaleSpeed));
}

}  // namespace tresses
