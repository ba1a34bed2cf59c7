#pragma once

#include "minigames/styling/coloring/coloring_config.hpp"
#include "minigames/styling/coloring/i_coloring_services.hpp"
#include "platform/ui/canvas_image.hpp"
#include "platform/ui/controls/button.hpp"
#include "platform/ui/label.hpp"

namespace tresses {

class ITranslationService;

/// The button of one colouring style.
class HairColorStyleButtonView final : public Component {
 public:
  static inline Event<const HairColorStyleConfig&> OnButtonPressed;

  /// The icon goes on the image of its object.
  Ref<Button> _button;
  /// Lies over a style that does not suit the hair.
  Ref<SceneObject> _blockOverlay;
  /// Shows the text "COLORING_" + id of the translation table.
  Optional<Ref<Label>> _nameLabel;
  Asset<HairColorStyleConfig> hairColorStyleConfig;

  void Construct(ITranslationService& translationService) { _translationService = &translationService; }

  void SetUp(Asset<HairColorStyleConfig> config);
  void AddListener(std::function<void()> action) { _button->OnClick.Add(this, std::move(action)); }
  void ActivateBlockOverlay() { _blockOverlay->SetActive(true); }
  /// In place of the config's icon.
  void ShowIcon(const Asset<Texture>& icon) { _button->Owner().Require<CanvasImage>().picture = icon; }

  /// For authoring: finds the button.
  void Reset() { _button = Owner().GetInChildren<Button>(); }

  REFLECT(HairColorStyleButtonView, _button, _blockOverlay, _nameLabel, ActivateBlockOverlay, Reset)

 private:
  ITranslationService* _translationService = nullptr;
};

/// A swatch in a tray.
///
/// Its volume grows with it, and even then must not reach its neighbours'. Otherwise a pointer could be in
/// two at once, and come to rest on one while the hair has the colour of the other.
class HairColoringButtonView final : public Component {
 public:
  Ref<CanvasImage> _buttonImage;
  Ref<BoxCollider2D> _colliderAttached;
  Optional<Ref<CanvasImage>> rend;  ///< a note for authors
  Asset<HairColorConfig> hairColorConfig;
  /// True while it sits in a pointer that has selected it.
  bool ScaleIt = false;

  void Construct(IHairColorButtonService& buttonService) { _buttonService = &buttonService; }

  void SetUp(Asset<HairColorConfig> config, Color color);

  /// For authoring: finds the image and the volume.
  void Reset();

  REFLECT(HairColoringButtonView, _buttonImage, _colliderAttached, rend, Reset)

 private:
  void OnEnabled() override { _buttonService->AddButton(*_colliderAttached, *this); }
  void OnFrame() override;
  void OnDestroyed() override { _buttonService->RemoveButton(*this); }

  IHairColorButtonService* _buttonService = nullptr;
};

}  // namespace tresses
