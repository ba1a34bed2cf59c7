#include "bot/skill.hpp"
#include "minigames/path/ktip/i_ktip_services.hpp"
#include "minigames/path/ktip/window/ktip_color_button.hpp"

namespace tresses::bot {
namespace {

constexpr std::string_view kKTipWindow = "Canvas/KTip/Game";
constexpr std::string_view kUndoButton = "Canvas/KTip/Game/Colors/Undo";

/// Seconds that a person takes to compare the picture with the colours.
constexpr float kKTipLookSeconds = 1;
/// A hold that has attached nothing for this many seconds is over.
constexpr float kKTipPatience = 0.4f;

const IKTipExtensionService& KTipGame() { return Look<IKTipExtensionService>(); }
bool IsPlaying() { return Scenes::Find(kKTipWindow)->IsActive(); }

bool HasWrongStrand() {
  const auto& views = KTipGame().KTipPointList()->pointViews;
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
      Attach(hands, IndexOf(KTipGame().KTipPointGroup()->colorIndex));
    }
  }

  /// Gets every second group wrong, and takes back just one strand.
  void PlayCarelessly(Hands& hands) override {
    if (!IsReady(hands)) return;
    if (HasWrongStrand() && !std::exchange(_undone, true)) {
      hands.Shoot("ktip_wrong");
      hands.Wait(kKTipLookSeconds);
      hands.TapIfOffered(*Scenes::Find(kUndoButton));
      return;
    }
    const size_t slip = KTipGame().CurrentGroupIndex() % 2 == 0 ? 1 : 0;
    Attach(hands,
           (IndexOf(KTipGame().KTipPointGroup()->colorIndex) + slip) % KTipGame().LevelStrands().size());
  }

 private:
  /// Takes the time to look at each new group.
  bool IsReady(Hands& hands) {
    hands.Lift();
    if (!IsPlaying()) return false;
    if (!std::exchange(_sawPicture, true)) hands.Shoot("ktip_picture", kKTipLookSeconds / 2);
    if (!Offered(*Scenes::Find(kUndoButton))) return false;
    if (std::exchange(_seenGroup, KTipGame().CurrentGroupIndex()) == KTipGame().CurrentGroupIndex())
      return true;
    hands.Shoot("ktip_group", kKTipLookSeconds - 0.1f);
    hands.Wait(kKTipLookSeconds);
    return false;
  }

  /// Selects the colour, or holds it for as long as strands come in this group.
  static void Attach(Hands& hands, size_t color) {
    const KTipHairColorButton& button =
        *Scenes::Find(kKTipWindow)->GetAllInChildren<KTipHairColorButton>().at(color);
    const std::optional<Vec2> pixel = Offered(button._eventTrigger->Owner());
    if (!pixel) return;
    if (!button.outline->IsEnabled()) return hands.Tap(*pixel);

    const int group = KTipGame().CurrentGroupIndex();
    int point = -1;
    for (double lastStrand = 0; IsPlaying() && KTipGame().CurrentGroupIndex() == group; hands.Hold(*pixel)) {
      if (std::exchange(point, KTipGame().CurrentPointIndex()) != KTipGame().CurrentPointIndex())
        lastStrand = Time::Now();
      if (Time::Now() - lastStrand > kKTipPatience) return;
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
