#include "bot/skill.hpp"
#include "flow/stages/i_stages_service.hpp"
#include "flow/tools/i_tools_service.hpp"
#include "minigames/path/extension/i_extension_services.hpp"
#include "minigames/path/extension/window/choice_buttons.hpp"

namespace tresses::bot {
namespace {

constexpr std::string_view kPopUp = "Canvas/Extension/PopUp";
constexpr std::string_view kExtensionPass = "Canvas/Extension/Pass";

/// Seconds that a person takes to read a hint.
constexpr float kExtensionReadSeconds = 1.6f;
/// How far a careless player lets the tool run empty: too far to keep all stars.
constexpr float kEmptyRun = 0.55f;
/// Of the path, between two pictures.
constexpr float kExtensionShotEvery = 0.42f;

Vec2 ExtensionThumbRest() { return OnScreen(0.85f, 0.3f); }
bool IsPlacing() { return static_cast<bool>(Look<IToolsService>().CurrentTool()); }
float ToolProgress() { return Look<IHairExtensionPathHoldMoveService>().CurrentMoveValue(); }

/// An offered button for the style in the picture, or one for any other; null when there is none.
const SceneObject* OfferedStyle(bool wanted) {
  const std::string& wantedId = Look<IStagesService>().CurrentStage()->hairFinal->id;
  for (const auto& button : Scenes::Find(kPopUp)->GetAllInChildren<HairStyleSelectButton>()) {
    if ((button->hairBaseConfig->id == wantedId) == wanted && Offered(button->Owner()))
      return &button->Owner();
  }
  return nullptr;
}

class ExtensionSkill final : public Skill {
 public:
  void PlayCarefully(Hands& hands) override {
    if (IsPlacing()) return Place(hands);
    hands.Lift();
    if (IsFirstSight(hands, OfferedStyle(true) != nullptr, _sawChoice, "extension_choice")) return;
    if (const SceneObject* button = OfferedStyle(true); button && hands.TapIfOffered(*button)) {
      hands.Shoot("extension_picked", 0.5f);
    }
  }

  /// A finger that is down before the tool is there moves it, but lays no strands until it presses anew.
  void PlayCarelessly(Hands& hands) override {
    if (IsPlacing()) {
      if (ToolProgress() > kEmptyRun && !std::exchange(_pressedAnew, true)) hands.Lift();
      if (!hands.TapIfOffered(*Scenes::Find(kExtensionPass))) hands.Hold(ExtensionThumbRest());
    } else if (const SceneObject* right = OfferedStyle(true)) {
      hands.Lift();
      const SceneObject* wrong = OfferedStyle(false);
      if (!wrong) hands.Shoot("extension_wrong");
      hands.TapIfOffered(wrong ? *wrong : *right);
    } else {
      hands.Hold(ExtensionThumbRest());
    }
  }

 private:
  /// Takes the time to look at something new.
  static bool IsFirstSight(Hands& hands, bool shown, bool& seen, std::string shotName) {
    if (!shown || std::exchange(seen, true)) return false;
    hands.Lift();
    hands.Shoot(std::move(shotName), kExtensionReadSeconds - 0.1f);
    hands.Wait(kExtensionReadSeconds);
    return true;
  }

  void Place(Hands& hands) {
    if (IsFirstSight(hands, true, _sawPath, "extension_path")) return;
    const int stretch = static_cast<int>(ToolProgress() / kExtensionShotEvery);
    hands.Hold(ExtensionThumbRest());
    if (static_cast<int>(ToolProgress() / kExtensionShotEvery) > stretch) hands.Shoot("extension_placing");
    if (!IsPlacing()) hands.Shoot("extension_placed", 1.5f);
  }

  bool _sawChoice = false, _sawPath = false, _pressedAnew = false;
};

}  // namespace

REGISTER_SKILL(HairExtensionPath, ExtensionSkill);

}  // namespace tresses::bot
