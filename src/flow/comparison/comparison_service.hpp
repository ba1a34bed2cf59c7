#pragma once

#include "platform/core/event.hpp"
#include "platform/inject/container.hpp"

namespace tresses {

/// Runs the result screen, which shows the customer before and after: its cameras, its phases and the
/// player's choice at its end.
class IComparisonService : public Service {
 public:
  Event<> OnComparisonStarted;
  /// The player left the screen: true to continue, false to try again.
  Event<bool> OnComparisonEnded;
  /// The game may move on: the player continued, and any advertisement has closed.
  Event<> OnComparisonFinished;
  Event<> OnStarAnimationShown;
  /// The first coin arrived.
  Event<> OnCashFlowStarted;
  /// The last coin left, which may be before the first arrives. With the stage's stars.
  Event<int> OnCashFlowFinished;

  virtual void StartRenderBeforePicture() = 0;
  virtual void StartRenderAfterPicture() = 0;
  virtual void EndRenderBeforePicture() = 0;
  virtual void EndRenderAfterPicture() = 0;

  /// The two choices. While the screen is not up they only make sure that its cameras are off.
  virtual void EndRenderingAndProgress() = 0;
  virtual void EndRenderingAndRestart() = 0;

  void TriggerOnComparisonFinished() { OnComparisonFinished.Raise(); }
  void TriggerOnComparisonEnded() { OnComparisonEnded.Raise(true); }
  void StarAnimationDone() { OnStarAnimationShown.Raise(); }
  void CashFlowStarted() { OnCashFlowStarted.Raise(); }
  void CashFlowFinished(int starAmount) { OnCashFlowFinished.Raise(starAmount); }
};

}  // namespace tresses
