/*
 * Builds the salon map afresh at each opening, with one entry per salon, and clears it at each
 * closing. The window opens on request or when a salon has just been completed; in the latter case
 * the newest salon starts locked and plays its unlock. A tap on an entry goes to the ascension
 * service, whose OnAscesionClosed event comes back to the window and closes it.
 */
#include "idle/ascension/i_idle_ascension_service.hpp"
#include "idle/ascension/idle_ascension_config.hpp"
#include "idle/interlude/i_idle_service.hpp"
#include "idle/salons/i_idle_salon_save_service.hpp"
#include "idle/salons/i_idle_salon_service.hpp"
#include "idle/salons/idle_salon_config.hpp"
#include "idle/upgrades/i_idle_salon_upgrades_service.hpp"
#include "platform/scene/destroy_all.hpp"
#include "services/audio/audio_installer.hpp"
#include "services/audio/i_sfx_service.hpp"
#include "services/haptics/i_haptic_feedback_service.hpp"
#include "services/translation/translation_service.hpp"

namespace tresses {
namespace {

const auto kLockBurstSound = RequiredId<SfxClipConfig>("lockBurst");

/// Shows the map of the salons in the window of its object.
class IdleAscensionWindow final : public Component {
 public:
  /// Holds the entries, and nothing else.
  Ref<SceneObject> _content;
  Ref<Button> _backButton;

  // Both opening events hand their flag to Open, while the choice of a salon, the back button and
  // the end of the interlude all lead to Close.
  void Construct(IdleAscensinConfig& config, IdleSalonConfig& salonConfig, IIdleService& idleService,
                 IIdleSalonService& salonService, IIdleSalonSaveService& saveService,
                 IIdleAscensionService& ascensionService) {
    _config = &config;
    _salonConfig = &salonConfig;
    _saveService = &saveService;
    salonService.OnSalonStaticWindowOpened.Add(this, &IdleAscensionWindow::Open);
    ascensionService.OnAscesionStarted.Add(this, &IdleAscensionWindow::Open);
    ascensionService.OnAscesionClosed.Add(this, &IdleAscensionWindow::Close);
    idleService.OnIdleEnded.Add(this, &IdleAscensionWindow::Close);
    _backButton->OnClick.Add(this, &IdleAscensionWindow::Close);
  }

  REFLECT(IdleAscensionWindow, _content, _backButton)

 private:
  void Open(bool newSalonUnlocked) {
    // A completion may come while the map is open already.
    DestroyEntries();
    // After a completion there is no way back, so the player leaves the map by choosing a salon.
    _backButton->Owner().SetActive(!newSalonUnlocked);
    ParentWindowOf(*this).Open();
    // The completion's flag, stored before the map opens, already counts the next salon as unlocked; it
    // is shown locked here so that its unlock can play.
    const int unlocking = newSalonUnlocked ? _saveService->LastUnlockedSalonIndex() : -1;
    // If the save counts indices 0 to 2 of 4 as unlocked and 2 is new, then 0 and 1 appear
    // unlocked, 2 appears locked with its burst to come, and 3 stays locked. On an ordinary
    // opening -1 matches no index, so the saved state is shown as it is.
    for (int index = 0; index < _salonConfig->SalonCount(); ++index) {
      Instantiate(_config->item, _content.Get())
          .Initialize(_salonConfig->Salon(index), index != unlocking && _saveService->IsSalonUnlocked(index),
                      index == unlocking);
    }
  }

  void Close() {
    ParentWindowOf(*this).Close();
    DestroyEntries();
  }

  // Takes every child, so a decoration placed under the content object would vanish at the first
  // opening.
  void DestroyEntries() { DestroyChildren(*_content); }

  const IdleAscensinConfig* _config = nullptr;
  const IdleSalonConfig* _salonConfig = nullptr;
  IIdleSalonSaveService* _saveService = nullptr;
};

REGISTER_TYPE(IdleAscensionWindow);

}  // namespace

REGISTER_TYPE(IdleAscensionItemButtonView);

void IdleAscensionItemButtonView::Construct(IIdleAscensionService& ascensionService,
                                            IIdleSalonUpgradesService& upgradesService,
                                            ISfxService& sfxService, IHapticFeedbackService& hapticsService,
                                            ITranslationService& translationService) {
  _ascensionService = &ascensionService;
  _upgradesService = &upgradesService;
  _sfxService = &sfxService;
  _hapticsService = &hapticsService;
  _translationService = &translationService;
}

// Meant for a fresh entry, as it adds a click handler and removes none.
void IdleAscensionItemButtonView::Initialize(const IdleSalonData& salon, bool isUnlocked, bool playUnlock) {
  _button->OnClick.Add(this,
                       [this, salonId = salon.salonId] { _ascensionService->OnSalonSelected(salonId); });
  // The salon's id doubles as the key of its translated name.
  const std::string_view salonName = _translationService->GetTranslatedString(salon.salonId);
  _txtNameUnlocked->SetText(salonName);
  _txtNameLocked->SetText(salonName);
  const Vec2 progress = _upgradesService->GetSalonProgress(salon.salonId);
  _txtProgress->Format("{}/{}", progress.x, progress.y);
  // The text above shows the pair as it is, whereas the bar's fill is held between 0 and 1.
  _progressBar->fillAmount = Clamp01(ShareOf(progress));
  _backgroundImage->picture = salon.backgroundImage;
  ShowPanel(isUnlocked);
  _ftueHand->SetActive(false);
  // Started last, so that the routine begins from the locked panel and the hidden hand set up
  // above.
  if (playUnlock) StartRoutine(PlayUnlock());
}

void IdleAscensionItemButtonView::ShowPanel(bool isUnlocked) {
  (isUnlocked ? _unlockPanel : _lockPanel)->Open();
  (isUnlocked ? _lockPanel : _unlockPanel)->Close();
}

// The burst, its sound and the haptics come 1 second after the start, and the lock gives way to
// the unlocked panel and the hand at 1.15 seconds. The short gap lets the burst show before the
// icon under it disappears.
Routine IdleAscensionItemButtonView::PlayUnlock() {
  co_await Wait{1};
  _lockBurst->SetActive(true);
  _sfxService->PlaySfx(kLockBurstSound);
  _hapticsService->TriggerLightHaptics();
  co_await Wait{0.15f};
  _lockIcon->SetActive(false);
  Log::Info("show particle effect");
  _ftueHand->SetActive(true);
  ShowPanel(true);
}

}  // namespace tresses
