/*
 * Keeps the request of the current stage and turns stage and customer events into request events.
 * A spawned customer makes it read the stage's request, show the phone if there is a picture for
 * it, and raise `OnStarted`. A finished stage raises `OnEnded` and drops the request. Verdicts
 * handed to `SetSuccess` and `SetFailure` go straight out as events.
 */
#include "flow/customers/i_customers_service.hpp"
#include "flow/requests/customer_requests_installer.hpp"
#include "flow/requests/i_customer_requests_service.hpp"
#include "flow/stages/i_stages_service.hpp"

namespace tresses {
namespace {

class CustomerRequestsService final : public ICustomerRequestsService {
 public:
  void Construct(IStagesService& stagesService, ICustomersService& customersService) {
    _stagesService = &stagesService;
    _customersService = &customersService;
    customersService.OnCustomerSpawned.Add(this, &CustomerRequestsService::CheckForCustomerRequest);
    stagesService.OnStageStarted.Add(this, &CustomerRequestsService::HideCustomersPhone);
    stagesService.OnStageFinished.Add(this, &CustomerRequestsService::CheckCustomerRequestFinished);
  }

  const Asset<CustomerRequestConfig>& CurrentRequest() const override { return _currentRequest; }

  bool IsOnState(EGameplayState state) const override {
    return _currentRequest && _currentRequest->promptState == state;
  }

  std::string_view GetConditionId() const override {
    // The view points into the config's own string, so it must not outlive that config.
    return _currentRequest ? _currentRequest->conditionId : std::string_view();
  }

  void SetSuccess() override { OnSuccess.Raise(); }
  void SetFailure() override { OnFailure.Raise(); }

 private:
  void CheckForCustomerRequest() {
    // The stage must be current before its customer spawns, since it is dereferenced here.
    _currentRequest = _stagesService->CurrentStage()->customerRequest;
    if (!_currentRequest) return;
    _phoneView = _customersService->CurrentCustomer()->customerPhone;
    if (_phoneView && _currentRequest->phoneSprite) _phoneView->ShowPhone(_currentRequest->phoneSprite);
    // Raised last, because the dialogue view dereferences `CurrentRequest()` in its handler.
    OnStarted.Raise();
  }

  void HideCustomersPhone() {
    if (_phoneView) _phoneView->HidePhone();
  }

  void CheckCustomerRequestFinished() {
    if (!_currentRequest) return;
    // Listeners can still read the request here; clearing it afterwards makes another finish
    // without a new request do nothing.
    OnEnded.Raise();
    _currentRequest = nullptr;
  }

  IStagesService* _stagesService = nullptr;
  ICustomersService* _customersService = nullptr;
  Asset<CustomerRequestConfig> _currentRequest;
  Ref<CustomerPhoneView> _phoneView;
};

}  // namespace

void CustomerRequestsInstaller::InstallBindings(Container& container) {
  container.BindInstance(*config);
  container.Bind<ICustomerRequestsService, CustomerRequestsService>(ECreation::NonLazy);
}

}  // namespace tresses
