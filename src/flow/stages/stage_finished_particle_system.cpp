/*
 * Keeps the flag that says whether a celebration is wanted: a success sets it, a failure or
 * `StopParticles` clears it.
 */
#include "flow/stages/stage_finished_particle_system.hpp"

namespace tresses {

REGISTER_TYPE(StageFinishedParticleSystem);

void StageFinishedParticleSystem::Construct(IStagesService& stagesService) {
  _stagesService = &stagesService;
  _particleSystem = Owner().Get<ParticleSystem>();
}

void StageFinishedParticleSystem::FireParticles(int /*stageId*/, bool success) {
  // The count starts again from zero on either result.
  _timer = 0;
  _isFiring = success;
}

void StageFinishedParticleSystem::StopParticles(int /*stageId*/, const StageConfig& /*stage*/) {
  _isFiring = false;
}

}  // namespace tresses
