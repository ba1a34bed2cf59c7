#include "minigames/path/extension/paths/path_spawner.hpp"

#include "minigames/path/extension/paths/path_view.hpp"
#include "minigames/shared/choose_by_id.hpp"

namespace tresses {

namespace {

// Seconds from the end of the state.
constexpr float kFadeSeconds = 0.6f;
constexpr float kDestroyDelay = 2;

}  // namespace

void HairExtensionPathSpawner::Construct(HairExtensionPathConfig& config,
                                         IHairExtensionPathService& pathService,
                                         IStagesService& stagesService, IHairService& hairService,
                                         IHairExtensionStrandSpawner& strandSpawner) {
  _config = &config;
  _pathService = &pathService;
  _stagesService = &stagesService;
  _hairService = &hairService;
  _strandSpawner = &strandSpawner;
  // The tool's movers, the strand spawner and the camera read the path and the camera config it spawns.
  pathService.OnGameStart.Add(this, &HairExtensionPathSpawner::SpawnPath, EReaction::Early);
}

void HairExtensionPathSpawner::SpawnPath() {
  _pathService->OnEnd.Add(this, &HairExtensionPathSpawner::DestroyPoints);
  _strandSpawner->OnHairSpawned.Add(this, &HairExtensionPathSpawner::SetSpawnPointFinish);

  _pathView = Instantiate(ChooseById(_config->pathPrefabs, _stagesService->CurrentStage()->hairPathId));
  if (_pathView->braid) _pathView->braid->SetMaterial(_hairService->HairColorConfig()->material);
  _config->cameraConfig = _pathView->cameraConfig;
  _hairSpawnPoints = _pathView->spawnPoints;
  for (int i = 0; i < std::ssize(_hairSpawnPoints); ++i) _hairSpawnPoints[i]->id = i;
}

void HairExtensionPathSpawner::SetSpawnPointFinish(int index) {
  _hairSpawnPoints.at(index)->SetFinished(true);
}

void HairExtensionPathSpawner::DestroyPoints() {
  _pathService->OnEnd.RemoveAll(this);
  _strandSpawner->OnHairSpawned.RemoveAll(this);

  for (const auto& point : _hairSpawnPoints) {
    // The path outlasts its state, and must neither catch nor block the casts of the next.
    point->attachedCollider->SetEnabled(false);
    if (!point->isFinished) point->FadeAway(kFadeSeconds);
  }
  if (_pathView->braid) _pathView->braid->Unravel(kFadeSeconds);
  Destroy(_pathView->Owner(), kDestroyDelay);
}

}  // namespace tresses
