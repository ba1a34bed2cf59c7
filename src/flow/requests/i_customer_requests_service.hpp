#pragma once

#include "flow/requests/customer_request_config.hpp"
#include "platform/core/event.hpp"

namespace tresses {

/// Holds the customer's request, and passes the mini-games' verdicts on to its views.
class ICustomerRequestsService : public Service {
 public:
  Event<> OnStarted;
  Event<> OnEnded;
  Event<> OnSuccess;
  Event<> OnFailure;

  /// None when the stage has no request, or has finished.
  virtual const Asset<CustomerRequestConfig>& CurrentRequest() const = 0;
  /// Whether there is a request for that state's game to test.
  virtual bool IsOnState(EGameplayState state) const = 0;
  /// Empty without a request.
  virtual std::string_view GetConditionId() const = 0;

  virtual void SetSuccess() = 0;
  virtual void SetFailure() = 0;
};

}  // namespace tresses
