/*
 * Declares a sound service that takes requests by config id or by clip, with separate sources for
 * one-shot and continuous playback and a queue for delayed sounds. Construct has to run first,
 * because the config pointer starts out null.
 */
#pragma once

#include "core/frame_tick/player_loop.hpp"
#include "flow/gold/gold_service.hpp"
#include "flow/stages/i_stages_service.hpp"
#include "platform/audio/audio_source.hpp"
#include "services/audio/audio_installer.hpp"
#include "services/audio/i_sfx_service.hpp"

namespace tresses {

class SfxService final : public ISfxService {
 public:
  void Construct(const SfxConfig& config, IStagesService&, IPlayerLoop& playerLoop,
                 IGoldService& goldService);

  bool IsSfxEnabled() const override { return _isSfxEnabled; }
  void PlaySfx(std::string_view id, float delay = 0, float pitch = 1) override;
  void PlaySfx(const Asset<AudioClip>& clip, float delay = 0, float pitch = 1) override;
  void PlayContinuousSfx(std::string_view id) override;
  void StopContinuousSfx(std::string_view id) override;
  void PlayLevelFinished(bool success, float delay) override;
  void ToggleSfxEnabled() override;
  void PlayUiTapPositive() override;
  void PlayUiTapNegative() override;
  void PlayUiTapPurchase() override;
  void PlayCustomerRequestMatched() override;

 private:
  struct DelayedSound {
    // The clip is kept rather than its id, so a waiting entry needs no second lookup.
    Asset<AudioClip> clip;
    float remainingTime;
  };

  // The result is a reference, so an unknown id cannot come back as null.
  const SfxClipConfig& Find(std::string_view id) const;
  void StepQueue();
  void SetMuted(bool muted);

  const SfxConfig* _config = nullptr;
  Ref<AudioSource> _oneShotSource, _continuousSource;
  bool _isSfxEnabled = true;
  // A single pointer, so one continuous sound at most is remembered at a time.
  const SfxClipConfig* _continuous = nullptr;
  std::vector<DelayedSound> _queue;
};

}  // namespace tresses
