#include "bot/skill.hpp"
#include "flow/player_control/player_control_config.hpp"
#include "flow/tools/i_tools_service.hpp"
#include "minigames/path/cutting/i_cutting_services.hpp"
#include "platform/host/application.hpp"

namespace tresses::bot {
namespace {

constexpr std::string_view kCuttingPass = "Canvas/Cutting/Pass";

/// Seconds that a person takes to read the hint.
constexpr float kCuttingReadSeconds = 1.2f;
/// How far the stick is pushed.
constexpr float kSteady = 0.7f, kHasty = 1;
/// Metres by which a careless hand strays above and below the line.
constexpr float kWobble = 0.022f;
/// Of the surface, between two pictures.
constexpr float kCuttingShotEvery = 0.27f;

Vec2 CuttingThumbRest() { return OnScreen(0.5f, 0.27f); }
const IHairCuttingService& CuttingGame() { return Look<IHairCuttingService>(); }

/// The first dot that is left, or null.
const Collider* NextDot() {
  for (const auto& dot :
       CuttingGame().PathView()->Owner().GetInChildren<HairCuttingColliders>()->colliderList) {
    if (dot->IsEnabled()) return dot.Get();
  }
  return nullptr;
}

/// The way to push the stick for the scissors to near `target`.
Vec2 WayTo(Vec3 target) {
  const HairCuttingPath& surface = CuttingGame().CurrentPath();
  const SceneObject& scissors = Look<IToolsService>().CurrentTool()->Owner();
  const Vec3 gap = target - scissors.Position();

  // On the far side of the head the straight way misleads, so the side is told by the guide spline.
  constexpr int kSamples = 100;
  const auto distanceAt = [&](float along) {
    return glm::length((surface.splinePath->Point(along) - target) * Vec3(1, 0, 1));
  };
  float nearest = 0;
  for (int i = 1; i <= kSamples; ++i) {
    const float along = static_cast<float>(i) / kSamples;
    if (distanceAt(along) < distanceAt(nearest)) nearest = along;
  }
  return Normalized(Vec2(std::copysign(std::hypot(gap.x, gap.z), nearest - surface.xLerpValue), gap.y));
}

class CuttingSkill final : public Skill {
 public:
  void PlayCarefully(Hands& hands) override {
    if (!std::exchange(_sawLine, true)) {
      hands.Lift();
      hands.Shoot("cutting_line", kCuttingReadSeconds - 0.1f);
      return hands.Wait(kCuttingReadSeconds);
    }
    const float before = CuttingGame().CurrentPath().xLerpValue;
    Steer(hands, kSteady, 0);
    if (!CuttingGame().PathView()) return hands.Shoot("cutting_styled", 0.9f);
    const float after = CuttingGame().CurrentPath().xLerpValue;
    if (std::floor(after / kCuttingShotEvery) > std::floor(before / kCuttingShotEvery))
      hands.Shoot("cutting");
  }

  void PlayCarelessly(Hands& hands) override {
    const SceneObject& pass = *Scenes::Find(kCuttingPass);
    if (Offered(pass)) {
      hands.Shoot("cutting_ragged");
      hands.Lift();
      hands.TapIfOffered(pass);
    } else {
      _phase += Time::Delta() * 9;
      Steer(hands, kHasty, kWobble * std::sin(_phase));
    }
  }

 private:
  /// The stick's origin is where the finger went down, so a touch that is not this skill's starts over.
  void Steer(Hands& hands, float push, float stray) {
    const Collider* dot = NextDot();
    const Vec2 way = dot ? WayTo(dot->Owner().Position() + kUp * stray) : Vec2(1, 0);
    if (!Input::PointerHeld() || !_finger || glm::length(Input::PointerPosition() - *_finger) > 1) {
      hands.Lift();
      _finger = CuttingThumbRest();
    } else {
      _finger = CuttingThumbRest() + way * push * Look<PlayerControlConfig>().joystickSize * Screen::Height();
    }
    hands.Hold(*_finger);
  }

  bool _sawLine = false;
  float _phase = 0;
  std::optional<Vec2> _finger;
};

}  // namespace

REGISTER_SKILL(HairCutting, CuttingSkill);

}  // namespace tresses::bot
