#pragma once

#include "platform/audio/mixer.hpp"
#include "support/screens_test.hpp"
#include "support/sound_measures.hpp"

namespace tresses {

/// The game with loudspeakers that the test listens to.
class ListeningTest : public ScreensTest {
 protected:
  ListeningTest() { device.mixer = &_mixer; }
  ~ListeningTest() override { host.reset(); }

  /// Runs the game for that long, and says whether it made any sound.
  bool HeardWithin(float seconds) {
    Recording frame(kSampleRate / 60);
    float peak = 0;
    for (int steps = 0; static_cast<float>(steps) * host->frameSeconds < seconds; ++steps) {
      host->Step();
      _mixer.Pull(frame);
      peak = std::max(peak, Peak(frame));
    }
    return peak > 1e-3f;
  }

 private:
  Mixer _mixer;
};

}  // namespace tresses
