#pragma once

#include "core/frame_tick/player_loop.hpp"
#include "hair/tying/hair_tying_views.hpp"
#include "hair/tying/i_hair_tying_service.hpp"

namespace tresses {

class ICameraService;
class IGameplayStatesService;
class IHairService;
class ISfxService;

class HairTyingService final : public IHairTyingService {
 public:
  void Construct(HairTyingConfig& config, IHairService& hairService,
                 IGameplayStatesService& gameplayStatesService, ISfxService& sfxService,
                 IPlayerLoop& playerLoop, ICameraService& cameraService);

  EHairType HairState() const override { return _hairState; }

 private:
  void SetUpHair();
  void CheckState(EGameplayState state);
  void Tie();
  void Untie();
  void BeginSwitch(EHairType type, float progress);
  /// The sound, camera and particles of a visible switch to `style`.
  void PresentSwitch(const HairBaseConfig& style);
  void StepReveal();
  void ShowProgress();

  const HairTyingConfig* _config = nullptr;
  ISfxService* _sfxService = nullptr;
  IHairService* _hairService = nullptr;
  ICameraService* _cameraService = nullptr;
  Ref<ParticleSystem> _switchParticles;
  Ref<HairTyingBunView> _bun;
  Ref<HairTyingHands> _hands;
  float _delayTimer = 0;          ///< seconds until the hair moves
  float _tyingTimerPrevious = 0;  ///< the progress that was last shown
  float _tyingTimer = 0;          ///< the progress, from 0 to 1
  bool _bunShown = false;
  bool _hidePending = false;
  EHairType _hairState = EHairType::None;
};

}  // namespace tresses
