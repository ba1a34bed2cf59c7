#include <cstdlib>

#include "app/main/options.hpp"
#include "platform/audit.hpp"
#include "platform/core/log.hpp"
#include "platform/host/headless/headless_host.hpp"
#include "platform/host/sdl/sdl_host.hpp"

namespace tresses {
namespace {

int CheckContent(const Options& options) {
  const HeadlessHost host(options.engine);
  const std::vector<std::string> faults = ContentAudit::Run();
  for (const std::string& fault : faults) Log::Error("{}", fault);
  return faults.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

int Play(const Options& options) {
  SdlHost(options.engine, {.title = "Tresses", .size = options.windowSize}).Run();
  return EXIT_SUCCESS;
}

}  // namespace
}  // namespace tresses

int main(int argc, char** argv) {
  using namespace tresses;
  try {
    const std::variant<Options, int> parsed = ParseOptions(argc, argv);
    if (const int* exitCode = std::get_if<int>(&parsed)) return *exitCode;
    const Options& options = std::get<Options>(parsed);
    Log::SetVerbose(options.verbose);
    return options.checkContent ? CheckContent(options) : Play(options);
  } catch (const std::exception& failure) {
    Log::Error("{}", failure.what());
    return EXIT_FAILURE;
  }
}
