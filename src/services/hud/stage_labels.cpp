#include <optional>

#include "flow/stages/i_stages_service.hpp"
#include "platform/ui/label.hpp"
#include "services/translation/translation_service.hpp"

// Each of these writes on the label of its object.
namespace tresses {

class StageNumberLabel : public Component {
 public:
  bool addPrefix = false;
  /// When empty the prefix is "Level".
  std::string prefixTranslationCode;

  void Construct(ITranslationService& translationService, IStagesService& stagesService) {
    _translationService = &translationService;
    _stagesService = &stagesService;
    translationService.OnLanguageChanged.Add(this, &StageNumberLabel::Render);
  }

  REFLECT(StageNumberLabel, addPrefix, prefixTranslationCode)

 protected:
  IStagesService& Stages() const { return *_stagesService; }

  /// Stage ids count from 0, and the numbers that players see from 1.
  void ShowStage(int64_t stageId) {
    _number = stageId + 1;
    Render();
  }

 private:
  void Render() {
    if (!_number) return;
    Label& label = Owner().Require<Label>();
    if (!addPrefix) return label.Format("{}", *_number);
    if (prefixTranslationCode.empty()) return label.Format("Level {}", *_number);
    label.Format("{} {}", _translationService->GetTranslatedString(prefixTranslationCode), *_number);
  }

  ITranslationService* _translationService = nullptr;
  IStagesService* _stagesService = nullptr;
  std::optional<int64_t> _number;  ///< none while the label still has the text that content gave it
};

class CurrentStageLabel final : public StageNumberLabel {
 public:
  CurrentStageLabel() { addPrefix = true; }

  REFLECT_DERIVED(CurrentStageLabel, StageNumberLabel)

 private:
  void OnCreated() override {
    Stages().OnStageSpawned.Add(this, [this](int stageId) { ShowStage(stageId); });
    ShowStage(Stages().CurrentStageId());
  }
};

/// Shows the stage after the one that was started last.
class NextStageLabel final : public StageNumberLabel {
 public:
  REFLECT_DERIVED(NextStageLabel, StageNumberLabel)

 private:
  void OnCreated() override {
    Stages().OnStageStarted.Add(this, [this](int stageId) { ShowStage(int64_t{stageId} + 1); });
  }
};

class StageResultLabel final : public Component {
 public:
  std::string successTranslationCode, failureTranslationCode;

  void Construct(ITranslationService& translationService, IStagesService& stagesService) {
    stagesService.OnStageFinished.Add(
        this, [this, translation = &translationService](int /*stageId*/, bool success) {
          const std::string& code = success ? successTranslationCode : failureTranslationCode;
          Owner().Require<Label>().SetText(translation->GetTranslatedString(code));
        });
  }

  REFLECT(StageResultLabel, successTranslationCode, failureTranslationCode)
};

REGISTER_TYPE(CurrentStageLabel);
REGISTER_TYPE(NextStageLabel);
REGISTER_TYPE(StageResultLabel);

}  // namespace tresses
