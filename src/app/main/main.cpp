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

/// Compiles what each material draws with, in a context that needs no display. Every material is compiled
/// as it is drawn on a skinned mesh too, since content does not say which ones will be.
class ProgramCompiler {
 public:
  ProgramCompiler() : _context(WindowOptions{.size = {64, 64}, .offscreen = true}) {}

  void Compile(const Material& material) {
    // Made at the first material, as it loads content that the audit must see first.
    if (!_backend) _backend.emplace();
    _backend->Prepare(material, false);
    _backend->Prepare(material, true);
  }

 private:
  SdlWindow _context;
  std::optional<GlBackend> _backend;
};

int CheckContent(const Options& options) {
  const HeadlessHost host(options.engine);
  std::vector<std::string> faults;
  std::optional<ProgramCompiler> compiler;
  try {
    compiler.emplace();
  } catch (const std::exception& failure) {
    faults.push_back(fmt::format("the shaders cannot be compiled: {}", failure.what()));
  }
  ContentAudit::ProgramCheck compile;
  if (compiler) compile = [&](const Material& material) { compiler->Compile(material); };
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
