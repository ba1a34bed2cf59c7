/*
 * Builds the progress strip when a stage starts, refreshes it as states start and finish, and
 * removes it when the stage ends. Widgets stand in the order of the stage's list, so a widget's
 * index equals the `CurrentStateId` of its state. The refreshes rely on that and redraw the whole
 * strip from the index alone.
 */
#include "flow/gameplay_states/gameplay_states_config.hpp"
#include "flow/gameplay_states/i_gameplay_states_service.hpp"
#include "flow/progress_strip/gameplay_state_widget.hpp"
#include "flow/stages/i_stages_service.hpp"
#include "platform/scene/destroy_all.hpp"

namespace tresses {

/// Keeps a strip of icons below its object while a stage is played, one for each gameplay state.
class GameplayStatesLayoutView final : public Component {
 public:
  void Construct(GameplayStatesConfig& config, IStagesService& stagesService,
                 IGameplayStatesService& gameplayStatesService) {
    _config = &config;
    _stagesService = &stagesService;
    stagesService.OnStageStarted.Add(this, &GameplayStatesLayoutView::SpawnWidgets);
    stagesService.OnStageFinished.Add(this, &GameplayStatesLayoutView::DespawnWidgets);
    gameplayStatesService.OnStateFinished.Add(this, [this, states = &gameplayStatesService] {
      // The index still belongs to the state that just ended, because the sequencer advances it
      // only when the next one starts.
      RefreshStatesOnStateFinished(states->CurrentStateId());
    });
    gameplayStatesService.OnStateStarted.Add(this, [this, states = &gameplayStatesService] {
      RefreshStatesOnStateStarted(states->CurrentStateId());
    });
  }

  REFLECT(GameplayStatesLayoutView)

 private:
  void SpawnWidgets() {
    // Clears an earlier strip first, so a stage started again does not get a second row of icons.
    DespawnWidgets();
    for (const EGameplayState state : _stagesService->CurrentStage()->states) {
      // A connector goes before each widget but the first: three states give three icons and two
      // connectors.
      if (!_spawnedWidgets.empty())
        _spawnedConnectors.emplace_back(Instantiate(_config->connectorPrefab, &Owner()));
      GameplayStateWidget& widget = Instantiate(_config->widgetPrefab, &Owner());
      widget.Initialize(_config->GetSpriteForState(state));
      _spawnedWidgets.emplace_back(widget);
    }
    // Marks the first icon as active already during the wait before the first state.
    RefreshStatesOnStateStarted(0);
  }

  void DespawnWidgets() {
    DestroyAll(_spawnedWidgets);
    DestroyAll(_spawnedConnectors);
  }

  void RefreshStatesOnStateStarted(int currentStateId) {
    for (int i = 0; i < std::ssize(_spawnedWidgets); ++i) {
      // With three icons and index 1, the first is complete, the second active and the third
      // plain.
      _spawnedWidgets[i]->Refresh(i < currentStateId, i == currentStateId);
    }
  }

  void RefreshStatesOnStateFinished(int currentStateId) {
    for (int i = 0; i < std::ssize(_spawnedWidgets); ++i)
      _spawnedWidgets[i]->Refresh(i <= currentStateId, false);
  }

  const GameplayStatesConfig* _config = nullptr;
  IStagesService* _stagesService = nullptr;
  std::vector<Ref<GameplayStateWidget>> _spawnedWidgets;
  std::vector<Ref<SceneObject>> _spawnedConnectors;
};

REGISTER_TYPE(GameplayStateWidget);
REGISTER_TYPE(GameplayStatesLayoutView);

}  // namespace tresses
