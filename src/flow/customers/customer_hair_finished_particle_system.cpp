/*
 * Plays a particle effect a short while after a customer's end reaction, if that reaction calls
 * for it.
 */
#include "core/timer/timer.hpp"
#include "flow/customers/i_customers_service.hpp"
#include "platform/render/particles/particle_system.hpp"

namespace tresses {

/// The hearts of a customer who is happy with her hair.
class CustomerHairFinishedParticleSystem final : public Component {
 public:
  void Construct(ICustomersService& customersService) {
    customersService.OnCustomerEndReaction.Add(this,
                                               &CustomerHairFinishedParticleSystem::PlayHeartsParticles);
  }

  void PlayHeartsParticles(bool shouldPlay) {
    if (!shouldPlay) return;
    // The delayed call holds the effect itself rather than this component, and tests it when the
    // time is up, because it may be gone by then.
    Timer::Delay(kDelay, [effect = _particleSystem] {
      if (effect) effect->Play();
    });
  }

 private:
  static constexpr float kDelay = 1;  ///< seconds

  Ref<ParticleSystem> _particleSystem;

  REFLECT(CustomerHairFinishedParticleSystem, _particleSystem)
};

REGISTER_TYPE(CustomerHairFinishedParticleSystem);

}  // namespace tresses
