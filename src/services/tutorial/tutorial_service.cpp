/*
 * Runs the tutorial as a small state machine with at most one current step, which is first pending
 * and then on screen. The start of a stage schedules its first step, the update tick counts the
 * delay down and shows it, and `EndTutorial` takes it away and schedules the stage's next. The
 * window and the pop-up register themselves, and must have done so before a step that needs them
 * is due.
 */
#include "core/frame_tick/player_loop.hpp"
#include "flow/stages/i_stages_service.hpp"
#include "services/tutorial/tutorial_config.hpp"
#include "services/tutorial/tutorial_views.hpp"

namespace tresses {
namespace {

class TutorialService final : public ITutorialService {
 public:
  void Construct(const TutorialConfig& config, IStagesService& stagesService, IPlayerLoop& playerLoop) {
    _config = &config;
    stagesService.OnStageStarted.Add(this, &TutorialService::BeginStage);
    playerLoop.OnUpdateTick.Add(this, &TutorialService::ShowWhenDue);
  }

  void RegisterPopUp(TutorialPopUp& popUp) override { _popUp = popUp; }
  void RegisterWindow(TutorialWindow& window) override { _window = window; }

  void EndTutorial() override {
    if (!_currentStep) return;
    // The reference points into the config, so it stays valid after `DropCurrentStep` has cleared
    // the pointer.
    const TutorialStateConfig& ended = *_currentStep;
    DropCurrentStep();
    const size_t next = _currentIndex + 1;
    // Delays count from the stage's start, so only the difference is left to wait: after a step at
    // 2 seconds, one at 5 waits 3 more from the moment the first is finished.
    if (next < _config->states.size() && _config->states[next]->stageId == ended.stageId)
      Schedule(next, _config->states[next]->startDelay - ended.startDelay);
  }

 private:
  void BeginStage(int stageId) {
    for (size_t index = 0; index < _config->states.size(); ++index) {
      const TutorialStateConfig& step = *_config->states[index];
      if (step.stageId == stageId) return Schedule(index, step.startDelay);
    }
  }

  /// A step that is still on screen makes way, or nothing would ever close it.
  void Schedule(size_t index, float delay) {
    if (_currentStep) DropCurrentStep();
    _currentStep = _config->states[index].Get();
    _currentIndex = index;
    _pending = true;
    _pendingDelay = delay;
  }

  void ShowWhenDue() {
    if (!_pending) return;
    // Even a delay of 0 waits for the next tick, as `Schedule` itself shows nothing.
    _pendingDelay -= Time::Delta();
    if (_pendingDelay > 0) return;
    // From here on the step counts as shown, which is how `DropCurrentStep` knows that it has
    // something to close.
    _pending = false;
    const TutorialStateConfig& step = *_currentStep;
    if (step.showWindow) _window->Show(step.windowTitle, step.windowBody, step.windowImage);
    if (step.showPopUp) _popUp->Show(step.popUpText);
    if (step.pauseGame) Time::SetScale(0);
  }

  // Needs a current step; both callers test for one first.
  void DropCurrentStep() {
    const TutorialStateConfig& step = *std::exchange(_currentStep, nullptr);
    // A pending step has opened no view and stopped no time, so there is nothing to undo.
    if (std::exchange(_pending, false)) return;
    if (step.showWindow) _window->Close();
    if (step.showPopUp) _popUp->Close();
    if (step.pauseGame) Time::SetScale(1);
  }

  const TutorialConfig* _config = nullptr;
  Ref<TutorialPopUp> _popUp;
  Ref<TutorialWindow> _window;
  const TutorialStateConfig* _currentStep = nullptr;
  size_t _currentIndex = 0;
  bool _pending = false;    ///< the current step is not on screen yet
  float _pendingDelay = 0;  ///< seconds of game time until it is
};

}  // namespace

void TutorialInstaller::InstallBindings(Container& container) {
  container.BindInstance(*config);
  container.Bind<ITutorialService, TutorialService>(ECreation::NonLazy);
}

}  // namespace tresses
