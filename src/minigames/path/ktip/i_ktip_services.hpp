#pragma once

#include "hair/strands/i_strands_service.hpp"
#include "minigames/path/ktip/layout/ktip_points.hpp"

namespace tresses {

/// The K-tip game: a row of points is filled with coloured strands, group by group, to match a picture.
class IKTipExtensionService : public Service {
 public:
  /// The accuracy in percent: at the start, after each correct strand and after each undo.
  static inline Event<int> OnCorrectSpawn;

  /// The layout and the tool are there.
  Event<> OnBegin;
  /// The state is over, whether the row was finished or not.
  Event<> OnEnd;
  /// The row is finished.
  Event<> OnGameEnd;
  Event<const tresses::KTipPointGroup&> OnGroupChanged;
  /// The last strand was taken back.
  Event<> OnUndo;

  virtual Ref<tresses::KTipPointGroup> KTipPointGroup() const = 0;
  virtual Ref<tresses::KTipPointList> KTipPointList() const = 0;
  /// In the order of the points.
  virtual StrandList& SpawnedStrands() = 0;
  /// The stage's colours; none for an id that names no colour.
  virtual const std::vector<Asset<StrandConfig>>& LevelStrands() const = 0;

  virtual int CorrectCount() const = 0;
  virtual void SetCorrectCount(int count) = 0;
  /// The next point to fill. Setting it moves the tool there.
  virtual int CurrentPointIndex() const = 0;
  virtual void SetCurrentPointIndex(int index) = 0;
  /// How many points the groups have, up to and with the current one.
  virtual int CurrentGroupsCount() const = 0;
  virtual void SetCurrentGroupsCount(int count) = 0;
  virtual bool oneToOnePaint() const = 0;

  /// Makes the group at `CurrentGroupIndex` the current one, and turns the camera to it. With `increment`
  /// its points are counted in.
  virtual void AssignGroupChanged(bool increment) = 0;
  /// Rates the work; a little later the hair is painted and the state is won.
  virtual void GameEnd() = 0;
  /// Takes the last strand back, unless the row is finished.
  virtual void Undo() = 0;

  virtual int CurrentGroupIndex() const = 0;
  virtual void SetCurrentGroupIndex(int index) = 0;
};

/// Attaches a strand of the selected colour at each stroke of the tool, for as long as the player holds.
class IKtipSpawnService : public Service {
 public:
  /// In every frame of a hold that has a colour.
  Event<> OnHairSpawning;
  Event<> OnHairSpawnStop;
  Event<> OnWrongHairSpawn;

  /// These begin and end a hold, as the selected colour's button does.
  virtual void OnHairSpawnEnter() = 0;
  virtual void OnHairSpawnExit() = 0;
};

class IKTipCameraHandler : public Service {};

}  // namespace tresses
