/*
 * Attaches strands to the spawn points that the tool's sphere cast hits. The base class casts on
 * each update tick between the start and end of the game, while the derived classes decide when a
 * cast may spawn and where its ray runs. A hit collider is looked up as a point, a strand is
 * placed there, and an event reports the point's id. The spawner doesn't mark the point as
 * finished itself, so it depends on that happening elsewhere.
 */
#include "minigames/path/extension/placing/strand_spawners.hpp"

#include "minigames/path/extension/paths/spawn_points.hpp"
#include "minigames/path/extension/steering/pivot_views.hpp"
#include "platform/editing/debug_draw.hpp"
#include "platform/physics/physics.hpp"
#include "services/audio/audio_installer.hpp"

namespace tresses {

namespace {

const auto kAttachedSound = RequiredId<SfxClipConfig>("HairPathAttached");

constexpr float kCastReach = 1;  // metres
// A quarter turn about y between the attach point's pose and the strand's.
constexpr Vec3 kStrandTurn{0, 90, 0};

}  // namespace

void HairExtensionStrandSpawnerBase::Construct(
    IToolsService& toolsService, IPlayerLoop& playerLoop, HairExtensionPathConfig& config,
    IHairExtensionPathService& pathService, IPlayerControlService& playerControlService,
    IStrandsService& strandsService, IHairExtensionSpawnPointService& spawnPointService,
    IHapticFeedbackService& hapticFeedbackService, ISfxService& sfxService) {
  // Takes the strand settings out of the path config once, so the config must have them set by the
  // time of this call.
  _config = config.strandSpawnConfig.Get();
  _toolsService = &toolsService;
  _playerLoop = &playerLoop;
  _playerControlService = &playerControlService;
  _strandsService = &strandsService;
  _spawnPointService = &spawnPointService;
  _hapticFeedbackService = &hapticFeedbackService;
  _sfxService = &sfxService;
  pathService.OnGameStart.Add(this, &HairExtensionStrandSpawnerBase::GameStart);
  pathService.OnGameEnd.Add(this, &HairExtensionStrandSpawnerBase::End);
}

void HairExtensionStrandSpawnerBase::GameStart() {
  // Cleared at the start and not at the end, so the count and DisableHairSpawned still cover the
  // last game's strands after it is over.
  _hairStrands.clear();
  _playerLoop->OnUpdateTick.Add(this, &HairExtensionStrandSpawnerBase::Cast);
  Listen();
}

void HairExtensionStrandSpawnerBase::End() {
  // Stops the casts even if a press is still going on.
  _playerLoop->OnUpdateTick.RemoveAll(this);
  StopListening();
}

Ray HairExtensionStrandSpawnerBase::SpawnRay() const {
  return RayFrom(_toolsService->CurrentTool()->Owner(), _config->rayCastOffset);
}

void HairExtensionStrandSpawnerBase::ShowRay() const {
  const Ray ray = SpawnRay();
  DebugDraw::Ray(ray.origin, ray.direction);
}

void HairExtensionStrandSpawnerBase::Cast() {
  // There may be no tool in hand on some ticks, and SpawnRay needs one.
  if (!_toolsService->CurrentTool()) return;
  // Drawn before the test of _canSpawn, so the ray can be seen while spawning is held back.
  ShowRay();
  if (!_canSpawn) return;
  const auto hit =
      Physics::SphereCast(SpawnRay(), _config->sphereCastRadius, kCastReach, _config->spawnLayerMask);
  if (!hit) return;
  // The lookup fails for a collider that is no registered point, so the layer mask must let
  // through only the points' colliders.
  const HairExtensionSpawnPointView& point = _spawnPointService->GetPathPoint(*hit->collider);
  // The cast hits the same point for many frames while the tool passes. This test is what keeps it
  // from getting a strand in each of them.
  if (point.isFinished) return;
  AttachStrand(point, hit->normal);
  // Raised after the strand is attached, so listeners that read spawnedCount already find it
  // counted.
  OnHairSpawned.Raise(point.id);
}

void HairExtensionStrandSpawnerBase::AttachStrand(const HairExtensionSpawnPointView& point, Vec3 hitNormal) {
  _sfxService->PlaySfx(kAttachedSound);
  // The point's hairStrandIndex picks the strand, so the config needs an entry for each index used
  // on the path.
  StrandView& strand = _strandsService->SpawnStrand(*_config->currentStrandConfig.at(point.hairStrandIndex),
                                                    /*matchBaseMaterial=*/true, /*matchBaseColor=*/false,
                                                    /*handledByService=*/true);
  _hairStrands.emplace_back(strand);
  // Moves the strand along the surface normal: an offset of 0.01 puts it 1 cm off the attach
  // point, on the side the cast came from.
  strand.Owner().SetPosition(point.strandAttachPoint->Position() + hitNormal * _config->strandOffset);
  // The turn stands on the right of the product, so it is about the attach point's own y axis and
  // not the world's.
  strand.Owner().SetRotation(point.strandAttachPoint->Rotation() * FromEuler(kStrandTurn));
  strand.useCollisions = point.enableCollisionsForSpawnedStrand;
  _hapticFeedbackService->TriggerHairAttached();
  if (const auto animation = _toolsService->CurrentToolAnimation()) animation->StartAnim();
}

void HairExtensionStrandSpawnerBase::DisableHairSpawned() {
  for (const auto& strand : _hairStrands) {
    // A strand may have been destroyed since it was spawned, which leaves its reference empty.
    if (strand) strand->Owner().SetActive(false);
  }
}

void HairExtensionStrandSpawnerHold::Listen() {
  // A press that is already down when the placing starts doesn't count; the finger has to be
  // lifted and put down again.
  _canSpawn = false;
  _playerControlService->DragModule().OnDragEnded.Add(this, [this] { _canSpawn = false; });
  _playerControlService->DragModule().OnDragStarted.Add(this, [this] { _canSpawn = true; });
}

void HairExtensionStrandSpawnerHold::StopListening() {
  _playerControlService->DragModule().OnDragEnded.RemoveAll(this);
  _playerControlService->DragModule().OnDragStarted.RemoveAll(this);
}

Ray HairExtensionStrandSpawnerHold::RayFrom(const SceneObject& tool, Vec3 rayCastOffset) const {
  // Only the offset's z is used, as a distance to the tool's left: with 0.1 the ray starts 10 cm
  // to the left and goes on in that direction.
  return {tool.Position() - tool.Right() * rayCastOffset.z, -tool.Right()};
}

void HairExtensionStrandSpawner::Listen() {
  // The event belongs to the handler class and not to one instance, so no particular pivot needs
  // to be known here.
  PathToolPositionHandler::OnToolStateChanged.Add(this, [this](bool placed) { _canSpawn = placed; });
}

void HairExtensionStrandSpawner::StopListening() {
  PathToolPositionHandler::OnToolStateChanged.RemoveAll(this);
}

Ray HairExtensionStrandSpawner::RayFrom(const SceneObject& tool, Vec3 rayCastOffset) const {
  // The offset is turned by the pivot and not by the tool, so the tool's own local rotation
  // doesn't shift the ray's start.
  const SceneObject* pivot = tool.Parent();
  if (!pivot) Fail("{} hangs on no pivot", tool.name);
  return {tool.Position() + pivot->TransformDirection(rayCastOffset), tool.Forward()};
}

}  // namespace tresses
