#include "services/hud/cash_ui_window.hpp"

#include "services/windows/window.hpp"

namespace tresses {

REGISTER_TYPE(CashUiWindow);

void CashUiWindow::Construct(IStagesService& stagesService, IComparisonService& comparisonService) {
  stagesService.OnStageSpawned.Add(this, [this] {
    _inMainMenu = true;
    Show();
  });
  stagesService.OnStageStarted.Add(this, &CashUiWindow::Hide);
  comparisonService.OnComparisonStarted.Add(this, [this] {
    _inMainMenu = false;
    Show();
  });
  // With no feature left to unlock, the next stage is spawned by an earlier listener of this same event, and
  // its main menu keeps the balance.
  comparisonService.OnComparisonFinished.Add(this, [this] {
    if (!_inMainMenu) Hide();
  });
  comparisonService.OnCashFlowStarted.Add(this, [this] { cash->SetTrigger("start_bounce"); });
  comparisonService.OnCashFlowFinished.Add(this, [this] { cash->SetTrigger("stop_bounce"); });
}

void CashUiWindow::Show() { OwnWindow().Open(); }

void CashUiWindow::Hide() { OwnWindow().Close(); }

}  // namespace tresses
