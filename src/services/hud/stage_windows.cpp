#include "flow/gameplay_states/i_gameplay_states_service.hpp"
#include "flow/stages/i_stages_service.hpp"
#include "services/windows/window.hpp"

// Each of these opens and closes the window of its object as the stage goes on.
namespace tresses {

/// Open while a stage is played.
class GameplayWindow final : public Component {
 public:
  void Construct(IStagesService& stagesService) {
    stagesService.OnStageStarted.Add(this, [this] { ParentWindowOf(*this).Open(); });
    stagesService.OnStageFinished.Add(this, [this] { ParentWindowOf(*this).Close(); });
  }

  REFLECT(GameplayWindow)
};

/// Open while one kind of gameplay state is played.
class GameplayStateWindow final : public WindowPart {
 public:
  EGameplayState state = EGameplayState::None;

  void Construct(IGameplayStatesService& gameplayStatesService) {
    gameplayStatesService.OnStateStarted.Add(this, [this](EGameplayState started) {
      if (started == state) OwnWindow().Open();
    });
    gameplayStatesService.OnStateFinished.Add(this, [this](EGameplayState finished) {
      if (finished == state) OwnWindow().Close();
    });
  }

  REFLECT_DERIVED(GameplayStateWindow, WindowPart, state)
};

/// Open from a stage's finish, with either result, until the next is spawned.
class StageFinishedWindow final : public Component {
 public:
  void Construct(IStagesService& stagesService) {
    stagesService.OnStageFinished.Add(this, [this] { ParentWindowOf(*this).Open(); });
    stagesService.OnStageSpawned.Add(this, [this] { ParentWindowOf(*this).Close(); });
  }

  REFLECT(StageFinishedWindow)
};

/// The same, after a failure only.
class StageFailedWindow final : public WindowPart {
 public:
  void Construct(IStagesService& stagesService) {
    stagesService.OnStageFinished.Add(this, [this](int /*stageId*/, bool success) {
      if (!success) OwnWindow().Open();
    });
    stagesService.OnStageSpawned.Add(this, [this] { OwnWindow().Close(); });
  }

  REFLECT_DERIVED(StageFailedWindow, WindowPart)
};

REGISTER_TYPE(GameplayWindow);
REGISTER_TYPE(GameplayStateWindow);
REGISTER_TYPE(StageFinishedWindow);
REGISTER_TYPE(StageFailedWindow);

}  // namespace tresses
