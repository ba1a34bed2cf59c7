/*
 * Turns game events into spoken lines. The customers service reports that a customer has reached
 * the start or ended a reaction, and the matching line is taken from the current customer's
 * config; announcements come from this service's own config instead. Both ways end in `Say`, which
 * plays the clip through the sound effects service.
 */
#include "flow/customers/i_customers_service.hpp"
#include "platform/core/random.hpp"
#include "services/audio/i_sfx_service.hpp"
#include "services/voice_over/i_voice_over_service.hpp"
#include "services/voice_over/voice_over_installer.hpp"

namespace tresses {

class VoiceOverService final : public IVoiceOverService {
 public:
  void Construct(const VoiceOverConfig& config, ISfxService& sfxService,
                 ICustomersService& customersService) {
    _sfxService = &sfxService;
    _config = &config;
    _customersService = &customersService;
    customersService.OnCustomerReachedStart.Add(this, [this] { Say(Customer().voiceOverConfig); });
    customersService.OnCustomerEndReaction.Add(this, [this](bool positive) {
      Say(positive ? Customer().endLevelPositiveVoiceOverConfig : Customer().endLevelNegativeVoiceOverConfig);
    });
  }

  void PlayAnnouncement() override {
    // An empty list means silence, and leaves `Pick` nothing to choose from, so it is tested
    // first.
    if (!_config->ClipsAnnouncement.empty()) Say(Random::Pick(_config->ClipsAnnouncement));
  }

 private:
  // Looked up at each event, so the line belongs to the customer of that moment. There must be
  // one, as the pointer is dereferenced unchecked.
  const CustomerConfig& Customer() const { return *_customersService->CurrentCustomerConfig(); }

  void Say(const Asset<VoiceOverClipConfig>& line) const {
    // A customer may lack a line, which is then skipped.
    if (line) _sfxService->PlaySfx(line->clip);
  }

  ISfxService* _sfxService = nullptr;
  const VoiceOverConfig* _config = nullptr;
  ICustomersService* _customersService = nullptr;
};

REGISTER_TYPE(VoiceOverClipConfig);
REGISTER_TYPE(VoiceOverConfig);

void VoiceOverInstaller::InstallBindings(Container& container) {
  container.BindInstance(*config);
  container.Bind<IVoiceOverService, VoiceOverService>(ECreation::NonLazy);
}

}  // namespace tresses
