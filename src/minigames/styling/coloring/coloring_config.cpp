/*
 * Checks the colouring data, and whether a stage's request can be met with it. `CheckStage` first
 * collects the styles that the stage lets the player choose, then holds the customer's request
 * against them, and last compares the requested colours with the trays. The rules come from the
 * same functions that describe and judge the styles.
 */
#include "minigames/styling/coloring/coloring_config.hpp"

#include "minigames/shared/has_state.hpp"
#include "minigames/styling/coloring/coloring_rules.hpp"
#include "minigames/styling/coloring/window/coloring_buttons.hpp"

namespace tresses {
namespace {

void CheckRequestedColors(const CustomerRequestConfig& request, const StageConfig& stage,
                          const ColorDataConfig& trays, const Checker& check) {
  const size_t judged = JudgedColorCount(request);
  check.That(judged > 0 && request.colorIds.size() >= judged, "customerRequest",
             "it needs an entry of promptImagesColors and of colorIds for each colour that it asks for");
  // A solo style has one tray, so a second judged colour can't come from a swatch. If a "Solid"
  // request judges two colours, the one at index 1 passes only as the stage's own `hairColor`.
  const size_t trayCount = FindColoringStyle(request.conditionId)->IsSolo() ? 1 : 2;
  for (size_t i = 0; i < judged; ++i) {
    const std::string& id = request.colorIds[i]->id;
    const bool inTray = i < trayCount && std::any_of(trays.colorData.begin(), trays.colorData.end(),
                                                     [&](const auto& color) { return color->id == id; });
    check.That(inTray || id == stage.hairColor->id, "customerRequest",
               fmt::format("no tray offers the colour \"{}\"", id));
  }
}

}  // namespace

REGISTER_TYPE(HairColorGradientConfig);
REGISTER_TYPE(ColorDataConfig);
REGISTER_TYPE(HairColorStyleConfig);
REGISTER_TYPE(HairColoringStyleConfig);
REGISTER_TYPE(HairColoringConfig);

void HairColorStyleConfig::Check(const Checker& check) const {
  // The locked id has no entry among the styles, so it needs an exception of its own.
  check.That(id == kLockedColoringStyle || FindColoringStyle(id), "id",
             fmt::format("there is no colouring style \"{}\"", id));
}

void HairColoringConfig::Check(const Checker& check) const {
  check.That(minTrayItemCount >= 0, "minTrayItemCount", "it must not be negative");
}

void HairColoringConfig::CheckStage(const StageConfig& stage, const Checker& check) const {
  if (!HasState(stage, EGameplayState::HairColoring)) return;
  std::set<std::string> choices;
  for (const auto& style : hairColoringStyleConfig->hairColorStyleConfig) {
    if (CanChooseColoringStyle(style->id, stage)) choices.insert(style->id);
  }
  check.That(!choices.empty(), "states", "no colouring style can be chosen");

  const CustomerRequestConfig* request = stage.customerRequest.Get();
  // A request that is judged in another state puts no demand on the colours here.
  if (!request || request->promptState != EGameplayState::HairColoring) return;
  check.That(choices.count(request->conditionId) > 0, "customerRequest",
             fmt::format("the colouring style \"{}\" cannot be chosen", request->conditionId));
  CheckRequestedColors(*request, stage, *colorData, check);
}

}  // namespace tresses
