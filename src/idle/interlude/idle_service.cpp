#include "flow/fade/fade_in_service.hpp"
#include "flow/stages/i_stages_service.hpp"
#include "idle/interlude/i_idle_service.hpp"
#include "idle/interlude/idle_installer.hpp"

namespace tresses {
namespace {

/// There are no salons to visit yet, so no interlude is ever due. One that is started by hand only holds the
/// stages until it is ended.
class IdleService final : public IIdleService {
 public:
  void Construct(IStagesService& stagesService, IFadeInService& fadeInService) {
    _stagesService = &stagesService;
    _fadeInService = &fadeInService;
  }

  bool IsPlaying() const override { return _isPlaying; }
  bool IsIdleReady() const override { return false; }
  int IdleStageId() const override { return _idleStageId; }

  void StartIdle() override {
    if (_isPlaying) return;
    _isPlaying = true;
    _idleStageId = _stagesService->CurrentStageId();
    OnIdleStarted.Raise();
  }

  void EndIdle() override {
    _fadeInService->TriggerFadeIn();
    OnIdleEnded.Raise();
    _stagesService->ProgressStage();
    _isPlaying = false;
  }

 private:
  IStagesService* _stagesService = nullptr;
  IFadeInService* _fadeInService = nullptr;
  int _idleStageId = 0;
  bool _isPlaying = false;
};

}  // namespace

REGISTER_TYPE(IdleConfig);

void IdleInstaller::InstallBindings(Container& container) {
  container.BindInstance(*config);
  container.Bind<IIdleService, IdleService>(ECreation::NonLazy);
}

}  // namespace tresses
