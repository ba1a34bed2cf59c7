#include <emscripten/bind.h>

#include "platform/host/web/web_bindings.hpp"
#include "platform/host/web/web_host.hpp"

namespace tresses {
namespace {

/// The page calls this once it has unpacked the content into `contentFolder`, and keeps the host for life.
std::unique_ptr<WebHost> Launch(const std::string& contentFolder, uint32_t seed) {
  return std::make_unique<WebHost>(
      EngineOptions{.contentFolders = {contentFolder}, .dataFolder = "tresses", .seed = seed});
}

}  // namespace

EMSCRIPTEN_BINDINGS(tresses) {
  BindWebHost();
  emscripten::function("launch", &Launch);
}

}  // namespace tresses
