#pragma once

#include <memory>

#include "app/folders.hpp"
#include "flow/stages/i_stages_service.hpp"
#include "platform/host/headless/headless_host.hpp"
#include "platform/scene/scenes.hpp"
#include "support/temp_folder.hpp"

namespace tresses {

/// A game on the stages of one of the tests' fixtures, without interludes or tutorial steps, which has
/// started the stage of that id. `data` holds its save.
inline std::unique_ptr<HeadlessHost> StartStage(std::string_view fixture, int64_t stageId,
                                                const TempFolder& data, glm::ivec2 screen = {540, 960}) {
  const std::filesystem::path content = ContentFolders().front(),
                              fixtures = content.parent_path() / "tests/fixtures";
  data.Write("save.json", fmt::format(R"({{"CurrentStage": {}}})", stageId));
  HeadlessDevice device;
  device.screenSize = screen;
  auto host = std::make_unique<HeadlessHost>(
      EngineOptions{{fixtures / fixture, fixtures / "no_interludes", fixtures / "no_tutorial", content},
                    data.Path()},
      device);
  host->engine.Launch();
  host->RunUntil([] { return Scenes::IsLoaded("Studio"); }, 10);
  host->Run(1);
  // Only the first stage starts by itself.
  if (stageId > 0) Scenes::Services().Resolve<IStagesService>().StartCurrentStage();
  return host;
}

}  // namespace tresses
