#include "bot/skill.hpp"
#include "minigames/path/ktip/i_ktip_services.hpp"
#include "minigames/path/ktip/window/ktip_color_button.hpp"

namespace tresses::bot {
namespace {

constexpr std::string_view kWindow = "Canvas/KTip/Game";
constexpr std::string_view kUndoButton = "Canvas/KTip/Game/Colors/Undo";

/// Seconds that a person takes to compare the picture with the colours.
constexpr float kLookSeconds = 1;
/// A hold that has attached nothing for this many seconds is over.
constexpr float kPatience = 0.4f;

const IKTipExtensionService& Game() { return Look<IKTipExtensionService>(); }
bool IsPlaying() { return Scenes::Find(kWindow)->IsActive(); }

bool HasWrongStrand() {
  const auto& views = Game().KTipPointList()->pointViews;
  return std::any_of(views.begin(), views.end(),
                     [](const Ref<KTipPointView>& view) { return view->isFinished && !view->correctKtip; });
}

class KTipSkill final : public Skill {
 public:
  void PlayCarefully(Hands& hands) override {
    if (!IsReady(hands)) return;
    if (HasWrongStrand()) {
      hands.TapIfOffered(*Scenes::Find(kUndoButton));
    } else {
      Attach(hands, IndexOf(Game().KTipPointGroup()->colorIndex));
    }
  }

  /// Gets every second group wrong, and takes back just one strand.
  void PlayCarelessly(Hands& hands) override {
    if (!IsReady(hands)) return;
    if (HasWrongStrand() && !std::exchange(_undone, true)) {
      hands.Shoot("ktip_wrong");
      hands.Wait(kLookSeconds);
      hands.TapIfOffered(*Scenes::Find(kUndoButton));
      return;
    }
    const size_t slip = Game().CurrentGroupIndex() % 2 == 0 ? 1 : 0;
    Attach(hands, (IndexOf(Game().KTipPointGroup()->colorIndex) + slip) % Game().LevelStrands().size());
  }

 private:
  /// Takes the time to look at each new group.
  bool IsReady(Hands& hands) {
    hands.Lift();
    if (!IsPlaying()) return false;
    if (!std::exchange(_sawPicture, true)) hands.Shoot("ktip_picture", kLookSeconds / 2);
    if (!Offered(*Scenes::Find(kUndoButton))) return false;
    if (std::exchange(_seenGroup, Game().CurrentGroupIndex()) == Game().CurrentGroupIndex()) return true;
    hands.Shoot("ktip_group", kLookSeconds - 0.1f);
    hands.Wait(kLookSeconds);
    return false;
  }

  /// Selects the colour, or holds it for as long as strands come in this group.
  static void Attach(Hands& hands, size_t color) {
    const KTipHairColorButton& button =
        *Scenes::Find(kWindow)->GetAllInChildren<KTipHairColorButton>().at(color);
    const std::optional<Vec2> pixel = Offered(button._eventTrigger->Owner());
    if (!pixel) return;
    if (!button.outline->IsEnabled()) return hands.Tap(*pixel);

    const int group = Game().CurrentGroupIndex();
    int point = -1;
    for (double lastStrand = 0; IsPlaying() && Game().CurrentGroupIndex() == group; hands.Hold(*pixel)) {
      if (std::exchange(point, Game().CurrentPointIndex()) != Game().CurrentPointIndex())
        lastStrand = Time::Now();
      if (Time::Now() - lastStrand > kPatience) return;
    }
    if (IsPlaying()) return;
    hands.Shoot("ktip_finished", 0.8f);
    hands.Shoot("ktip_let_down", 4.2f);
  }

  bool _sawPicture = false, _undone = false;
  int _seenGroup = -1;
};

}  // namespace

REGISTER_SKILL(KTipExtension, KTipSkill);

}  // namespace tresses::bot
