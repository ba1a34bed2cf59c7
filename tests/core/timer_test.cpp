/*
 * Checks when timer callbacks run, on which clock, and what cancels them. `Note` makes callbacks
 * that add a name and the frame number to `trace`, and `After` steps some frames and hands back
 * what they added. A frame lasts 0.25 s here, so a wait of 1 s ends four frames after it began.
 */
#include "core/timer/timer.hpp"

#include "core/timer/transform_utils.hpp"
#include "support/game_test.hpp"

namespace tresses {
namespace {

class TimerTest : public EngineTest {
 protected:
  TimerTest() { host->frameSeconds = 0.25f; }

  /// Notes its name and the frame in which it runs.
  Timer::Callback Note(const std::string& name) {
    return [this, name] { trace += fmt::format("{}{} ", name, Time::Frame()); };
  }
  std::string After(int frames) {
    host->Step(frames);
    return std::exchange(trace, {});
  }

  std::string trace;
};

TEST_F(TimerTest, WaitsOnItsClockAndNeverCallsAtOnce) {
  Timer::Delay(-1, Note("now"));
  Timer::Delay(1, Note("game"));
  Timer::DelayUnscaled(1, Note("real"));
  Timer::Delay(0.25f,
               [this](const Timer::Arguments& args) { Note(std::any_cast<const char*>(args.at(0)))(); },
               {"args"});
  EXPECT_EQ(trace, "");

  Time::SetScale(0);
  // With game time stopped, the unscaled wait still ends in frame 4, and the negative delay runs
  // in the first frame rather than inside the call.
  EXPECT_EQ(After(8), "now1 real4 ");
  Time::SetScale(1);
  // Game time resumes after frame 8, so 0.25 s ends in frame 9 and 1 s in frame 12.
  EXPECT_EQ(After(8), "args9 game12 ");
  EXPECT_EQ(Scenes::FindAll<Timer>().size(), 1u);
}

TEST_F(TimerTest, RepeatsAndSequences) {
  Timer::Periodic(0.5f, 3, Note("p"));
  Timer::Periodic(0.5f, 0, Note("never"));
  Timer::Periodic(0.5f, -2, Note("never"));
  EXPECT_EQ(After(10), "p2 p4 p6 ");

  Timer::Sequenced(0.5f, {Note("a"), Note("b")});
  Timer::Sequenced({0.25f, 1}, {Note("x"), Note("y")});
  EXPECT_THROW(Timer::Sequenced(std::vector<float>{1}, {Note("never"), Note("never")}), std::runtime_error);
  // Both sequences start after frame 10, and each wait begins where the previous one ended: x
  // after 0.25 s in frame 11, y a full second later in frame 15.
  EXPECT_EQ(After(10), "x11 a12 b14 y15 ");

  Timer::Periodic(1, Timer::kForever, Note("f"));
  EXPECT_EQ(After(13), "f24 f28 f32 ");
}

TEST_F(TimerTest, WaitsGoWithTheTimerObjectOrTheirOwner) {
  Timer::Delay(1, Note("dropped"));
  Destroy(At("Timer"));
  host->Step();

  SceneObject& owner = CreateObject("Owner");
  Timer::Delay(1, owner, Note("orphan"));
  Timer::Delay(1, Note("fresh"));
  Destroy(owner);
  // The new timer starts after frame 1, so its wait of 1 s ends in frame 5. The wait tied to the
  // destroyed owner is gone.
  EXPECT_EQ(After(8), "fresh5 ");
}

struct TimerTestInstaller : Installer {
  void InstallBindings(Container&) override {}
  REFLECT(TimerTestInstaller)
};
REGISTER_TYPE(TimerTestInstaller);

using TimerScenesTest = GameTest;

TEST_F(TimerScenesTest, TheTimerGoesWithTheGamesSceneAndNoOther) {
  Patch("project.json",
        R"({"scenes": [{"name": "Game", "file": "game.json"}, {"name": "Salon", "file": "salon.json"}]})");
  content.Write("game.json", R"({"installers": [{"$type": "TimerTestInstaller"}], "objects": []})");
  content.Write("salon.json", R"({"objects": []})");
  StartEngine();
  Scenes::Load("Game");
  Scenes::Load("Salon");
  host->Step();
  Scenes::SetActive("Salon");

  int calls = 0;
  Timer::Delay(1, [&] { ++calls; });
  Timer::Delay(2, [&] { ++calls; });
  Scenes::Unload("Salon");
  // Falls between the two waits, so the second is still pending when its scene is unloaded below.
  host->Run(1.5f);
  EXPECT_EQ(calls, 1) << "the salon's first use made the timer, yet its waits outlive it";

  Scenes::Unload("Game");
  host->Run(1);
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(Scenes::FindAll<Timer>().empty());
}

TEST_F(TimerTest, SpawnDropsTheTemplatesPose) {
  content.Write("comb.json", R"({"position": [1, 2, 3], "rotation": [0, 90, 0], "scale": 2})");
  SceneObject& hand = CreateObject("Hand");
  hand.SetPosition(kUp);
  EXPECT_EQ(Utils::Spawn(LoadTemplate("comb.json"), hand).LocalToWorld(), hand.LocalToWorld());
}

}  // namespace
}  // namespace tresses
