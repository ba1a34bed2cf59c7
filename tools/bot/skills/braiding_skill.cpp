#include "bot/skill.hpp"
#include "minigames/styling/braiding/braiding_config.hpp"
#include "minigames/styling/braiding/i_braiding_services.hpp"

namespace tresses::bot {
namespace {

constexpr std::string_view kHint = "Canvas/Braiding/Hint";
constexpr std::string_view kBraidingPass = "Canvas/Braiding/Pass";

/// Seconds that a person takes to follow a hint.
constexpr float kBraidingReadSeconds = 0.5f;
/// A careless player gives up after this many braids.
constexpr int kBraidingPatience = 2;

int Braid() { return Look<HairBraidingConfig>().currentSegement; }

/// How far the braid at hand has come; 1 once all are done.
float Progress() {
  const Ref<HairBraidingPathView> path = Look<IHairBraidingService>().PathView();
  if (!path || Braid() >= std::ssize(path->braidingSegments)) return 1;
  return path->braidingSegments[Braid()].segment->lerpValue;
}

class BraidingSkill final : public Skill {
 public:
  void PlayCarefully(Hands& hands) override {
    if (Scenes::Find(kHint)->IsActive()) {
      hands.Lift();
      hands.Shoot("braiding_hint", kBraidingReadSeconds - 0.1f);
      hands.Wait(kBraidingReadSeconds);
      hands.Hold(OnScreen(0.5f, 0.25f));
    }
    const float before = Progress();
    hands.Hold(OnScreen(0.5f, 0.25f));
    if (before < 0.5f && Progress() >= 0.5f) hands.Shoot("braiding_half");
    if (before < 1 && Progress() == 1) hands.Shoot("braiding_done", 1);
    // A press that moves nothing is spent.
    if (Progress() == before) hands.Lift();
  }

  void PlayCarelessly(Hands& hands) override {
    if (Braid() < kBraidingPatience) return PlayCarefully(hands);
    hands.Lift();
    hands.TapIfOffered(*Scenes::Find(kBraidingPass));
  }
};

}  // namespace

REGISTER_SKILL(HairBraiding, BraidingSkill);

}  // namespace tresses::bot
