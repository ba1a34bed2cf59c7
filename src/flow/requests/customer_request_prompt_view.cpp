#include "flow/gameplay_states/i_gameplay_states_service.hpp"
#include "flow/requests/i_customer_requests_service.hpp"
#include "platform/animation/animator.hpp"
#include "platform/tween/tween.hpp"
#include "platform/ui/canvas_image.hpp"
#include "services/audio/i_sfx_service.hpp"

namespace tresses {

/// Reminds the player of the request during the state that tests it, and ticks a choice that meets it.
class CustomerRequestPromptView final : public Component {
 public:
  Ref<CanvasGroup> _canvasGroup;
  Ref<SceneObject> _iconSuccess;
  /// Has the trigger "Burst".
  Ref<Animator> _burstParticles;
  /// The slots for the request's icons; those beyond them are not shown.
  std::vector<Ref<CanvasImage>> _requestImages;

  void Construct(ICustomerRequestsService& requestsService, IGameplayStatesService& gameplayStatesService,
                 ISfxService& sfxService) {
    _requestsService = &requestsService;
    _sfxService = &sfxService;
    requestsService.OnSuccess.Add(this, &CustomerRequestPromptView::ShowSuccess);
    requestsService.OnFailure.Add(this, &CustomerRequestPromptView::ShowFailure);
    gameplayStatesService.OnStateStarted.Add(this, &CustomerRequestPromptView::CheckShowPrompt);
    gameplayStatesService.OnStateFinished.Add(this, &CustomerRequestPromptView::CheckHidePrompt);
  }

  REFLECT(CustomerRequestPromptView, _canvasGroup, _iconSuccess, _burstParticles, _requestImages)

 private:
  static constexpr float kTickSeconds = 0.5f;

  void CheckShowPrompt(EGameplayState startedState) {
    if (!_requestsService->IsOnState(startedState)) return;
    const CustomerRequestConfig& request = *_requestsService->CurrentRequest();
    const bool coloring = request.promptState == EGameplayState::HairColoring;
    for (size_t i = 0; i < _requestImages.size(); ++i) {
      CanvasImage& slot = *_requestImages[i];
      const bool used = i < request.promptImages.size();
      slot.Owner().SetActive(used);
      if (!used) continue;
      slot.picture = request.promptImages[i];
      slot.color = coloring ? request.colorIds.at(i)->topColor : request.promptImagesColors.at(i);
    }
    HideTick();
    _isVisible = true;
    _canvasGroup->alpha = 1;
  }

  void CheckHidePrompt() {
    if (std::exchange(_isVisible, false)) _canvasGroup->alpha = 0;
  }

  void ShowSuccess() {
    _tick.Cancel();
    _tick = TweenScale(*_iconSuccess, kOne, kTickSeconds).Ease(EEase::OutBounce);
    _burstParticles->SetTrigger("Burst");
    _sfxService->PlayCustomerRequestMatched();
  }

  void ShowFailure() { HideTick(); }

  void HideTick() {
    // A tick that is still bouncing in would come back and approve a wrong choice.
    _tick.Cancel();
    _iconSuccess->SetLocalScale(kZero);
  }

  ICustomerRequestsService* _requestsService = nullptr;
  ISfxService* _sfxService = nullptr;
  Tween _tick;
  bool _isVisible = false;
};

REGISTER_TYPE(CustomerRequestPromptView);

}  // namespace tresses
