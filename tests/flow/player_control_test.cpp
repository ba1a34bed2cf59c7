/*
 * Checks how touches and keys become joystick, drag and button events. The fixture writes one
 * letter for each event, which makes the order comparable as a string, and keeps the latest
 * joystick and drag values.
 */
#include "flow/player_control/player_control_service.hpp"
#include "support/canvas_test.hpp"

namespace tresses {
namespace {

class PlayerControlTest : public CanvasTest {
 protected:
  std::string order;
  Vec3 stick = kZero, drag = kZero;

  PlayerControlTest() {
    // Set before the core loads. With a height of 1000, a move of 100 pixels is 0.1 of the screen.
    host->device.screenSize = {500, 1000};
    LoadCore();
    auto& control = Resolve<IPlayerControlService>();
    const auto note = [&](auto& event, char letter) {
      event.Add(&control, [this, letter] { order += letter; });
    };
    note(control.OnPhysicalButtonPressed, 'K');
    note(control.JoystickModule().OnJoystickStarted, '[');
    note(control.JoystickModule().OnJoystick, 'j');
    note(control.JoystickModule().OnJoystickEnded, ']');
    note(control.DragModule().OnDragStarted, '(');
    note(control.DragModule().OnDrag, 'd');
    note(control.DragModule().OnDragEnded, ')');
    control.JoystickModule().OnJoystick.Add(&control, [this](Vec3 value) { stick = value; });
    control.DragModule().OnDrag.Add(&control, [this](Vec3 value) { drag = value; });
  }
};

TEST_F(PlayerControlTest, MeasuresGesturesInScreenHeights) {
  // Drag is the step since the last move, doubled: 9 pixels give 0.018. The stick measures from
  // the press: 9 pixels are too few to move it, 100 give 0.5, and 300 by 400 is cut to length 1.
  Resolve<PlayerControlConfig>().dragAmplitude = 2;
  const struct {
    Vec2 pixel;
    Vec3 stick, drag;
  } moves[] = {
      {{109, 100}, kZero, {0.018f, 0, 0}},
      {{200, 100}, {0.5f, 0, 0}, {0.182f, 0, 0}},
      {{200, 100}, {0.5f, 0, 0}, kZero},
      {{400, 500}, {0.6f, 0.8f, 0}, {0.4f, 0.8f, 0}},
  };
  host->Press({100, 100});
  for (const auto& move : moves) {
    host->MoveTo(move.pixel);
    EXPECT_THAT(stick, IsNear(move.stick));
    EXPECT_THAT(drag, IsNear(move.drag));
  }
}

TEST_F(PlayerControlTest, ReportsHandledKeysThenTheJoystickThenTheDrag) {
  host->PressKey(EKey::Space);
  host->Press({100, 100});
  host->PressKey(EKey::Escape);
  host->Release();
  host->Step();
  // Space leaves no letter, while Escape gives the K ahead of that frame's joystick and drag.
  EXPECT_EQ(std::exchange(order, ""), "[(Kjd])");

  Resolve<PlayerControlConfig>().useJoystick = false;
  host->Drag({100, 100}, {200, 100}, 0);
  EXPECT_EQ(order, "(d)");
}

}  // namespace
}  // namespace tresses
