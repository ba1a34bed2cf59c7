#pragma once

#include "core/frame_tick/player_loop.hpp"

namespace tresses {

struct FadeInConfig : Config {
  /// The least time for which the curtain stays, in seconds of game time.
  float minFadeTime = 3;

  REFLECT(FadeInConfig, minFadeTime)
};

/// The curtain that covers the changes between the styling chair and the idle salon.
class IFadeInService : public Service {
 public:
  Event<> FadeIn;
  Event<> FadeOut;

  /// Shows the curtain at once, restarts its least time and forgets an earlier `TriggerFadeOut`.
  virtual void TriggerFadeIn() = 0;
  /// Removes the curtain as soon as its least time has passed.
  virtual void TriggerFadeOut() = 0;
};

class FadeInService final : public IFadeInService {
 public:
  void Construct(FadeInConfig& fadeInConfig, IPlayerLoop& playerLoop);

  void TriggerFadeIn() override;
  void TriggerFadeOut() override;
  void Reset();

 private:
  void MyUpdate();
  void StartFadeout();

  const FadeInConfig* _fadeInConfig = nullptr;
  bool _fadeInTrigger = false;  ///< the curtain is shown
  float _currTimerCount = 0;    ///< seconds since then
  bool _timerDone = false;
  bool _fadeOutTrigger = false;  ///< its removal has been asked for
};

struct FadeInInstaller : Installer {
  Asset<FadeInConfig> _config;

  void InstallBindings(Container& container) override {
    container.BindInstance(*_config);
    container.Bind<IFadeInService, FadeInService>(ECreation::NonLazy);
  }

  REFLECT(FadeInInstaller, _config)
};

}  // namespace tresses
