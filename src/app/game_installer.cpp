#include "app/frame_tick/player_loop.hpp"
#include "app/launch/remote_config.hpp"
#include "flow/fade/fade_in_service.hpp"
#include "flow/player_control/player_control_service.hpp"
#include "services/lighting/lighting_setting.hpp"
#include "services/translation/translation_service.hpp"
#include "services/windows/ui_service.hpp"

namespace tresses {

/// All features of the game. Services are built, and so react to events, in the order of the list at the end;
/// only a service that another one's `Construct` asks for comes earlier.
struct GameInstaller : Installer {
  NarvoRemoteConfigInstaller remoteConfig;
  PlayerLoopInstaller playerLoop;
  PlayerControlInstaller playerControl;
  UIInstaller ui;
  TranslationInstaller translation;
  FadeInInstaller fadeIn;
  LightingSettingInstaller lighting;

  void InstallBindings(Container& container) override;

  // clang-format off
  REFLECT(GameInstaller,
          remoteConfig,
          playerLoop,
          playerControl,
          ui,
          translation,
          fadeIn,
          lighting)
  // clang-format on
};

REGISTER_TYPE(GameInstaller);

void GameInstaller::InstallBindings(Container& container) {
  ForEachField<GameInstaller>([&](auto feature) { (this->*feature.pointer).InstallBindings(container); });
}

}  // namespace tresses
