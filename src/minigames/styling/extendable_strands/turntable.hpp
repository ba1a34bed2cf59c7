#pragma once

#include "platform/scene/component.hpp"

namespace tresses {

class IPlayerControlService;

REFLECTED_ENUM(EWigMasterSides, Back, Right, Front, Left)

/// Turns a wig stand to show its sides.
class WigMasterCameraHandler final : public Component {
 public:
  void Construct(IPlayerControlService& playerControl) { _playerControl = &playerControl; }

  /// At once.
  void Reset(EWigMasterSides side);
  /// A quarter turn in a second, whatever the angle.
  void RotateBy(int angle);
  /// Three quarters of a turn in three seconds.
  void RotateAround();

  REFLECT(WigMasterCameraHandler, RotateAround)

 private:
  IPlayerControlService* _playerControl = nullptr;
};

}  // namespace tresses
