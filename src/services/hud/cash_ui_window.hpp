#pragma once

#include "flow/comparison/comparison_service.hpp"
#include "flow/stages/i_stages_service.hpp"
#include "platform/animation/animator.hpp"
#include "services/windows/window.hpp"

namespace tresses {

/// Keeps the window of its object, the gold balance, open in the main menu and on the result screen.
class CashUiWindow final : public WindowPart {
 public:
  /// Has the triggers "start_bounce" and "stop_bounce".
  Ref<Animator> cash;

  void Construct(IStagesService& stagesService, IComparisonService& comparisonService);

  void Show();
  void Hide();

  REFLECT_DERIVED(CashUiWindow, WindowPart, cash)

 private:
  bool _inMainMenu = false;  ///< a stage was spawned since the result screen opened
};

}  // namespace tresses
