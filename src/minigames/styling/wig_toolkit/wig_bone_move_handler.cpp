/*
 * Waits for the extension game to begin, then brings the wig to the world's origin and hangs its
 * bones below a new parent. The end is listened for only once a game has begun with a wig, and it
 * drops both subscriptions.
 */
#include "minigames/styling/wig_toolkit/wig_bone_move_handler.hpp"

namespace tresses {

void WigBoneMoveHandler::Construct(HairExtensionPathConfig& config, IHairExtensionPathSpawner& pathSpawner,
                                   IHairExtensionPathService& pathService, Container& container) {
  _config = &config;
  _pathSpawner = &pathSpawner;
  _pathService = &pathService;
  _container = &container;
  pathService.OnBegin.Add(this, &WigBoneMoveHandler::Begin);
}

void WigBoneMoveHandler::UnChild() {
  _wigParent = CreateObject("WigParent");
  for (const Ref<SceneObject>& bone : _wigSpawned->hairStrandList->bones) bone->SetParent(_wigParent.Get());
}

void WigBoneMoveHandler::End() {
  _pathService->OnBegin.Remove(this, &WigBoneMoveHandler::Begin);
  _pathService->OnEnd.Remove(this, &WigBoneMoveHandler::End);
}

void WigBoneMoveHandler::Begin() {
  if (!_wigSpawned) return;
  _pathService->OnEnd.Add(this, &WigBoneMoveHandler::End);
  // Must come before UnChild, after which the bones no longer follow the wig.
  _wigSpawned->Owner().SetPosition(kZero);
  UnChild();
}

}  // namespace tresses
