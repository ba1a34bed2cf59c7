#include <cstdlib>
#include <optional>

#include "app/main/options.hpp"
#include "platform/audit.hpp"
#include "platform/core/log.hpp"
#include "platform/host/headless/headless_host.hpp"
#include "platform/host/sdl/sdl_host.hpp"
#include "platform/host/sdl/sdl_window.hpp"
#include "platform/render/gl/gl_backend.hpp"
#include "platform/render/material.hpp"

namespace tresses {
namespace {

/// A GL context that needs no display. It is never closed: the driver keeps some memory until the process
/// ends, and unloading it sooner would hide from the leak checker whose memory that is.
void OpenOffscreenContext() {
  static const SdlWindow* context = nullptr;
  if (!context) context = new SdlWindow({.size = {64, 64}, .offscreen = true});
}

int CheckContent(const Options& options) {
  const HeadlessHost host(options.engine);
  std::vector<std::string> faults;
  // Made at the first material, as it loads content that the audit must see first.
  std::optional<GlBackend> backend;
  ContentAudit::ProgramCheck compile = [&](const Material& material) {
    if (!backend) backend.emplace();
    // Content does not say which materials will be drawn on skinned meshes.
    backend->Prepare(material, false);
    backend->Prepare(material, true);
  };
  try {
    OpenOffscreenContext();
  } catch (const std::exception& failure) {
    faults.push_back(fmt::format("the shaders cannot be compiled: {}", failure.what()));
    compile = nullptr;
  }
  for (std::string& fault : ContentAudit::Run(compile)) faults.push_back(std::move(fault));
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
