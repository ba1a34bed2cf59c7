/*
 * Runs the interlude between two stages and hands the game over in both directions. StartIdle
 * places the current salon and closes the menu behind a curtain that it does not lower itself; the
 * event that all salons are spawned raises it. EndIdle lowers the curtain, removes the salon,
 * tells the listeners and moves the stages on. The id of the stage whose interlude ended last is
 * stored, so a restart does not offer the same one again.
 */
#include <algorithm>

#include "flow/fade/fade_in_service.hpp"
#include "flow/stages/i_stages_service.hpp"
#include "idle/interlude/i_idle_service.hpp"
#include "idle/interlude/idle_installer.hpp"
#include "idle/salons/i_idle_salon_service.hpp"
#include "idle/salons/i_idle_salon_spawn_service.hpp"
#include "idle/saves/idle_prefs_strings.hpp"
#include "platform/content/id.hpp"
#include "platform/render/residency.hpp"
#include "platform/store/store.hpp"
#include "services/windows/ui_service.hpp"
#include "services/windows/window.hpp"

namespace tresses {
namespace {

const auto kIdleWindow = RequiredId<Window>("Idle");
const auto kComparisonWindow = RequiredId<Window>("Comparison");
const auto kMainMenuWindow = RequiredId<Window>("MainMenu");

class IdleService final : public IIdleService {
 public:
  void Construct(IdleConfig& config, IStagesService& stagesService, IIdleSalonService& salonService,
                 IUIService& uiService, IFadeInService& fadeInService, IIdleSalonSpawnService& spawnService) {
    _config = &config;
    _stagesService = &stagesService;
    _salonService = &salonService;
    _uiService = &uiService;
    _fadeInService = &fadeInService;
    stagesService.OnStageFinished.Add(this, [this] { _idlePlayed = false; });
    spawnService.OnAllSalonSpawned.Add(this, &IdleService::RaiseCurtain);
  }

  bool IsPlaying() const override { return _isPlaying; }
  int IdleStageId() const override { return _idleStageId; }

  bool IsIdleReady() const override {
    const int stageId = _stagesService->CurrentStageId();
    const std::vector<int>& listed = _config->showBeforeStageIds;
    // With 3 and 6 listed, stage 3 is ready until its interlude has ended. After a restart
    // `_idlePlayed` is false again, but the stored 3 still says no.
    return !_idlePlayed && std::count(listed.begin(), listed.end(), stageId) > 0 &&
           _lastFinishedIdleLevel != stageId;
  }

  void StartIdle() override {
    if (_idleStarted) return;
    // Set before the spawn, so that salons that are all placed within the call still raise the
    // curtain.
    _curtainDue = true;
    _salonService->SpawnCurrentSalon();
    _uiService->GetWindow(kComparisonWindow).Close();
    _uiService->GetWindow(kMainMenuWindow).Close();
    if (!FollowsFirstInterlude()) _uiService->GetWindow(kIdleWindow).Open();
    _isPlaying = true;
    _idleStageId = _stagesService->CurrentStageId();
    _idleStarted = true;
    OnIdleStarted.Raise();
  }

  void EndIdle() override {
    if (!_idleStarted) return;
    _idlePlayed = true;
    // From here a second EndIdle, say from a listener, returns at once, and a late spawn no longer
    // raises the curtain during the handover.
    _idleStarted = _curtainDue = false;
    // Taken before ProgressStage, which may change the current stage; the store at the end needs
    // the old id.
    _lastFinishedIdleLevel = _stagesService->CurrentStageId();
    _fadeInService->TriggerFadeIn();
    _salonService->DespawnCurrentSalon();
    _uiService->GetWindow(kIdleWindow).Close();
    Store::SetInt(IdleSalonPrefsStrings::IDLE_FTUE_DONE, 1);
    OnIdleEnded.Raise();
    _stagesService->ProgressStage();
    _isPlaying = false;
    Store::SetInt(IdlePrefsStrings::LastFinishedLevelId, _lastFinishedIdleLevel);
  }

 private:
  void RaiseCurtain() {
    if (_curtainDue) _fadeInService->TriggerFadeOut();
  }

  bool FollowsFirstInterlude() const {
    const std::vector<int>& listed = _config->showBeforeStageIds;
    // True on stage 4 when the first listed stage is 3. StartIdle then does not open the idle
    // window.
    return !listed.empty() && _stagesService->CurrentStageId() - 1 == listed.front();
  }

  const IdleConfig* _config = nullptr;
  IStagesService* _stagesService = nullptr;
  IUIService* _uiService = nullptr;
  IFadeInService* _fadeInService = nullptr;
  IIdleSalonService* _salonService = nullptr;
  int _lastFinishedIdleLevel = Store::GetInt(IdlePrefsStrings::LastFinishedLevelId, -1);
  bool _idlePlayed = false;  ///< an interlude has ended since the last stage finished
  int _idleStageId = 0;
  bool _isPlaying = false;  ///< unlike `_idleStarted`, still true while the stages take over again
  bool _idleStarted = false;
  bool _curtainDue = false;  ///< salons placed from now until the interlude ends raise it
};

}  // namespace

REGISTER_TYPE(IdleConfig);

void IdleInstaller::InstallBindings(Container& container) {
  container.BindInstance(*config);
  Residency::Own(kInterludeKind, kInterludeWindows);
  // Created at once, since it has to hear of finished stages and spawned salons before anything
  // asks for it.
  container.Bind<IIdleService, IdleService>(ECreation::NonLazy);
}

}  // namespace tresses
