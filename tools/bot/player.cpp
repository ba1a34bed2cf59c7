#include "bot/player.hpp"

#include "flow/gameplay_states/i_gameplay_states_service.hpp"
#include "flow/stages/i_stages_service.hpp"
#include "idle/interlude/i_idle_service.hpp"
#include "platform/host/application.hpp"

namespace tresses::bot {
namespace {

/// How long a person looks before looking again.
constexpr float kGlanceSeconds = 0.25f;

}  // namespace

Player::Player(Hands& hands, bool careless) : _hands(hands), _careless(careless) {
  auto& states = Scenes::Services().Resolve<IGameplayStatesService>();
  states.OnStateStarted.Add(this, [this](EGameplayState state) { _skill = Skills::Make(state); });
  states.OnStateFinished.Add(this, [this] { _skill.reset(); });
}

void Player::Act() {
  if (!Input::PointerHeld() && CloseWhatIsInTheWay()) return;
  const int64_t frame = Time::Frame();
  // A copy, since the state may end while the skill is at work.
  if (const std::shared_ptr<Skill> skill = _skill) {
    _careless ? skill->PlayCarelessly(_hands) : skill->PlayCarefully(_hands);
  } else if (Look<IIdleService>().IsPlaying()) {
    _hands.Lift();
    _interludes.Act();
  } else {
    _hands.Lift();
    if (Tap("StartGameButton", "menu") || LeaveResultScreen() || Tap("ClaimButton", "claim")) return;
  }
  if (Time::Frame() == frame) {
    _hands.Lift();
    _hands.Wait(kGlanceSeconds);
  }
}

bool Player::CloseWhatIsInTheWay() { return Tap("WindowCloseButton", "dialog"); }

bool Player::LeaveResultScreen() {
  if (!FindOffered("EndComparisonButtonView")) return false;
  const int stage = Look<IStagesService>().CurrentStageId();
  if (_careless && stage != _lastRetriedStage && Tap("EndComparisonRestartStageButtonView", "retry")) {
    _lastRetriedStage = stage;
    return true;
  }
  return Tap("EndComparisonButtonView", "result");
}

bool Player::Tap(std::string_view componentType, std::string shotName) {
  if (!FindOffered(componentType)) return false;
  _hands.Shoot(std::move(shotName));
  _hands.Wait(kGlanceSeconds);
  _hands.TapIfOffered(componentType);
  return true;
}

void MonkeyAround(Hands& hands) {
  const auto anywhere = [&] {
    const float x = hands.random.Range(0.0f, 1.0f);
    return OnScreen(x, hands.random.Range(0.0f, 1.0f));
  };
  for (int left = hands.random.Range(1, 12); left > 0 && !Application::IsQuitting(); --left) {
    const Vec2 from = anywhere(), to = anywhere();
    switch (hands.random.Range(0, 10)) {
      case 0: hands.PressBack(); break;
      case 1: hands.LoseFocus(); break;
      case 2: hands.Hold(from); break;
      case 3:
      case 4: hands.Drag(from, to, hands.random.Range(0.02f, 0.6f)); break;
      default: hands.Tap(from);
    }
  }
  hands.Lift();
}

}  // namespace tresses::bot
