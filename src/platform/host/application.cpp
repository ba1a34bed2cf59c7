/*
 * Answers for the program's version and passes a page on to the device only once its address has
 * been checked.
 */
#include "platform/host/application.hpp"

#include "platform/core/log.hpp"

namespace tresses {

std::string_view Application::Version() { return TRESSES_VERSION; }

// Case counts: an address that starts with HTTP in capitals is refused.
bool Application::IsWebAddress(std::string_view url) {
  return url.starts_with("http://") || url.starts_with("https://");
}

void Application::OpenUrl(const std::string& url) {
  if (!IsWebAddress(url)) {
    return Log::Error("\"{}\" is not a web address, so it is not opened", url);
  }
  Get()._device.OpenUrl(url);
}

}  // namespace tresses
