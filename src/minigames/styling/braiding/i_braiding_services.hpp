#pragma once

#include "minigames/styling/braiding/path_view.hpp"

namespace tresses {

/// The braiding game: a held finger draws the tool along one braid after another. It never costs a star.
class IHairBraidingService : public Service {
 public:
  /// The path is there by now.
  Event<> OnBegin;
  Event<> OnEnd;

  /// None outside the game.
  virtual Ref<HairBraidingPathView> PathView() const = 0;
};

/// Takes the tool through the path's segments. The first two events carry the segment's index.
class IHairBraidingToolMoveService : public Service {
 public:
  Event<int> OnSegmentStart;
  Event<int> OnSegmentEnd;
  Event<> OnAllSegmentEnd;
  /// In each frame in which the tool advances.
  Event<> OnToolMove;
};

// These only listen.
class IHairBraidingPaintService : public Service {};
class IHairBraidingCameraFollow : public Service {};
class IHairBraidingDissolveService : public Service {};

}  // namespace tresses
