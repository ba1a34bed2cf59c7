#pragma once

#include <vector>

#include "platform/core/event.hpp"
#include "platform/core/ref.hpp"
#include "platform/inject/container.hpp"

namespace tresses {

class Collider;
class HairExtensionBezierPathView;
class HairExtensionPathView;
class HairExtensionPivotRotation;
class HairExtensionSpawnPointView;

/// The game: the player picks the style in the picture, and then holds while a tool lays strands along a
/// path.
class IHairExtensionPathService : public Service {
 public:
  /// Around the whole state.
  Event<> OnBegin, OnEnd;
  /// Around the placing. The tool exists when it starts, and the path from the first handler on.
  Event<> OnGameStart, OnGameEnd;
  /// With each strand that leaves enough done to stop, but not all.
  Event<> OnPassThreshold;

  /// Ends the placing, once in a state. The state is won a little later.
  virtual void GamePlayEnd() = 0;
  /// Starts the placing in a second.
  virtual void GameStart() = 0;
  /// Shows or hides the path's guide hand.
  virtual void ToggleFtue(bool status) = 0;
  /// None unless the tool is steered.
  virtual Ref<HairExtensionBezierPathView> BezierPathView() const = 0;
  virtual Ref<HairExtensionPivotRotation> toolPivotRotation() const = 0;
};

/// Lays the stage's path on the head when the placing starts, and takes it away after the state.
class IHairExtensionPathSpawner : public Service {
 public:
  virtual Ref<HairExtensionPathView> PathView() const = 0;
  /// In the order of the path, which is that of their ids.
  virtual const std::vector<Ref<HairExtensionSpawnPointView>>& HairSpawnPoints() const = 0;
};

class IHairExtensionPathHoldMoveService : public Service {
 public:
  /// 0 at the first point and 1 at the last. It goes on growing while the finger is held.
  virtual float CurrentMoveValue() const = 0;
};

class IHairExtensionToolMoveService : public Service {};

/// Gives a strand to each point that the tool passes.
class IHairExtensionStrandSpawner : public Service {
 public:
  /// With the point's id.
  Event<int> OnHairSpawned;

  /// It keeps its value until the next placing starts.
  virtual int spawnedCount() const = 0;
  /// Switches off the strands of the latest placing.
  virtual void DisableHairSpawned() = 0;
};

/// The points of this state's path, by their colliders.
class IHairExtensionSpawnPointService : public Service {
 public:
  /// Of two points with one collider, the first stays.
  virtual void AddPathPoint(Collider& collider, HairExtensionSpawnPointView& point) = 0;
  /// Fails for a collider that was never added.
  virtual HairExtensionSpawnPointView& GetPathPoint(const Collider& collider) const = 0;
  virtual int GetCount() const = 0;
};

class IHairExtensionCameraHandler : public Service {
 public:
  virtual void SetVerticalFollow(bool state) = 0;
  /// Lets go of the stick too.
  virtual void MoveToFinalCamera() = 0;
};

}  // namespace tresses
