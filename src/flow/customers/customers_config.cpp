/*
 * Looks up customers by id and checks the settings that the customer code relies on. Initialize
 * has to run before the first lookup, since it fills the map that lookups read.
 */
#include "flow/customers/customers_config.hpp"

#include "flow/customers/customer_view.hpp"
#include "services/voice_over/voice_over_installer.hpp"

namespace tresses {

REGISTER_TYPE(CustomerAnimationConfig);
REGISTER_TYPE(CustomerConfig);
REGISTER_TYPE(CustomersConfig);

void CustomersConfig::Initialize() {
  // If two customers shared an id, the later one would replace the earlier; Check demands unique
  // ids.
  for (const Asset<CustomerConfig>& customer : customers) _customersById[customer->id] = customer;
}

const Asset<CustomerConfig>& CustomersConfig::GetCustomerConfig(std::string_view id) const {
  const auto found = _customersById.find(id);
  if (found == _customersById.end()) Fail("there is no customer \"{}\"", id);
  return found->second;
}

void CustomersConfig::Check(const Checker& check) const {
  check.Unique(customers, "customers", [](const auto& customer) { return customer->id; });
  check.That(pathProgressSpeed > 0, "pathProgressSpeed", "must be above 0");
  // At a speed of 0 the timer in CustomerChair would never advance, and a turn would never end.
  check.That(chairRotationSpeed > 0, "chairRotationSpeed", "must be above 0");
  check.That(!faceReactionsSuccess.empty(), "faceReactionsSuccess", "needs a trigger to pick");
  check.That(!faceReactionsFailure.empty(), "faceReactionsFailure", "needs a trigger to pick");

  // Reading the paths' ids builds their templates, which the launch need not do twice.
  if (!Content::Get().IsAuditing()) return;
  // The list and the checker are captured by copy, so the audit does not depend on this config or
  // on the caller's checker still being there.
  Content::Get().Audit([paths = pathPrefabs, check] {
    check.Unique(paths, "pathPrefabs", [](const auto& path) { return path->id; });
    for (const Template<CustomersPath>& path : paths) OfferId<CustomersPath>(path->id);
  });
}

}  // namespace tresses
