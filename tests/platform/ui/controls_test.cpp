/*
 * Drives buttons, toggles, pointer triggers and text fields through simulated pointer and keyboard
 * input and checks which callbacks fire. A test spawns its control in the middle of the screen,
 * subscribes a lambda that counts or records, and compares the record after a series of presses,
 * moves and releases. The order of these steps matters, since the same press may end in a click or
 * in nothing.
 */
#include "platform/ui/controls/button.hpp"
#include "platform/ui/controls/text_input.hpp"
#include "support/canvas_test.hpp"

namespace tresses {
namespace {

constexpr Vec2 kMiddle{270, 480}, kOutside{20, 20};

class ButtonTest : public CanvasTest {
 protected:
  int clicks = 0;

  ButtonTest() {
    // The dim comes after the group, so it lies over the button once it is switched on.
    SpawnCanvas(R"(
      {"name": "Group", "components": {"CanvasGroup": {}}, "children": [{"template": "templates/ui/button_green.json"}]},
      {"template": "templates/ui/dim.json", "active": false})");
    TheButton().OnClick.Add(&TheButton(), [this] { ++clicks; });
  }
  static Button& TheButton() { return Part<Button>("Group/Button"); }
};

TEST_F(ButtonTest, ClicksOnlyWhenPressedAndReleasedOnIt) {
  // Left while held, entered while held, and interrupted by a loss of focus: none of these is a
  // click.
  host->Drag(kMiddle, kOutside, 0.1f);
  host->Drag(kOutside, kMiddle, 0.1f);
  host->Press(kMiddle);
  Input::Get().LoseFocus();
  host->Step();
  EXPECT_EQ(clicks, 0);

  // Leaving is forgiven if the pointer is back by the release, and nothing is reported before
  // then.
  host->Press(kMiddle);
  host->MoveTo(kOutside);
  host->MoveTo(kMiddle);
  EXPECT_EQ(clicks, 0);
  host->Release();
  EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, IsInertOrOutOfReachAsItsSurroundingsSay) {
  SceneObject* const button = &TheButton().Owner();
  auto& group = Part<CanvasGroup>("Group");
  // The hit is what the pointer finds in the middle. A button that is found but not clicked still
  // takes the pointer, while nullptr means that nothing does. A fully transparent button stays
  // clickable.
  const struct {
    const char* name;
    std::function<void(bool)> set;
    SceneObject* hit;
    int clicks;
  } cases[] = {
      {"not interactable", [&](bool on) { TheButton().interactable = !on; }, button, 0},
      {"disabled", [&](bool on) { TheButton().SetEnabled(!on); }, button, 0},
      {"inert group", [&](bool on) { group.interactable = !on; }, button, 0},
      {"passing group", [&](bool on) { group.blocksPointer = !on; }, nullptr, 0},
      {"shrunk", [&](bool on) { button->SetLocalScale(on ? 0.0f : 1.0f); }, nullptr, 0},
      {"covered", [&](bool on) { At("Test/Dim").SetActive(on); }, &At("Test/Dim"), 0},
      {"transparent", [&](bool on) { group.alpha = on ? 0 : 1; }, button, 1},
  };
  for (const auto& entry : cases) {
    SCOPED_TRACE(entry.name);
    entry.set(true);
    host->Tap(kMiddle);
    EXPECT_EQ(Ui::At(kMiddle), entry.hit);
    EXPECT_EQ(std::exchange(clicks, 0), entry.clicks);
    // Undone, so that each case differs from the normal state in one thing only.
    entry.set(false);
  }
}

TEST_F(ButtonTest, IsHitWhereItIsTurnedToAndMayGoWhileHeld) {
  TheButton().Owner().SetLocalEuler({0, 0, 90});
  // Turned by 90 degrees the button is tall instead of wide, so 100 to the side misses it and 100
  // up hits it.
  host->Tap(kMiddle + Vec2(100, 0));
  EXPECT_EQ(clicks, 0);
  host->Tap(kMiddle + Vec2(0, 100));
  EXPECT_EQ(clicks, 1);

  host->Press(kMiddle);
  Destroy(TheButton().Owner());
  host->Step();
  host->Release();
  EXPECT_EQ(clicks, 1);
}

using ControlsTest = CanvasTest;

TEST_F(ControlsTest, ToggleSwitchesItsViewsAndReportsChanges) {
  SpawnCanvas(R"({"template": "templates/ui/toggle.json"})");
  auto& toggle = Part<Toggle>("Toggle");
  std::vector<bool> reported;
  toggle.OnValueChanged.Add(&toggle, [&](bool on) { reported.push_back(on); });
  EXPECT_FALSE(At("Test/Toggle/On").IsActive());

  host->Tap(kMiddle);
  // Already on since the tap, so this changes nothing and must not be reported.
  toggle.SetOn(true);
  EXPECT_TRUE(At("Test/Toggle/On").IsActive());
  EXPECT_FALSE(At("Test/Toggle/Off").IsActive());
  host->Tap(kMiddle);

  EXPECT_THAT(reported, testing::ElementsAre(true, false));
}

TEST_F(ControlsTest, TriggerEndsEveryHoldEvenWhenItsWindowHasGone) {
  SpawnCanvas(R"({"name": "Pad", "components": {"Rect": {"size": [80, 80]}, "PointerTrigger": {}}})");
  auto& trigger = Part<PointerTrigger>("Pad");
  std::string seen;
  trigger.OnPointerDown.Add(&trigger, [&] { seen += "down "; });
  trigger.OnDrag.Add(&trigger, [&](Vec2 pixel) { seen += fmt::format("{} ", pixel.x); });
  trigger.OnPointerUp.Add(&trigger, [&] { seen += "up"; });

  host->Press(kMiddle);
  // A pointer that rests is no drag: only the move to x = 20 is noted.
  host->Step(3);
  host->MoveTo(kOutside);
  // Switched off while held, the trigger must still report the end of the hold, and only once.
  trigger.Owner().SetActive(false);
  host->Release();

  EXPECT_EQ(seen, "down 20 up");
}

TEST_F(ControlsTest, InputTakesKeystrokesOnlyWhileEditing) {
  SpawnCanvas(R"({"template": "templates/ui/input.json"})");
  auto& input = Part<TextInput>("Input");
  std::vector<std::string> reported;
  input.OnValueChanged.Add(&input, [&](const std::string& value) { reported.push_back(value); });
  const auto type = [&](const char* text) {
    Input::Get().Type(text);
    host->Step();
  };

  // Set silently, so the first report is "Zoë". What is typed before the tap on the field or after
  // the tap outside is dropped, and one backspace removes both bytes of ë.
  input.SetValueWithoutNotice("Zo");
  type("early");
  host->Tap(kMiddle);
  type("ë");
  host->PressKey(EKey::Backspace);
  host->Tap(kOutside);
  type("late");

  EXPECT_THAT(reported, testing::ElementsAre("Zoë", "Zo"));
}

}  // namespace
}  // namespace tresses
