/*
 * Holds the haptic settings, the key of the saved on/off choice, and the installer that binds
 * config and service.
 */
#pragma once

#include "platform/host/device.hpp"
#include "platform/inject/installer.hpp"
#include "platform/store/saved_keys.hpp"

namespace tresses {

struct HapticFeedbackConfig : Config {
  // At 0.1, an unforced pulse 0.05 seconds after the last one is dropped.
  float minimumHapticInterval = 0.1f;  ///< seconds of game time
  EHapticType stageFinishedSuccess{}, stageFinishedFailure{}, uiButtonPressed{}, hairStrandApplied{},
      hairPulling{}, hairCut{}, strandBraided{}, starPositive{}, starNegative{};

  REFLECT(HapticFeedbackConfig, minimumHapticInterval, stageFinishedSuccess, stageFinishedFailure,
          uiButtonPressed, hairStrandApplied, hairPulling, hairCut, strandBraided, starPositive, starNegative)
};

struct HapticsPrefsStrings {
  // The toggle button and the service both read and write this key; renaming it would orphan the
  // choice players have already saved.
  static constexpr std::string_view HAPTICS_ENABLED = "HapticsEnabled";
  static inline const SavedKeys::Known known{SavedKeys::Kind::Flag(), {HAPTICS_ENABLED}};
};

struct HapticFeedbackInstaller : Installer {
  Asset<HapticFeedbackConfig> config;

  void InstallBindings(Container& container) override;

  REFLECT(HapticFeedbackInstaller, config)
};

}  // namespace tresses
