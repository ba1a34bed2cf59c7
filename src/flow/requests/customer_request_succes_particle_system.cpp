/*
 * Plays a particle effect one second after the requests service reports a success.
 */
#include "core/timer/timer.hpp"
#include "flow/requests/i_customer_requests_service.hpp"
#include "platform/render/particles/particle_system.hpp"

namespace tresses {

/// Celebrates a choice that meets the request.
class CustomerRequestSuccesParticleSystem final : public Component {
 public:
  void Construct(ICustomerRequestsService& customerRequestsService) {
    Log::Info("Customer fx subscribed");
    customerRequestsService.OnSuccess.Add(this, &CustomerRequestSuccesParticleSystem::PlayFx);
  }

 private:
  static constexpr float kDelay = 1;  ///< seconds

  void PlayFx() {
    // Each success starts a timer of its own, so two successes within a second lead to two `Play`
    // calls. The log line below is written when the success arrives, not when the particles play.
    Timer::Delay(kDelay, *this, [this] { _particleSystem->Play(); });
    Log::Info("PlayFxxx");
  }

  Ref<ParticleSystem> _particleSystem;

  REFLECT(CustomerRequestSuccesParticleSystem, _particleSystem)
};

REGISTER_TYPE(CustomerRequestSuccesParticleSystem);

}  // namespace tresses
