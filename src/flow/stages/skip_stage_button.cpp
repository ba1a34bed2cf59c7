/*
 * Shows or hides its button each time a stage finishes, and passes a click on to the stages
 * service as a skip.
 */
#include "flow/stages/i_stages_service.hpp"
#include "platform/ui/controls/button.hpp"

namespace tresses {

/// Offers a way past a stage that was failed twice running.
class SkipStageButton final : public Component {
 public:
  void Construct(IStagesService& stagesService) { _stagesService = &stagesService; }

  REFLECT(SkipStageButton)

 private:
  void OnCreated() override {
    _button = Owner().Require<Button>();
    _canvasGroup = Owner().Require<CanvasGroup>();
    _button->OnClick.Add(this, &SkipStageButton::OnButtonClicked);
    // `Construct` must have run by now, since the service is dereferenced to subscribe.
    _stagesService->OnStageFinished.Add(this, &SkipStageButton::RefreshButtonState);
  }

  void RefreshButtonState(int stageId, bool success) {
    // Compared before the line below stores the new id, or the two would be equal every time.
    _canvasGroup->SetShown(stageId == _lastFailedStageId && !success);
    _lastFailedStageId = stageId;
  }

  void OnButtonClicked() { _stagesService->SkipCurrentStage(); }

  IStagesService* _stagesService = nullptr;
  Ref<Button> _button;
  Ref<CanvasGroup> _canvasGroup;
  int _lastFailedStageId = 0;
};

REGISTER_TYPE(SkipStageButton);

}  // namespace tresses
