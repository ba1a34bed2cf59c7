#pragma once

#include "minigames/path/cutting/cutting_path.hpp"

namespace tresses {

/// The cutting game: the player steers scissors along a line, until they have touched enough of it.
class IHairCuttingService : public Service {
 public:
  /// Once the path is there, and before it goes.
  Event<> OnBegin, OnEnd;
  /// The share of the line that is done, on each collider that counts.
  Event<float> HairPercent;
  /// The surface before, or none, and the current one.
  Event<Ref<HairCuttingPath>, Ref<HairCuttingPath>> OnPathAssigned;

  /// None outside the game.
  virtual Ref<HairCuttingPathView> PathView() const = 0;
  virtual Ref<HairCuttingCameraOffset> CameraOffset() const = 0;
  /// Fails outside the game.
  virtual HairCuttingPath& CurrentPath() const = 0;
  /// Moves on to the next surface, unannounced. Coming to the last one wins.
  virtual void NextPath() = 0;
};

/// Turns the view as the stick is pushed sideways.
class IHairCuttingCameraService : public Service {};

/// Holds the scissors, and moves and flips them by the stick.
class IHairCuttingToolMoveService : public Service {};

/// Knows which colliders count.
class IHairCuttingColliderService : public Service {
 public:
  /// None, and a collider that is known already, are ignored.
  virtual void AddCollider(Ref<Collider> collider, Ref<HairCuttingColliderView> view) = 0;
  virtual void RemoveCollider(Ref<Collider> collider) = 0;
  virtual void ClearList() = 0;
  /// None for a collider that does not count.
  virtual Ref<HairCuttingColliderView> GetColliderView(Ref<Collider> collider) const = 0;
  virtual int MaxCount() const = 0;
};

/// Counts the colliders that the scissors touch, each once.
class IHairCuttingCollisionService : public Service {
 public:
  /// How many so far.
  Event<int> OnTriggered;
};

}  // namespace tresses
