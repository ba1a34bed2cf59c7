#include "services/hud/cash_ui_window.hpp"

#include "services/windows/window.hpp"

namespace tresses {

REGISTER_TYPE(CashUiWindow);

void CashUiWindow::Construct(IStagesService& stagesService, IComparisonService& comparisonService) {
  stagesService.OnStageSpawned.Add(this, &CashUiWindow::Show);
  stagesService.OnStageStarted.Add(this, &CashUiWindow::Hide);
  comparisonService.OnComparisonStarted.Add(this, &CashUiWindow::Show);
  comparisonService.OnComparisonFinished.Add(this, &CashUiWindow::Hide);
  comparisonService.OnCashFlowStarted.Add(this, [this] { cash->SetTrigger("start_bounce"); });
  comparisonService.OnCashFlowFinished.Add(this, [this] { cash->SetTrigger("stop_bounce"); });
}

void CashUiWindow::Show() { OwnWindow().Open(); }

void CashUiWindow::Hide() { OwnWindow().Close(); }

}  // namespace tresses
