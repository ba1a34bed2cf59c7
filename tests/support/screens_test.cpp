/*
 * Plays through the user interface: it waits until a control can be reached, then taps its centre
 * as a pointer would. Setup goes through Patch, and the result screen is reached by winning the
 * stage through the services.
 */
#include "support/screens_test.hpp"

#include <fmt/format.h>

#include "flow/comparison/comparison_service.hpp"
#include "flow/stars/stars_service.hpp"
#include "platform/ui/ui.hpp"
#include "services/windows/ui_service.hpp"

namespace tresses {

void ScreensTest::SetFeatures(const std::vector<int>& levels) {
  std::vector<std::string> features;
  features.reserve(levels.size());
  for (const int level : levels) {
    // Level 3 gives `showOnLevel` 3 and the name "At 3".
    features.push_back(fmt::format(
        R"({{"showOnLevel": {0}, "featureName": "At {0}",
             "featureIconBackground": "{1}", "featureIconFill": "{1}", "featureIconUnlocked": "{1}"}})",
        level, "pictures/ui/gift.png"));
  }
  Patch("configs/feature_unlock.json",
        fmt::format(R"({{"unlockableFeatures": [{}]}})", fmt::join(features, ",")));
}

void ScreensTest::PlayToResult(int stars) {
  RunToState();
  Resolve<IStarsService>().MissStars(kMaxStars - stars);
  FinishStage();
  // Listens only from here on, so the comparison has to start after FinishStage has returned.
  SecondsUntil(Resolve<IComparisonService>().OnComparisonStarted);
}

void ScreensTest::Tap(std::string_view path) {
  // Waits for a control that is small or covered, but a path without an object throws at once.
  SecondsUntil([&] { return CanTap(path); });
  host->Tap(ScreenBoundsOf(Shown(path)).Center());
}

bool ScreensTest::IsOpen(std::string_view windowId) {
  return Resolve<IUIService>().GetWindow(windowId).IsOpened();
}

bool ScreensTest::CanTap(std::string_view path) {
  const SceneObject& control = Shown(path);
  return ScaleOf(path) > 0.1f && Ui::At(ScreenBoundsOf(control).Center()) == &control;
}

}  // namespace tresses
