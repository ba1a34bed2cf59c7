#include "services/audio/i_music_service.hpp"
#include "services/audio/i_sfx_service.hpp"
#include "services/windows/sprite_toggle.hpp"

namespace tresses {

class MusicEnabledToggle final : public SpriteToggle {
 public:
  void Construct(IMusicService& music) {
    const auto refresh = [this, service = &music] { ShowState(service->IsMusicEnabled()); };
    OnClick().Add(this, [service = &music] { service->ToggleMusicEnabled(); });
    music.OnMusicEnabledChanged.Add(this, refresh);
    refresh();
  }

  REFLECT_DERIVED(MusicEnabledToggle, SpriteToggle)
};
REGISTER_TYPE(MusicEnabledToggle);

class SfxEnabledToggle final : public SpriteToggle {
 public:
  void Construct(ISfxService& sfx) {
    const auto refresh = [this, service = &sfx] { ShowState(service->IsSfxEnabled()); };
    OnClick().Add(this, [service = &sfx] { service->ToggleSfxEnabled(); });
    sfx.OnSfxEnabledChanged.Add(this, refresh);
    refresh();
  }

  REFLECT_DERIVED(SfxEnabledToggle, SpriteToggle)
};
REGISTER_TYPE(SfxEnabledToggle);

/// Gives the button of its object the tap sound of the first flag that is set. Every button of the kit has
/// one, so it puts up with a scene without the service, and with a face whose `Button` was taken off.
class SfxButton final : public Component {
 public:
  bool isPositive = true;
  bool isNegative = false;
  bool isPurchase = false;

  void Construct(ISfxService* sfxService) { _sfxService = sfxService; }

  REFLECT(SfxButton, isPositive, isNegative, isPurchase)

 private:
  void OnCreated() override {
    if (auto* button = Owner().Get<Button>()) button->OnClick.Add(this, &SfxButton::Play);
  }

  void Play() const {
    if (!_sfxService) return;
    if (isPositive) return _sfxService->PlayUiTapPositive();
    if (isNegative) return _sfxService->PlayUiTapNegative();
    if (isPurchase) _sfxService->PlayUiTapPurchase();
  }

  ISfxService* _sfxService = nullptr;
};
REGISTER_TYPE(SfxButton);

}  // namespace tresses
