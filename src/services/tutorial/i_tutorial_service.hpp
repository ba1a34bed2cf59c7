#pragma once

#include "platform/inject/container.hpp"

namespace tresses {

class TutorialPopUp;
class TutorialWindow;

/// Shows a stage's tutorial steps, one after the other, whenever that stage starts.
class ITutorialService : public Service {
 public:
  virtual void RegisterPopUp(TutorialPopUp& popUp) = 0;
  virtual void RegisterWindow(TutorialWindow& window) = 0;
  /// Finishes the current step, if there is one, and goes on to the stage's next.
  virtual void EndTutorial() = 0;
};

}  // namespace tresses
