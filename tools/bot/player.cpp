/*
 * Chooses what to do from what the game shows: windows in the way first, then the skill of the
 * current state, the interlude, or the buttons between stages. The skill follows the state events,
 * and all input goes through `Hands`, which also runs the frames. The two free functions at the
 * end are the monkey's random input and need no `Player`.
 */
#include "bot/player.hpp"

#include "flow/gameplay_states/i_gameplay_states_service.hpp"
#include "flow/stages/i_stages_service.hpp"
#include "flow/stars/stars_service.hpp"
#include "idle/interlude/i_idle_service.hpp"
#include "platform/host/application.hpp"
#include "support/allocation_counter.hpp"

namespace tresses::bot {
namespace {

/// How long a person looks before looking again.
constexpr float kGlanceSeconds = 0.25f;

}  // namespace

Player::Player(Hands& hands, bool careless) : _hands(hands), _careless(careless) {
  auto& states = Scenes::Services().Resolve<IGameplayStatesService>();
  // The player's own allocations are not the frame's.
  states.OnStateStarted.Add(this, Uncounted([this](EGameplayState state) { _skill = Skills::Make(state); }));
  states.OnStateFinished.Add(this, Uncounted([this] { _skill.reset(); }));
}

void Player::Act() {
  if (CloseWhatIsInTheWay()) return;
  const int64_t frame = Time::Frame();
  // A copy, since the state may end while the skill is at work.
  if (const std::shared_ptr<Skill> skill = _skill) {
    _careless ? skill->PlayCarelessly(_hands) : skill->PlayCarefully(_hands);
  } else if (Look<IIdleService>().IsPlaying()) {
    // A skill may have left the finger down, and the interludes expect it up.
    _hands.Lift();
    _interludes.Act();
  } else {
    _hands.Lift();
    if (Tap("StartGameButton", "menu") || LeaveResultScreen() || Tap("ClaimButton", "claim")) return;
  }
  // If nothing above ran a frame, the game stands still and the next call would find the same
  // screen. The glance moves time on.
  if (Time::Frame() == frame) {
    _hands.Lift();
    _hands.Wait(kGlanceSeconds);
  }
}

/// A window may open under a finger that stays down, so even then there is a look now and again.
bool Player::CloseWhatIsInTheWay() {
  // With the finger down and the last look at 10.0, the next one is at 10.25; with the finger up,
  // each call looks.
  if (Input::PointerHeld() && Time::RealNow() < _lastLook + kGlanceSeconds) return false;
  _lastLook = Time::RealNow();
  return Tap("FinishTutorialButton", "tutorial") || Tap("WindowCloseButton", "dialog");
}

bool Player::LeaveResultScreen() {
  if (!FindOffered("EndComparisonButtonView")) return false;
  const int stage = Look<IStagesService>().CurrentStageId();
  const bool mayRetry = Look<IStarsService>().AmountCollectedOnStage() < kMaxStars;
  // A careless player retries a stage once if stars are missing; after that, or with all stars, it
  // leaves like a careful one.
  if (!_careless || !mayRetry || stage == _lastRetriedStage) return Tap("EndComparisonButtonView", "result");

  // This button grows in after the other, and is waited for.
  if (!Tap("EndComparisonRestartStageButtonView", "retry")) return false;
  // Noted only after the tap, so a button that was not there yet does not use up the retry.
  _lastRetriedStage = stage;
  return true;
}

bool Player::Tap(std::string_view componentType, std::string shotName) {
  if (!FindOffered(componentType)) return false;
  _hands.Shoot(std::move(shotName));
  _hands.Wait(kGlanceSeconds);
  // Searches again instead of keeping the object, which may be gone after the wait. The result is
  // true even if this tap finds nothing.
  _hands.TapIfOffered(componentType);
  return true;
}

void TapSomeControls(Hands& hands) {
  for (int left = hands.random.Range(1, 8); left > 0 && !Application::IsQuitting(); --left) {
    // Collected anew for each tap, since the last one may have opened or closed a window.
    std::vector<Vec2> targets;
    for (const Ref<Control>& control : Scenes::FindAll<Control>()) {
      if (const std::optional<Vec2> pixel = Offered(control->Owner())) targets.push_back(*pixel);
    }
    if (targets.empty()) return;
    // The upper bound is exclusive, as the index needs; so the loop makes 1 to 7 taps.
    hands.Tap(targets[hands.random.Range(0, static_cast<int>(targets.size()))]);
    hands.Wait(2 * kGlanceSeconds);
  }
}

void MonkeyAround(Hands& hands) {
  const auto anywhere = [&] {
    // Drawn in a statement of its own, because C++ leaves the order of evaluating arguments open,
    // and the same seed must give the same points.
    const float x = hands.random.Range(0.0f, 1.0f);
    return OnScreen(x, hands.random.Range(0.0f, 1.0f));
  };
  for (int left = hands.random.Range(1, 12); left > 0 && !Application::IsQuitting(); --left) {
    const Vec2 from = anywhere(), to = anywhere();
    // Of ten equal chances, back, lost focus and hold get one each, a drag two and a tap five.
    switch (hands.random.Range(0, 10)) {
      case 0: hands.PressBack(); break;
      case 1: hands.LoseFocus(); break;
      // The finger stays down into the next round, where another hold moves it, while a tap or a
      // drag lifts it first.
      case 2: hands.Hold(from); break;
      case 3:
      case 4: hands.Drag(from, to, hands.random.Range(0.02f, 0.6f)); break;
      default: hands.Tap(from);
    }
  }
  // Ends a last hold, so that the player goes on with the finger up.
  hands.Lift();
}

}  // namespace tresses::bot
