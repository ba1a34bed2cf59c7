/*
 * Connects three buttons to the interlude: one starts it from the main menu, one ends it and one
 * opens the salons' map. Each part adds its handler to its object's own button when constructed
 * and leaves the actual work to a service. Only the start waits, so that the switch happens behind
 * the curtain.
 */
#include "core/timer/timer.hpp"
#include "flow/fade/fade_in_service.hpp"
#include "idle/interlude/i_idle_service.hpp"
#include "idle/salons/i_idle_salon_service.hpp"
#include "idle/saves/idle_prefs_strings.hpp"
#include "platform/store/store.hpp"
#include "services/audio/audio_installer.hpp"
#include "services/audio/i_sfx_service.hpp"
#include "services/haptics/i_haptic_feedback_service.hpp"
#include "services/hud/cash_ui_window.hpp"
#include "services/windows/window.hpp"

namespace tresses {
namespace {

const auto kNextCustomerSound = RequiredId<SfxClipConfig>("nextCustomer");

/// Makes the button of its object leave the main menu for the salons.
class IdleStartButtonView final : public ButtonPart {
 public:
  Ref<CashUiWindow> cashUiWindow;

  void Construct(IIdleService& idleService, IFadeInService& fadeInService) {
    _idleService = &idleService;
    OwnButton().OnClick.Add(this, [this, fade = &fadeInService] {
      fade->TriggerFadeIn();
      // The delay belongs to this part. A second press before it runs out queues another Start,
      // whose StartIdle does nothing once the interlude has begun.
      Timer::Delay(kStartDelay, *this, [this] { Start(); });
    });
  }

  REFLECT_DERIVED(IdleStartButtonView, ButtonPart, cashUiWindow)

 private:
  static constexpr float kStartDelay = 1;  // seconds behind the curtain

  void Start() {
    cashUiWindow->Hide();
    _idleService->StartIdle();
  }

  IIdleService* _idleService = nullptr;
};

/// Makes the button of its object end the interlude.
class IdleEndDayButtonView final : public ButtonPart {
 public:
  void Construct(IIdleService& idleService, ISfxService& sfxService, IHapticFeedbackService& hapticsService) {
    OwnButton().OnClick.Add(this, [idle = &idleService, sfx = &sfxService, haptics = &hapticsService] {
      haptics->TriggerLightHaptics();
      sfx->PlaySfx(kNextCustomerSound);
      idle->EndIdle();
      // The HUD's hint asks only whether this key exists, so the value does not matter. EndIdle
      // has already closed the hint for this time; the key keeps it off later.
      Store::SetInt(IdleSalonPrefsStrings::FTUE_NEXT_CUSTOMER, 1);
    });
  }

  REFLECT_DERIVED(IdleEndDayButtonView, ButtonPart)
};

/// Makes the button of its object open the map of the salons.
class IdleMapButtonView final : public ButtonPart {
 public:
  void Construct(IIdleSalonService& salonService) {
    OwnButton().OnClick.Add(this, [salons = &salonService] { salons->OpenStaticWindow(); });
  }

  REFLECT_DERIVED(IdleMapButtonView, ButtonPart)
};

REGISTER_TYPE(IdleStartButtonView);
REGISTER_TYPE(IdleEndDayButtonView);
REGISTER_TYPE(IdleMapButtonView);

}  // namespace
}  // namespace tresses
