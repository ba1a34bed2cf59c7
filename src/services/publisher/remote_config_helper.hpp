#pragma once

#include "platform/scene/component.hpp"

namespace tresses {

/// Reads the publisher's remote values. The first one that is created outlives every scene, and any later one
/// removes itself.
class RemoteConfigHelper final : public Component {
 public:
  /// Always with true.
  static inline Event<bool> OnRemoteReady;
  static inline Ref<RemoteConfigHelper> Instance;

  float RemoteTimeOut = 5;  ///< seconds

  /// Whether a fetch has ended, however it went, since the reader was created.
  static bool IsRemoteReady() { return Instance && Instance->_isRemoteReady; }

  /// These give `fallback` for a value that is missing, empty or of another kind. Numbers read the same in
  /// every locale.
  static int GetInt(std::string_view key, int fallback);
  static float GetFloat(std::string_view key, float fallback);
  /// "true" or "false" in any letter case, or "1" or "0".
  static bool GetBool(std::string_view key, bool fallback);
  static std::string GetString(std::string_view key, std::string_view fallback);

  /// Looks once a second, and reports readiness when the fetch is complete or the seconds have run out.
  Routine WaitForRemote(float remainingTime);

  REFLECT(RemoteConfigHelper, RemoteTimeOut)

 private:
  void OnCreated() override;
  void ReportReady();

  bool _isRemoteReady = false;
};

}  // namespace tresses
