#pragma once

#include "bot/interlude_player.hpp"
#include "bot/skill.hpp"

namespace tresses::bot {

/// Finds its way through a running game: menus and results itself, and each mini-game through its skill.
class Player : public Object {
 public:
  Player(Hands& hands, bool careless);

  /// Does one small thing, which takes at least a frame.
  void Act();

 private:
  bool CloseWhatIsInTheWay();
  bool LeaveResultScreen();
  bool Tap(std::string_view componentType, std::string shotName);

  Hands& _hands;
  bool _careless;
  InterludePlayer _interludes{_hands, _careless};
  std::shared_ptr<Skill> _skill;  ///< of the state being played
  int _lastRetriedStage = -1;
  double _lastLook = 0;  ///< real time
};

/// Taps whatever controls are offered, slowly enough to get from one window into the next.
void TapSomeControls(Hands& hands);

/// A burst of taps, drags, back keys and lost focus, with no regard to what is on the screen.
void MonkeyAround(Hands& hands);

}  // namespace tresses::bot
