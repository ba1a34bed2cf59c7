/*
 * Declares the map entry that shows a salon's name, progress and lock, and passes a tap on to the
 * ascension service. Construct has to supply the services before Initialize, which reads the name
 * and progress from them and may start the unlock routine.
 */
#pragma once

#include "platform/ui/canvas_image.hpp"
#include "platform/ui/controls/button.hpp"
#include "platform/ui/label.hpp"
#include "services/windows/window.hpp"

namespace tresses {

class IHapticFeedbackService;
class IIdleAscensionService;
class IIdleSalonUpgradesService;
class ISfxService;
class ITranslationService;
struct IdleSalonData;

/// One salon on the map.
class IdleAscensionItemButtonView final : public Component {
 public:
  Ref<Button> _button;
  Ref<Label> _txtNameUnlocked, _txtNameLocked, _txtProgress;
  Ref<CanvasImage> _progressBar, _backgroundImage;
  // ShowPanel opens one and closes the other, so the two are not seen together.
  Ref<Window> _lockPanel, _unlockPanel;
  // The hand is hidden by Initialize and appears only at the end of an unlock.
  Ref<SceneObject> _ftueHand, _lockIcon, _lockBurst;

  void Construct(IIdleAscensionService& ascensionService, IIdleSalonUpgradesService& upgradesService,
                 ISfxService& sfxService, IHapticFeedbackService& hapticsService,
                 ITranslationService& translationService);

  /// With `playUnlock` its lock bursts after a moment.
  void Initialize(const IdleSalonData& salon, bool isUnlocked, bool playUnlock);

  // Finds only the button, on the entry's own object; the other references have to be assigned by
  // hand.
  void Reset() { _button = Owner().Get<Button>(); }

  REFLECT(IdleAscensionItemButtonView, _button, _txtNameUnlocked, _txtNameLocked, _txtProgress, _progressBar,
          _backgroundImage, _lockPanel, _unlockPanel, _ftueHand, _lockIcon, _lockBurst, Reset)

 private:
  void ShowPanel(bool isUnlocked);
  Routine PlayUnlock();

  IIdleAscensionService* _ascensionService = nullptr;
  IIdleSalonUpgradesService* _upgradesService = nullptr;
  ISfxService* _sfxService = nullptr;
  IHapticFeedbackService* _hapticsService = nullptr;
  ITranslationService* _translationService = nullptr;
};

}  // namespace tresses
