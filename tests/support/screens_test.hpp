#pragma once

#include "platform/ui/label.hpp"
#include "support/visit_test.hpp"

namespace tresses {

/// A visit as the player sees it. Paths count from the canvas, so they begin with a window's name.
class ScreensTest : public VisitTest {
 protected:
  static constexpr std::string_view kStart = "MainMenu/Start/Button";
  static constexpr std::string_view kContinue = "Comparison/Choices/Continue/Button";
  static constexpr std::string_view kTryAgain = "Comparison/Choices/TryAgain";
  static constexpr std::string_view kClaim = "FeatureUnlock/Claim/Button";

  /// For the next launch: the features, named "At N", that unlock after these stages.
  void SetFeatures(const std::vector<int>& levels);

  /// Wins a started stage with that rating, and runs until the result screen has opened.
  void PlayToResult(int stars);
  /// Waits until the pointer can reach the control, and taps it.
  void Tap(std::string_view path);

  static SceneObject& Shown(std::string_view path) { return At(fmt::format("Canvas/{}", path)); }
  static const std::string& TextOf(std::string_view path) { return Shown(path).Require<Label>().text; }
  static float ScaleOf(std::string_view path) { return Shown(path).LocalScale().x; }
  static bool IsOpen(std::string_view windowId);
  /// Whether the control has grown to a size worth aiming at, and nothing covers it.
  static bool CanTap(std::string_view path);
};

}  // namespace tresses
