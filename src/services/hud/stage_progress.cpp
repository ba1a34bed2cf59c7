#include "flow/stages/i_stages_service.hpp"
#include "platform/ui/canvas_image.hpp"
#include "platform/ui/layout/rect.hpp"

namespace tresses {

/// Widens the rectangle of its object with the stage's progress.
class StageProgressBar final : public Component {
 public:
  float minWidth = 0, maxWidth = 600;  ///< canvas units

  void Construct(IStagesService& stagesService) {
    _rect = Owner().Require<Rect>();
    stagesService.OnStageProgressChanged.Add(this, [this](float progress) {
      _targetFill = progress;
      if (progress == 0) _rect->SetWidth(0);
    });
  }

  REFLECT(StageProgressBar, minWidth, maxWidth)

 private:
  static constexpr float kFillSpeed = 5;

  void OnFrame() override {
    _rect->SetWidth(Approach(_rect->Size().x, Lerp(minWidth, maxWidth, _targetFill), kFillSpeed));
  }

  Ref<Rect> _rect;
  float _targetFill = 0;
};

/// Shows the picture of its object while the stage's progress is full.
class NextStageLabelBackground final : public Component {
 public:
  void Construct(IStagesService& stagesService) {
    stagesService.OnStageProgressChanged.Add(
        this, [this](float progress) { Owner().Require<CanvasImage>().SetEnabled(progress >= 1); });
  }

  REFLECT(NextStageLabelBackground)
};

/// Keeps its object scaled to nothing before the stage with the id `showOnLevel`.
class HideUIElementUntilStage final : public Component {
 public:
  int showOnLevel = -1;

  void Construct(IStagesService& stagesService) {
    stagesService.OnStageSpawned.Add(this, &HideUIElementUntilStage::Refresh);
    Refresh(stagesService.CurrentStageId());
  }

  REFLECT(HideUIElementUntilStage, showOnLevel)

 private:
  void Refresh(int stageId) { Owner().SetLocalScale(stageId < showOnLevel ? kZero : kOne); }
};

REGISTER_TYPE(StageProgressBar);
REGISTER_TYPE(NextStageLabelBackground);
REGISTER_TYPE(HideUIElementUntilStage);

}  // namespace tresses
