#pragma once

#include "flow/stages/i_stages_service.hpp"
#include "platform/render/particles/particle_system.hpp"

namespace tresses {

/// Holds a celebration, and whether it is wanted. It neither listens to the stages nor plays by itself.
class StageFinishedParticleSystem final : public Component {
 public:
  /// The pause between two bursts, in seconds.
  static constexpr float _delayMin = 3, _delayMax = 5;

  void Construct(IStagesService& stagesService);

  void FireParticles(int stageId, bool success);
  void StopParticles(int stageId, const StageConfig& stage);

  REFLECT(StageFinishedParticleSystem)

 private:
  IStagesService* _stagesService = nullptr;
  Ref<ParticleSystem> _particleSystem;
  bool _isFiring = false;
  float _timer = 0;
};

}  // namespace tresses
