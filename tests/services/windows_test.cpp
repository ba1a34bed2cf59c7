/*
 * Checks how windows fade, take input, answer the back key, hide the scene behind them and
 * register under their ids. The fixture puts one window with a dialog, a close button and a
 * delayed child on a test canvas. Its listeners write "O" for opened and "C" for closed into a
 * shared string, so order and number of events are compared together with the alpha reached after
 * a given time.
 */
#include "platform/render/camera.hpp"
#include "platform/store/store.hpp"
#include "platform/ui/controls/button.hpp"
#include "services/windows/ui_service.hpp"
#include "support/canvas_test.hpp"

namespace tresses {
namespace {

class WindowTest : public CanvasTest {
 protected:
  std::string events;

  WindowTest() {
    LoadCore();
    SpawnCanvas(R"({"template": "templates/ui/window.json", "children": [
      {"template": "templates/ui/dialog.json", "position": [0, 300, 0], "components": {"Rect": {"anchor": "Bottom"}}},
      {"template": "templates/ui/close_button.json", "components": {"PhysicalButton": {}}},
      {"name": "Late", "components": {"UIUtilityShowDelayed": {"delay": 1}}}]})");
    TheWindow().Opened.Add(&TheWindow(), [this] { events += "O"; });
    TheWindow().Closed.Add(&TheWindow(), [this] { events += "C"; });
  }
  static Window& TheWindow() { return Part<Window>("Window"); }
  static CanvasGroup& Group() { return Part<CanvasGroup>("Window"); }
  float AlphaAfter(float seconds) {
    host->Run(seconds);
    return Group().alpha;
  }
};

TEST_F(WindowTest, FadesInRealTimeAndJumpsWhenReversed) {
  // With game time stopped, only real time can move the fade. It gains 0.3 in 0.1 seconds, so a
  // full fade takes about a third of a second.
  Time::SetScale(0);
  TheWindow().Close();
  TheWindow().Open();
  EXPECT_TRUE(Group().blocksPointer);
  EXPECT_NEAR(AlphaAfter(0.1f), 0.3f, 1e-3f);
  // Opening again must not start the fade over: alpha goes on from 0.3 to 0.6.
  TheWindow().Open();
  EXPECT_NEAR(AlphaAfter(0.1f), 0.6f, 1e-3f);

  TheWindow().Close();
  EXPECT_FALSE(Group().blocksPointer);
  // Closing jumps to full alpha first and fades from there, 1 - 0.3 = 0.7. Going on from 0.6 would
  // give 0.3.
  EXPECT_NEAR(AlphaAfter(0.1f), 0.7f, 1e-3f);

  TheWindow().OpenInstantly();
  TheWindow().OpenInstantly();
  EXPECT_EQ(Group().alpha, 1);
  // Closing a closed window and opening an opening one raise nothing, whereas each instant opening
  // raises its event.
  EXPECT_EQ(events, "OCOO");
}

TEST_F(WindowTest, DelaysHoldTheFade) {
  TheWindow().Open(0.5f);
  // Of the 0.6 seconds the delay takes 0.5, which leaves 0.1 for the fade. The window becomes
  // interactable only once the fade is complete.
  EXPECT_NEAR(AlphaAfter(0.6f), 0.3f, 1e-3f);
  EXPECT_FALSE(Group().interactable);
  EXPECT_EQ(AlphaAfter(0.25f), 1);
  EXPECT_TRUE(Group().interactable);

  TheWindow().Close(0.5f);
  // The delayed opening has raised no event, while the delayed closing raises its own at once.
  EXPECT_EQ(events, "C");
  EXPECT_NEAR(AlphaAfter(0.6f), 0.7f, 1e-3f);
}

TEST_F(WindowTest, AHiddenHudStillTakesTaps) {
  Store::SetInt("HUD_Hidden", 1);
  TheWindow().Open();
  // The window counts as open although its alpha stays at 0, so the tap below still reaches the
  // close button.
  EXPECT_EQ(AlphaAfter(1), 0);
  host->Tap(PixelOf("Window/Close"));
  EXPECT_EQ(events, "OC");
}

TEST_F(WindowTest, TheBackKeyClicksOnlyAnInteractableButtonOfAnOpenWindow) {
  auto& button = Part<Button>("Window/Close");
  button.OnClick.Add(&button, [this] { events += "!"; });
  host->PressKey(EKey::Escape);
  TheWindow().Open();
  button.interactable = false;
  host->PressKey(EKey::Escape);
  EXPECT_EQ(events, "O");
  button.interactable = true;
  host->PressKey(EKey::Escape);
  // The first key press came before opening and the second while the button was disabled, so only
  // the third clicks. The window closes before this test's own listener runs.
  EXPECT_EQ(events, "OC!");
}

TEST_F(WindowTest, CompanionsSlideAndGrowEvenAfterAResize) {
  host->device.screenSize = {540, 1200};
  host->Step();
  TheWindow().Open();
  host->Run(0.05f);
  // The dialog is still 15 pixels short of its resting place at 300, which holds for the new
  // screen size.
  EXPECT_NEAR(PixelOf("Window/Dialog").y, 285, 0.01f);
  host->Run(0.9f);
  EXPECT_NEAR(PixelOf("Window/Dialog").y, 300, 0.01f);
  // At 0.95 seconds the delay of 1 second is not over, so the child has not begun to grow.
  EXPECT_EQ(At("Test/Window/Late").LocalScale(), kZero);
  host->Run(2);
  EXPECT_THAT(At("Test/Window/Late").LocalScale(), IsNear(kOne));
}

TEST_F(WindowTest, TheTransitionFlashesAndFades) {
  auto& ui = Resolve<IUIService>();
  const auto& group = ui.GetWindow("Transition").Owner().Require<CanvasGroup>();
  ui.ShowTransitionWindow();
  // The window is fully visible within the call itself, without fading in.
  EXPECT_EQ(group.alpha, 1);
  host->Run(0.2f);
  EXPECT_NEAR(group.alpha, 0.7f, 1e-3f);
}

TEST_F(WindowTest, TheSceneShowsAgainOnlyOnceEveryWindowThatCoversItHasClosed) {
  const Camera& main = *Camera::Main();
  const uint32_t seen = main.cullingMask.bits;
  ASSERT_NE(seen, 0);
  const auto covering = [this] {
    return &Spawn(R"({"template": "templates/ui/window.json", "components": {"WindowCoversScene": {}}})",
                  &At("Test"))
                .Require<Window>();
  };
  Window* first = covering();
  Window* second = covering();
  for (const bool firstClosesFirst : {true, false}) {
    first->Open();
    second->Open();
    // Opening a window that is already open must not count it twice, or its single close would
    // leave the scene hidden.
    first->OpenInstantly();
    (firstClosesFirst ? first : second)->Close();
    EXPECT_EQ(main.SeenLayers().bits, 0) << firstClosesFirst;
    (firstClosesFirst ? second : first)->Close();
    EXPECT_EQ(main.SeenLayers().bits, seen) << firstClosesFirst;
  }
  // Covering works on what the camera sees, not on its own mask, which keeps its value.
  EXPECT_EQ(main.cullingMask.bits, seen);

  first->Open();
  // A window destroyed while open must give the scene back as well, though it was never closed.
  Destroy(first->Owner());
  host->Step();
  EXPECT_EQ(main.SeenLayers().bits, seen);
}

TEST_F(WindowTest, RegistrationSkipsInactiveWindowsAndStopsAtABadId) {
  auto& ui = Resolve<IUIService>();
  // An empty id and a repeated one are both refused. In the second case "First" must still mean
  // the earlier window, at sibling index 1 behind the inactive one.
  for (const std::string badId : {"", "First"}) {
    SceneObject& canvas = Spawn("{}");
    for (const std::string id : {"Off", "First", badId.c_str(), "Last"}) {
      SceneObject& window = Instantiate(LoadTemplate("templates/ui/window.json"), &canvas);
      window.Require<Window>().id = id;
      window.SetActive(id != "Off");
    }
    EXPECT_ANY_THROW(canvas.Add<UICanvasView>());
    EXPECT_EQ(ui.GetWindow("First").Owner().SiblingIndex(), 1);
    // "Last" comes after the bad id and is not reached, "first" shows that case matters, and
    // "Transition" from the canvas before is no longer known.
    for (const char* id : {"Off", "Last", "first", "Transition"}) EXPECT_ANY_THROW(ui.GetWindow(id));
  }
}

}  // namespace
}  // namespace tresses
