#pragma once

#include <functional>

#include "minigames/path/extension/config/length_configs.hpp"
#include "platform/animation/animator.hpp"
#include "platform/ui/canvas_image.hpp"
#include "platform/ui/controls/button.hpp"
#include "platform/ui/label.hpp"

namespace tresses {

class ISfxService;

/// A card with a picture and a name.
class HairExtensionChoiceButton : public Component {
 public:
  Ref<CanvasImage> _image;
  Ref<Button> _button;
  Ref<Label> _text;

  void AddListener(std::function<void()> callback) {
    _button->OnClick.Add(this, [callback = std::move(callback)] { callback(); });
  }
  /// In place of the picture that `SetUp` gave.
  void ShowPicture(const Asset<Texture>& picture) { _image->picture = picture; }
  /// For authoring: fills the references from the objects below.
  virtual void Reset();

  REFLECT(HairExtensionChoiceButton, _image, _button, _text, Reset)

 protected:
  void Show(std::string_view name, const Asset<Texture>& picture);
};

/// Offers one hairstyle. Whoever hears of a click answers with `ShowSuccess` or `ShowFail`.
class HairStyleSelectButton final : public HairExtensionChoiceButton {
 public:
  /// With whether the button was found wrong before.
  static inline Event<HairStyleSelectButton&, bool> OnButtonPressed;

  Ref<SceneObject> transformCached;
  /// Has the states "Correct" and "Wrong".
  Ref<Animator> anim;
  Optional<Asset<HairBaseConfig>> hairBaseConfig;
  Ref<SceneObject> disabledOverlay;
  bool isDisabled = false;

  void Construct(ISfxService& sfxService) { _sfxService = &sfxService; }

  /// `onCorrectPressed` is called a second after a success.
  void SetUp(const Asset<HairBaseConfig>& style, std::function<void()> onCorrectPressed);
  void ShowSuccess();
  void ShowFail();
  void ShowPressedState(bool success) { success ? ShowSuccess() : ShowFail(); }
  void Reset() override;

  REFLECT_DERIVED(HairStyleSelectButton, HairExtensionChoiceButton, transformCached, anim, hairBaseConfig,
                  disabledOverlay, isDisabled)

 private:
  void OnCreated() override;

  ISfxService* _sfxService = nullptr;
  std::function<void()> _onCorrectPressed = [] {};
};

/// Offers one length of strand. No window has these.
class HairExtensionLenghtButton final : public HairExtensionChoiceButton {
 public:
  static inline Event<const HairExtensionLength&> OnButtonPressed;

  void SetUp(const HairExtensionLength& length);

  REFLECT_DERIVED(HairExtensionLenghtButton, HairExtensionChoiceButton)

 private:
  void OnCreated() override;

  HairExtensionLength _strandConfig;
};

}  // namespace tresses
