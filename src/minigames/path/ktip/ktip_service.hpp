/*
 * Keeps the progress of a game that runs along a row of points: the layout, the current group, the
 * strands attached so far and the counters. The spawning code reads and moves this state through
 * the interface, while windows and other listeners react to the events. Most of the setters only
 * store a value, so the caller keeps the order: when a group is full it sets the new group index
 * first and then calls AssignGroupChanged.
 */
#pragma once

#include "flow/camera/i_camera_service.hpp"
#include "flow/gameplay_states/i_gameplay_states_service.hpp"
#include "flow/stages/i_stages_service.hpp"
#include "flow/stars/stars_service.hpp"
#include "flow/tools/i_tools_service.hpp"
#include "hair/model/i_hair_service.hpp"
#include "minigames/path/ktip/i_ktip_services.hpp"
#include "minigames/path/ktip/ktip_config.hpp"
#include "services/announcements/i_announcements_service.hpp"

namespace tresses {

class KTipExtensionService final : public IKTipExtensionService, public IGameplayState {
 public:
  void Construct(ICameraService& cameraService, IGameplayStatesService& gameplayStatesService,
                 KTipExtensionConfig& config, IHairService& hairService, IStagesService& stagesService,
                 IStrandsService& strandsService, IToolsService& toolsService, IStarsService& starsService,
                 IAnnouncementsService& announcementsService);

  void Begin() override;
  void End() override;

  // The method bears the name of its return type and hides it inside the class, so the type has to
  // be written with its namespace here and in the fields below.
  Ref<tresses::KTipPointGroup> KTipPointGroup() const override { return _group; }
  Ref<tresses::KTipPointList> KTipPointList() const override { return _layout; }
  // Handed out for writing: the spawner appends each new strand to this list directly.
  StrandList& SpawnedStrands() override { return _spawnedStrands; }
  const std::vector<Asset<StrandConfig>>& LevelStrands() const override { return _levelStrands; }
  int CorrectCount() const override { return _correctCount; }
  void SetCorrectCount(int count) override { _correctCount = count; }
  int CurrentPointIndex() const override { return _currentPointIndex; }
  void SetCurrentPointIndex(int index) override;
  // Compared with the point index, which runs over the whole row, so it marks where the current
  // group ends and is not a number of groups. With groups of 4, 3 and 5 points the changes come at
  // 4 and then at 7.
  int CurrentGroupsCount() const override { return _currentGroupsCount; }
  void SetCurrentGroupsCount(int count) override { _currentGroupsCount = count; }
  bool oneToOnePaint() const override { return _oneToOnePaint; }
  int CurrentGroupIndex() const override { return _currentGroupIndex; }
  void SetCurrentGroupIndex(int index) override { _currentGroupIndex = index; }

  void AssignGroupChanged(bool increment) override;
  // The spawner calls this once the last point but one has its strand, because the last point
  // takes none.
  void GameEnd() override;
  void Undo() override;

  void ApplySecondaryMaterial();

 private:
  /// No group has it, so the first one counts as a turn of the camera.
  static constexpr size_t kNoCameraIndex = 10;

  void Preload();
  void LayOut();
  void Init();
  void AddLevelStrandConfigs();
  void MoveHand();
  void AssingCurrentGroup(bool increment);
  void SetGroupCamera();
  int GetCorrectAccuracy() const { return _config->Accuracy(_correctCount, _totalPointCount); }
  void EnableKtipShader();
  void PaintAndWin();

  // Borrowed, not owned, and null until Construct has run, so nothing here may be used before it.
  ICameraService* _cameraService = nullptr;
  IGameplayStatesService* _gameplayStatesService = nullptr;
  // Read only in this class. The spawner holds its config for writing, because it stores the
  // chosen strand lengths there.
  const KTipExtensionConfig* _config = nullptr;
  IHairService* _hairService = nullptr;
  IStagesService* _stagesService = nullptr;
  IStrandsService* _strandsService = nullptr;
  IToolsService* _toolsService = nullptr;
  IStarsService* _starsService = nullptr;
  IAnnouncementsService* _announcementsService = nullptr;

  Ref<tresses::KTipPointList> _layout;
  Ref<tresses::KTipPointGroup> _group;
  StrandList _spawnedStrands;
  std::vector<Asset<StrandConfig>> _levelStrands;
  bool _oneToOnePaint = false;
  bool _playing = false;  ///< from the laying out until the row is finished
  int _correctCount = 0;
  int _currentGroupsCount = 0;
  int _currentPointIndex = 0;
  int _currentGroupIndex = 0;
  size_t _cameraIndex = kNoCameraIndex;
  int _totalPointCount = 0;
  Ref<SceneObject> _handTool;
};

/// A place for camera work beyond the turn to each group. The game installs none.
class KTipCameraHandler final : public IKTipCameraHandler {
 public:
  void Construct(IKTipExtensionService& service, KTipExtensionConfig& config, ICameraService& cameraService);

 private:
  IKTipExtensionService* _service = nullptr;
  const KTipExtensionConfig* _config = nullptr;
  ICameraService* _cameraService = nullptr;
};

}  // namespace tresses
