#include <emscripten/bind.h>

#include "platform/host/web/web_bindings.hpp"
#include "platform/host/web/web_host.hpp"

namespace tresses {
namespace {

/// The page calls this once it has put the launch's content into `contentFolder`, and keeps the host for
/// life. `awaited` is what is still on its way, as [path, part] pairs.
std::unique_ptr<WebHost> Launch(const std::string& contentFolder, uint32_t seed,
                                const emscripten::val& awaited) {
  return std::make_unique<WebHost>(
      EngineOptions{.contentFolders = {contentFolder}, .dataFolder = "tresses", .seed = seed}, awaited);
}

}  // namespace

EMSCRIPTEN_BINDINGS(tresses) {
  BindWebHost();
  emscripten::function("launch", &Launch);
}

}  // namespace tresses
