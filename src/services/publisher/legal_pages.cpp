/*
 * Tests a configured page address with the application's own rule and reports a failure under its
 * field's name.
 */
#include "services/publisher/legal_pages.hpp"

#include "platform/host/application.hpp"

namespace tresses {

void CheckPageAddress(const Checker& check, std::string_view field, const std::string& url) {
  check.That(Application::IsWebAddress(url), field, "it must be an http or https address");
}

}  // namespace tresses
