/*
 * Checks the tutorial data for the order that the tutorial service relies on: it starts at a
 * stage's first entry and then looks only at the entry right after the current one.
 */
#include "services/tutorial/tutorial_config.hpp"

#include <set>

namespace tresses {

REGISTER_TYPE(TutorialStateConfig);
REGISTER_TYPE(TutorialConfig);

void TutorialStateConfig::Check(const Checker& check) const {
  check.That(showWindow || showPopUp, "", "a step that shows nothing could never be finished");
  check.That(!showWindow || windowImage, "windowImage", "the window needs a picture");
}

void TutorialConfig::Check(const Checker& check) const {
  std::set<int> stageIds;
  const TutorialStateConfig* previous = nullptr;
  for (const Asset<TutorialStateConfig>& step : states) {
    // `insert` succeeds for the first step of a stage, so `previous` is not read while it is null.
    // Stages 1, 1, 2 pass; in 1, 2, 1 the last fails, since 1 is already known and the step before
    // it belongs to 2.
    const bool inOrder = stageIds.insert(step->stageId).second ||
                         (previous->stageId == step->stageId && previous->startDelay <= step->startDelay);
    check.That(inOrder, "states", "the steps of one stage must stand together, the earliest first");
    previous = step.Get();
  }
}

}  // namespace tresses
