#include "flow/fade/fade_in_service.hpp"
#include "flow/timer/timer.hpp"
#include "idle/interlude/i_idle_service.hpp"
#include "idle/salons/i_idle_salon_service.hpp"
#include "idle/saves/idle_prefs_strings.hpp"
#include "platform/store/store.hpp"
#include "platform/ui/controls/button.hpp"
#include "services/audio/audio_installer.hpp"
#include "services/audio/i_sfx_service.hpp"
#include "services/haptics/i_haptic_feedback_service.hpp"
#include "services/hud/cash_ui_window.hpp"

namespace tresses {
namespace {

const auto kNextCustomerSound = RequiredId<SfxClipConfig>("nextCustomer");

/// Makes the button of its object leave the main menu for the salons.
class IdleStartButtonView final : public Component {
 public:
  /// Filled by `Reset`, or else when injected.
  Optional<Ref<Button>> _button;
  Ref<CashUiWindow> cashUiWindow;

  void Construct(IIdleService& idleService, IFadeInService& fadeInService) {
    _idleService = &idleService;
    if (!_button) Reset();
    _button->OnClick.Add(this, [this, &fadeInService] {
      fadeInService.TriggerFadeIn();
      Timer::Delay(kStartDelay, *this, [this] { Start(); });
    });
  }

  /// For authoring: takes the button beside it.
  void Reset() { _button = Ref(Owner().Require<Button>()); }

  REFLECT(IdleStartButtonView, _button, cashUiWindow, Reset)

 private:
  static constexpr float kStartDelay = 1;  // seconds behind the curtain

  void Start() {
    cashUiWindow->Hide();
    _idleService->StartIdle();
  }

  IIdleService* _idleService = nullptr;
};

/// Makes the button of its object end the interlude.
class IdleEndDayButtonView final : public Component {
 public:
  /// Filled by `Reset`, or else when injected.
  Optional<Ref<Button>> _button;

  void Construct(IIdleService& idleService, ISfxService& sfxService, IHapticFeedbackService& hapticsService) {
    if (!_button) Reset();
    _button->OnClick.Add(this, [&] {
      hapticsService.TriggerLightHaptics();
      sfxService.PlaySfx(kNextCustomerSound);
      idleService.EndIdle();
      Store::SetInt(IdleSalonPrefsStrings::FTUE_NEXT_CUSTOMER, 1);
    });
  }

  /// For authoring: takes the button beside it.
  void Reset() { _button = Ref(Owner().Require<Button>()); }

  REFLECT(IdleEndDayButtonView, _button, Reset)
};

/// Makes the button of its object open the map of the salons.
class IdleMapButtonView final : public Component {
 public:
  /// Filled by `Reset`, or else when injected.
  Optional<Ref<Button>> _button;

  void Construct(IIdleSalonService& salonService) {
    if (!_button) Reset();
    _button->OnClick.Add(this, [&] { salonService.OpenStaticWindow(); });
  }

  /// For authoring: takes the button beside it.
  void Reset() { _button = Ref(Owner().Require<Button>()); }

  REFLECT(IdleMapButtonView, _button, Reset)
};

REGISTER_TYPE(IdleStartButtonView);
REGISTER_TYPE(IdleEndDayButtonView);
REGISTER_TYPE(IdleMapButtonView);

}  // namespace
}  // namespace tresses
