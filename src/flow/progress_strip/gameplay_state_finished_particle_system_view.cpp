/*
 * Listens for finished states and plays its particle system on each win; a failed state leaves it
 * untouched. The effect is the same for every state, so the handler ignores which one ended.
 */
#include "flow/gameplay_states/i_gameplay_states_service.hpp"
#include "platform/render/particles/particle_system.hpp"

namespace tresses {

/// Plays an effect whenever a gameplay state is won.
class GameplayStateFinishedParticleSystemView final : public Component {
 public:
  Ref<ParticleSystem> _particleSystem;

  void Construct(IGameplayStatesService& gameplayStatesService) {
    gameplayStatesService.OnStateFinished.Add(this, &GameplayStateFinishedParticleSystemView::FireParticles);
  }

  REFLECT(GameplayStateFinishedParticleSystemView, _particleSystem)

 private:
  void FireParticles(EGameplayState /*state*/, bool success) {
    if (success) _particleSystem->Play();
  }
};

REGISTER_TYPE(GameplayStateFinishedParticleSystemView);

}  // namespace tresses
