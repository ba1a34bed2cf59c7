/*
 * Feeds hand-made SDL events to the translator and reads the result from the engine's input, with
 * one frame stepped after each event so that its effect can be seen. Mouse, finger and key helpers
 * build the events, and all go through Send. The frame pacer is tested apart from this, on
 * invented points in time, so nothing really sleeps.
 */
#include "platform/host/sdl/sdl_input.hpp"

#include <SDL.h>

#include "platform/host/application.hpp"
#include "platform/host/frame_pacer.hpp"
#include "support/game_test.hpp"

namespace tresses {
namespace {

/// A dense screen: the window is 270 x 480 of the desktop's units, and 540 x 960 pixels.
class SdlInputTest : public EngineTest {
 protected:
  // The size handed over is in the desktop's units, as SDL's mouse events are, while the engine
  // counts in pixels. The step lets the event reach the static queries of Input.
  void Send(const SDL_Event& event) {
    input.Take(event, {270, 480});
    host->Step();
  }
  void Mouse(Uint32 type, int x, int y, Uint32 which = 0) {
    Send({.button = {.type = type, .which = which, .button = SDL_BUTTON_LEFT, .x = x, .y = y}});
  }
  void Finger(Uint32 type, SDL_FingerID id, float x) {
    Send({.tfinger = {.type = type, .fingerId = id, .x = x, .y = 0.25f}});
  }
  bool KeyGives(SDL_Keycode code, bool repeat, EKey key) {
    Send({.key = {.type = SDL_KEYDOWN, .repeat = repeat, .keysym = {.sym = code}}});
    return Input::KeyPressed(key);
  }

  SdlInput input;
};

TEST_F(SdlInputTest, MouseCountsInPixelsFromTheLowerLeftAndLosingFocusIsNoClick) {
  Mouse(SDL_MOUSEBUTTONDOWN, 10, 20);
  EXPECT_TRUE(Input::PointerPressed());
  // Twice the density and an upward y: 10 * 2 = 20 and 960 - 20 * 2 = 920.
  EXPECT_THAT(Input::PointerPosition(), IsNear(Vec2(20, 920)));
  Send({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}});
  EXPECT_TRUE(Input::PointerCancelled());
  // The press was already ended by the lost focus, so the late button release must not count as a
  // click.
  Mouse(SDL_MOUSEBUTTONUP, 10, 20);
  EXPECT_FALSE(Input::PointerReleased());
}

TEST_F(SdlInputTest, OneFingerIsThePointer) {
  Application::SetMultiTouchEnabled(false);
  // SDL also reports touches as a mouse of this special id. Taking those as well would count each
  // touch twice.
  Mouse(SDL_MOUSEBUTTONDOWN, 0, 0, SDL_TOUCH_MOUSEID);
  EXPECT_FALSE(Input::PointerHeld());
  Finger(SDL_FINGERDOWN, 1, 0.5f);
  for (const Uint32 type : {SDL_FINGERDOWN, SDL_FINGERMOTION, SDL_FINGERUP}) Finger(type, 2, 1);
  EXPECT_TRUE(Input::PointerHeld());
  // Fingers come in fractions of the window from its top: 0.5 * 540 = 270 and (1 - 0.25) * 960 =
  // 720. The second finger, at x = 1, has not moved the pointer.
  EXPECT_THAT(Input::PointerPosition(), IsNear(Vec2(270, 720)));

  Application::SetMultiTouchEnabled(true);
  Finger(SDL_FINGERDOWN, 2, 1);
  // With several touches allowed, a second finger cancels the first one's press. The pointer is
  // pressed anew when one finger is left, and only that finger's lifting is a true release.
  EXPECT_TRUE(Input::PointerCancelled());
  Finger(SDL_FINGERUP, 1, 0.5f);
  EXPECT_TRUE(Input::PointerPressed());
  Finger(SDL_FINGERUP, 2, 0);
  EXPECT_TRUE(Input::PointerReleased() && !Input::PointerCancelled());
  EXPECT_THAT(Input::PointerPosition(), IsNear(Vec2(0, 720)));
}

TEST_F(SdlInputTest, OnlyBackspaceRepeatsAndTextArrivesAsTyped) {
  EXPECT_TRUE(KeyGives(SDLK_ESCAPE, false, EKey::Escape));
  EXPECT_FALSE(KeyGives(SDLK_ESCAPE, true, EKey::Escape));
  EXPECT_TRUE(KeyGives(SDLK_BACKSPACE, true, EKey::Backspace));
  SDL_Event typed{.type = SDL_TEXTINPUT};
  SDL_strlcpy(typed.text.text, "é", sizeof(typed.text.text));
  Send(typed);
  EXPECT_EQ(Input::TypedText(), "é");
}

TEST(FramePacerTest, KeepsTheRateDespiteLateWakeUpsAndDoesNotRushAfterAStall) {
  using namespace std::chrono_literals;
  const FramePacer::Clock::time_point start;
  FramePacer pacer(start);
  float seconds = 0;
  // Each frame starts 3 ms after it was due, at 50 frames a second. Due times advance by 20 ms
  // from the last due time and not from the late start, so after 50 frames the next is due at
  // exactly 1 s. The last frame began at 49 * 20 + 3 = 983 ms, which is the sum of the deltas.
  for (int frame = 0; frame < 50; ++frame) seconds += pacer.BeginFrame(pacer.NextFrameDue() + 3ms, 50);
  EXPECT_EQ(pacer.NextFrameDue(), start + 1s);
  EXPECT_NEAR(seconds, 0.983f, 1e-4);

  // After a stall of about four seconds the missed frames are dropped: the next is due at least
  // half a period later, not at once.
  pacer.BeginFrame(start + 5s, 50);
  EXPECT_GE(pacer.NextFrameDue(), start + 5s + 10ms);
}

}  // namespace
}  // namespace tresses
