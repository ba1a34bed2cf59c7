/*
 * Puts the camera into its idle state at the start of each interlude and jumps there instead of
 * travelling. The state has to be changed first, because TeleportToState takes no target of its
 * own.
 */
#include "flow/camera/i_camera_service.hpp"
#include "idle/camera/idle_camera_installer.hpp"
#include "idle/interlude/i_idle_service.hpp"
#include "platform/content/id.hpp"

namespace tresses {
namespace {

const auto kIdleCamera = RequiredId<CameraStateConfig>("Idle");

class IdleCameraService final : public IIdleCameraService {
 public:
  void Construct(ICameraService& cameraService, IIdleService& idleService) {
    idleService.OnIdleStarted.Add(this, [&] {
      cameraService.ChangeCameraState(kIdleCamera, false);
      cameraService.TeleportToState();
    });
  }
};

}  // namespace

REGISTER_TYPE(IdleCameraConfig);

void IdleCameraInstaller::InstallBindings(Container& container) {
  container.BindInstance(*config);
  // The interface offers nothing to call, so the service must be created unasked to hear the
  // interlude start.
  container.Bind<IIdleCameraService, IdleCameraService>(ECreation::NonLazy);
}

}  // namespace tresses
