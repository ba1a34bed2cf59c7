#include "bot/skill.hpp"
#include "flow/requests/i_customer_requests_service.hpp"
#include "flow/stages/i_stages_service.hpp"
#include "minigames/styling/coloring/coloring_rules.hpp"
#include "minigames/styling/coloring/window/coloring_window.hpp"

namespace tresses::bot {
namespace {

// Seconds.
constexpr float kColoringLookSeconds = 1, kDragSeconds = 0.4f, kRestSeconds = 0.3f;
/// The farthest that a thumb drags in one go, as a share of the tray.
constexpr float kReach = 0.6f;

/// A style and the ids of its two colours; an empty id leaves that tray alone.
struct Plan {
  std::string style, first, second;
};

const HairColoringWindow& Window() { return Scenes::Find("Canvas/Coloring")->Require<HairColoringWindow>(); }

/// What she asks for, or else something nice.
Plan WantedPlan() {
  const auto& requests = Look<ICustomerRequestsService>();
  if (!requests.IsOnState(EGameplayState::HairColoring)) return {"Ombre", "Lilac", "Bubblegum"};
  const CustomerRequestConfig& request = *requests.CurrentRequest();
  return {request.conditionId, request.colorIds.at(0)->id,
          JudgedColorCount(request) == 2 ? request.colorIds.at(1)->id : ""};
}

/// Pixels from the pointer to the nearest swatch of that colour.
float DistanceTo(std::string_view colorId, const ScrollArea& tray, const Component& pointer) {
  float nearest = std::numeric_limits<float>::infinity();
  for (const auto& swatch : tray.Owner().GetAllInChildren<HairColoringButtonView>()) {
    const float distance = swatch->Owner().Position().x - pointer.Owner().Position().x;
    if (swatch->hairColorConfig->id == colorId && std::abs(distance) < std::abs(nearest)) nearest = distance;
  }
  if (std::isinf(nearest)) Fail("no swatch has the colour \"{}\"", colorId);
  return nearest;
}

/// Drags the colour towards the pointer. False when it is there already, or the tray is not in use.
bool Spin(Hands& hands, std::string_view colorId, const ScrollArea& tray, const Component& pointer) {
  if (colorId.empty() || !tray.Owner().IsActive()) return false;
  const Box bounds = ScreenBoundsOf(tray.Owner());
  const float distance = DistanceTo(colorId, tray, pointer);
  if (std::abs(distance) < bounds.Size().x / 100) return false;

  const float reach = bounds.Size().x * kReach;
  const Vec2 half(std::clamp(distance, -reach, reach) / 2, 0);
  float share = 0;
  while (share < 1) {
    hands.Hold(bounds.Center() + Lerp(half, -half, share));
    share += Time::RealDelta() / kDragSeconds;
  }
  // A finger that stops before it lifts leaves the tray no momentum.
  hands.Hold(bounds.Center() - half);
  hands.Wait(kRestSeconds);
  hands.Lift();
  hands.Wait(kRestSeconds);
  return true;
}

class ColoringSkill final : public Skill {
 public:
  void PlayCarefully(Hands& hands) override { Play(hands, WantedPlan()); }

  /// By turns she takes the wrong style, and leaves the trays of the right one untouched.
  void PlayCarelessly(Hands& hands) override {
    const Plan wanted = WantedPlan();
    if (Look<IStagesService>().CurrentStageId() % 2 == 1) return Play(hands, {wanted.style, "", ""});
    Play(hands, {wanted.style == "Ombre" ? "Balayage" : "Ombre", wanted.first, wanted.second});
  }

 private:
  void Play(Hands& hands, const Plan& plan) {
    hands.Lift();
    const HairColoringWindow& window = Window();
    if (window._styleSelectionWindow->IsActive()) return ChooseStyle(hands, plan.style);
    if (!Offered(window._button->Owner())) return;
    if (!std::exchange(_sawTrays, true)) return Admire(hands, "coloring_trays");
    if (Spin(hands, plan.first, *window._scrollRectSolo, *window._hairColoringTriggerPointerSolo) ||
        Spin(hands, plan.first, *window._scrollRectTop, *window._hairColoringTriggerPointerTop) ||
        Spin(hands, plan.second, *window._scrollRectBottom, *window._hairColoringTriggerPointerBottom)) {
      return;
    }
    Admire(hands, "coloring_dyed");
    hands.TapIfOffered(window._button->Owner());
    hands.Shoot("coloring_done", 0.5f);
  }

  void ChooseStyle(Hands& hands, std::string_view id) {
    for (const auto& view : Window()._colorStyleContent->GetAllInChildren<HairColorStyleButtonView>()) {
      if (view->hairColorStyleConfig->id != id || !Offered(view->_button->Owner())) continue;
      Admire(hands, "coloring_styles");
      hands.TapIfOffered(view->_button->Owner());
    }
  }

  static void Admire(Hands& hands, std::string shotName) {
    hands.Shoot(std::move(shotName), kColoringLookSeconds - 0.1f);
    hands.Wait(kColoringLookSeconds);
  }

  bool _sawTrays = false;
};

}  // namespace

REGISTER_SKILL(HairColoring, ColoringSkill);

}  // namespace tresses::bot
