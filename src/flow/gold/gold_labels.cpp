/*
 * Two label components that mirror the gold service: one the balance, the other the latest pay.
 * Each gets the service in `Construct`, then subscribes in `OnCreated` and shows the present value
 * once, so the label is right before the first change.
 */
#include "flow/gold/gold_service.hpp"
#include "platform/ui/label.hpp"

namespace tresses {

/// Shows the balance on the label of its object.
class CurrentGoldAmountLabelView final : public Component {
 public:
  void Construct(IGoldService& goldService) { _goldService = &goldService; }

  REFLECT(CurrentGoldAmountLabelView)

 private:
  void OnCreated() override {
    _goldService->OnGoldAmountChanged.Add(this, &CurrentGoldAmountLabelView::Show);
    // The event only reports changes; without this call the label would keep its old text until
    // gold is next earned or spent.
    Show(_goldService->GoldAmount());
  }

  void Show(int amount) { Owner().Require<Label>().Format("{}", amount); }

  IGoldService* _goldService = nullptr;
};

/// Shows the latest pay on the label of its object.
class EarnedGoldAmountLabelView final : public Component {
 public:
  void Construct(IGoldService& goldService) { _goldService = &goldService; }

  REFLECT(EarnedGoldAmountLabelView)

 private:
  void OnCreated() override {
    _goldService->OnGoldEarned.Add(this, &EarnedGoldAmountLabelView::Show);
    Show(_goldService->GoldEarnedOnStage());
  }

  // A pay of 20 reads "+20", and 0 reads "+0".
  void Show(int amount) { Owner().Require<Label>().Format("+{}", amount); }

  IGoldService* _goldService = nullptr;
};

REGISTER_TYPE(CurrentGoldAmountLabelView);
REGISTER_TYPE(EarnedGoldAmountLabelView);

}  // namespace tresses
