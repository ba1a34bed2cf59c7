/*
 * Launches the real extension game on one stage and gives tests short ways to a phase of it and to
 * its services. The run helpers build on one another, from the beginning of the state to the shown
 * choice to the placing, and each starts with a new launch, so patches have to come first. The
 * service accessors resolve anew at each call, which keeps them right after a relaunch.
 */
#pragma once

#include "flow/stars/stars_service.hpp"
#include "flow/tools/i_tools_service.hpp"
#include "minigames/path/extension/config/extension_config.hpp"
#include "minigames/path/extension/paths/path_view.hpp"
#include "minigames/path/extension/window/choice_buttons.hpp"
#include "support/visit_test.hpp"

namespace tresses {

/// The real extension game, on a stage whose second style is the one in the picture.
class ExtensionTest : public VisitTest {
 protected:
  static constexpr std::string_view kStage = "configs/stages/01_mia.json";
  static constexpr std::string_view kConfig = "configs/extension.json";
  static constexpr Vec2 kThumb{480, 400};
  static constexpr size_t kRightStyle = 1;

  ExtensionTest() { Patch("configs/stages.json", fmt::format(R"({{"stages": ["{}"]}})", kStage)); }

  void RunToBegin() {
    LaunchGame();
    SecondsUntil([] { return static_cast<bool>(Stages().CurrentStage()); });
    // Stage 0 starts by itself; a later one waits to be started.
    if (Stages().CurrentStageId() > 0) Stages().StartCurrentStage();
    RunToState();
  }

  void RunToChoice() {
    RunToBegin();
    // Waits for the exact full scale, because the buttons reach their final places only when the
    // popup has grown.
    SecondsUntil([] { return InWindow("PopUp/Styles").LocalScale() == kOne; });
  }

  void RunToPlacing() {
    RunToChoice();
    Tap(Style(kRightStyle).Owner());
    SecondsUntil(Game().OnGameStart);
  }

  void Tap(const SceneObject& button) { host->Tap(Vec2(button.Position())); }

  /// Holds until that many strands are on, and lifts the finger.
  void Place(int strands) {
    host->Press(kThumb);
    // Counts the strands of the whole game, not of this hold: after Place(6), Place(8) adds two. A
    // long frame can overshoot, hence >=.
    SecondsUntil([&] { return Placed() >= strands; });
    host->Release();
  }

  /// Every text in the announcements' corner of the canvas.
  static std::vector<std::string> Announced() {
    std::vector<std::string> texts;
    for (const auto& label : At("Canvas/Announcements").GetAllInChildren<Label>())
      texts.push_back(label->text);
    return texts;
  }

  static SceneObject& InWindow(std::string_view path) { return At(fmt::format("Canvas/Extension/{}", path)); }
  static HairStyleSelectButton& Style(size_t index) {
    return *InWindow("PopUp").GetAllInChildren<HairStyleSelectButton>().at(index);
  }
  static const std::string& MatchText() { return InWindow("Match/Label").Require<Label>().text; }
  static IHairExtensionPathService& Game() { return Resolve<IHairExtensionPathService>(); }
  // Needs a spawned path; where there may be none, test the spawner's PathView() instead.
  static HairExtensionPathView& Path() { return *Resolve<IHairExtensionPathSpawner>().PathView(); }
  static int Placed() { return Resolve<IHairExtensionStrandSpawner>().spawnedCount(); }
  static int Points() { return static_cast<int>(Path().spawnPoints.size()); }
  static int Stars() { return Resolve<IStarsService>().AmountCollectedOnStage(); }
  static Ref<ToolView> Tool() { return Resolve<IToolsService>().CurrentTool(); }
};

}  // namespace tresses
