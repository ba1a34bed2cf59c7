#include "platform/host/application.hpp"

#include "platform/core/log.hpp"

namespace tresses {

std::string_view Application::Version() { return TRESSES_VERSION; }

void Application::OpenUrl(const std::string& url) {
  if (!url.starts_with("http://") && !url.starts_with("https://")) {
    return Log::Error("\"{}\" is not a web address, so it is not opened", url);
  }
  Get()._device.OpenUrl(url);
}

}  // namespace tresses
