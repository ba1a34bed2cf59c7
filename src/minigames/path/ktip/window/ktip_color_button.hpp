#pragma once

#include <functional>

#include "hair/strands/strands_config.hpp"
#include "platform/ui/canvas_image.hpp"
#include "platform/ui/controls/control.hpp"

namespace tresses {

class IKTipExtensionService;
class ISfxService;
class KTipExtensionWindow;

/// One colour of the stage. The first press selects it; holding it after that attaches strands.
class KTipHairColorButton final : public Component {
 public:
  static inline Event<const KTipHairColorButton&> OnButtonPressed;
  /// A button went up, or the game has ended the hold.
  static inline Event<> OnButtonReleased;

  Ref<SceneObject> transformCached;
  Optional<Ref<SceneObject>> ftue, ftueTapAndHold;
  /// None for a colour that does not exist.
  Asset<StrandConfig> config;
  Ref<KTipExtensionWindow> window;
  /// The paint that stands for this colour in the hair's vertices.
  Color colorChannel;
  /// Shown while it is the selected one.
  Ref<CanvasImage> outline;
  Ref<PointerTrigger> _eventTrigger;
  Ref<CanvasImage> _image;

  void Construct(IKTipExtensionService& service, ISfxService& sfxService);

  void SetUp(Asset<StrandConfig> colorConfig, KTipExtensionWindow& ownWindow, Color channel);
  void AddListener(std::function<void()> onDown, std::function<void()> onUp);
  void DisableTrigger();
  /// The window scales all of its buttons together.
  void ScaleButton() {}

  /// For authoring: fills the references. The outline is the first image that is not the trigger's.
  void Reset();

  REFLECT(KTipHairColorButton, transformCached, ftue, ftueTapAndHold, outline, _eventTrigger, _image, Reset)

 private:
  IKTipExtensionService* _service = nullptr;
  ISfxService* _sfxService = nullptr;
};

}  // namespace tresses
