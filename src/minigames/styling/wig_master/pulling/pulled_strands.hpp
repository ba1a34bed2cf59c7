#pragma once

#include "flow/player_control/player_control_service.hpp"
#include "minigames/styling/wig_master/pulling/pull_config.hpp"

namespace tresses {

/// What a group of tubes and a single ribbon share: a roller that sits on the node where the strands end.
class PulledStrands : public Component {
 public:
  /// The roller.
  Ref<SceneObject> pullNode;
  Asset<WigMasterPathPointsConfig> _wigMasterPathPointsConfig;
  /// The parent of the nodes.
  Ref<SceneObject> spawnPointsHolder;

  /// Whether the finger that is down has taken hold of the roller.
  bool readyForDrag = false;

  REFLECT(PulledStrands, pullNode, _wigMasterPathPointsConfig, spawnPointsHolder)

 protected:
  const WigMasterPathPointsConfig& Tuning() const { return *_wigMasterPathPointsConfig; }

  void ListenToDrags();
  void IgnoreDrags();
  void AddNode(const PathPoint& point);
  /// Puts the roller on the node that far along, counted from 1. False when there are no nodes.
  bool MoveRollerTo(float point);
  /// One frame's step of `currWidth`.
  void ApproachWidth(float target);

  IPlayerControlService* playerControlService = nullptr;
  /// From root to tip.
  std::vector<Ref<SceneObject>> list_nodes;
  int totalPoints = 0;
  float currPoint = 0;
  /// The length that the last pull gives way to.
  float lastPercentDrawn = 0;
  float currWidth = 0;
  /// A move above this shortens, and one below it lengthens.
  Vec3 prevPos = kZero;

 private:
  virtual void OnDragStarted(Vec3 vector) = 0;
  virtual void OnDrag(Vec3 delta) = 0;
  virtual void OnDragEnd() = 0;
};

}  // namespace tresses
