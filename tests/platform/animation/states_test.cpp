/*
 * Plays small controllers written as JSON and reads the result off a probe: the level that the
 * clips drive and the letters that events append. Make builds the animated object, triggers,
 * parameters or Play choose its state, and LevelAfter lets time pass before it reads. Expected
 * levels follow from key times, speed and fade. Faults in a controller's text must throw while it
 * is made, whereas faults during play are logged and play goes on.
 */
#include "animator_fixture.hpp"
#include "support/allocation_counter.hpp"

namespace tresses {

REGISTER_TYPE(AnimationProbe);

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Low and High hold 0 and 10, while Top climbs from 20 to 30 in one second, so a level tells the
// state and, in Top, the clip's time too. Low is listed first and is where play begins.
constexpr const char* kPoses = R"x("triggers": ["Low", "High", "Top"], "layers": [{
  "states": [{"name": "Low", "clip": LEVEL([0, 0]), "fade": 0.5},
             {"name": "High", "clip": LEVEL([0, 10]), "fade": 0.5},
             {"name": "Top", "clip": LEVEL([0, 20], [1, 30])}],
  "anyState": [{"to": "Low", "trigger": "Low"}, {"to": "High", "trigger": "High"},
               {"to": "Top", "trigger": "Top", "fade": 0.5}]}])x";

TEST_F(AnimatorTest, InterruptedCrossFadesNeverPop) {
  Make(kPoses);
  animator->SetTrigger("High");
  // Half of the 0.5 s fade is over, so the level is half way from 0 to 10.
  EXPECT_NEAR(LevelAfter(0.25f), 5, 1e-3);

  float steepest = 0;
  for (int i = 0; i < 40; ++i) {
    animator->SetTrigger(std::array{"Top", "Low", "High"}[i % 3]);
    // The triggers come 0 to 18 frames apart, fewer than the 30 frames of a fade, so each fade is
    // interrupted, some before their first frame.
    for (int frame = 0; frame < i % 7 * 3; ++frame) {
      const float before = probe->level;
      steepest = std::max(steepest, std::abs(LevelAfter(1.0f / 60) - before));
    }
  }
  // Going from 0 to 30 in 30 frames takes 1 a frame on average, and Top's own climb is about 0.17
  // a frame. A pop between two held poses would be 10 or more.
  EXPECT_LT(steepest, 1.3f);
  EXPECT_NEAR(LevelAfter(2), 30, 1e-3);
}

TEST_F(AnimatorTest, TheLastTriggerWinsAndNoneIsKeptForLater) {
  Make(kPoses);
  animator->SetTrigger("Low");  // where it is already
  animator->SetTrigger("High");
  animator->SetTrigger("Top");
  for (int frame = 0; frame < 45; ++frame) {
    host->Step();
    // Asking again for the state already entered must not restart it: 45 frames are 0.75 s, which
    // gives 20 + 7.5.
    animator->SetTrigger("Top");
  }
  EXPECT_NEAR(probe->level, 27.5f, 1e-3);
  EXPECT_NEAR(LevelAfter(3), 30, 1e-3);
}

TEST_F(AnimatorTest, PlayGoesOnInTheSameStateUnlessAskedToStartOver) {
  Make(kPoses);
  animator->Play("Top");
  host->Run(0.2f);
  animator->Play("Top");
  // Play enters without a fade and its second call changes nothing, so the clip stands at 0.4 s
  // and not at 0.2 s.
  EXPECT_NEAR(LevelAfter(0.2f), 24, 1e-3);
  animator->PlayFromStart("Top");
  EXPECT_NEAR(LevelAfter(0.1f), 21, 1e-3);
}

TEST_F(AnimatorTest, HoldsWhileDisabledOrTimeIsStoppedAndStartsOverWithItsObject) {
  Make(kPoses);
  animator->Play("Top");
  host->Run(0.1f);
  animator->SetEnabled(false);
  EXPECT_NEAR(LevelAfter(1), 21, 1e-3);
  animator->SetEnabled(true);
  Time::SetScale(0);
  EXPECT_NEAR(LevelAfter(1), 21, 1e-3);
  animator->realTime = true;
  // The time scale is still 0, so this step from 0.1 s to 0.2 s of the clip comes from real time
  // alone.
  EXPECT_NEAR(LevelAfter(0.1f), 22, 1e-3);

  object->SetActive(false);
  object->SetActive(true);
  // Unlike disabling the animator, switching its object off forgets the state: play is back in
  // Low.
  EXPECT_EQ(LevelAfter(0.1f), 0);
}

TEST_F(AnimatorTest, TransitionsWaitForTheirConditionsAndExitTimes) {
  Make(R"x("triggers": ["Stop"], "bools": {"On": false}, "floats": {"Pace": 0}, "layers": [{"states": [
    {"name": "Rest", "transitions": [{"to": "Bounce",
        "when": [{"parameter": "On", "is": true}, {"parameter": "Pace", "above": 1, "below": 2}]}]},
    {"name": "Bounce", "clip": LEVEL([0, 0], [1, 1]), "loop": true, "speed": 2,
     "transitions": [{"to": "Done", "trigger": "Stop", "exitTime": 1}]},
    {"name": "Done"}]}])x");
  // Each pair fails one condition, and the limits themselves do not count, so a pace of 1 or 2 is
  // refused. Rest has no use for Stop, which must not be kept until Bounce, where it would be
  // taken.
  for (const auto& [on, pace] : {std::pair(false, 1.5f), {true, 1}, {true, 2}}) {
    animator->SetBool("On", on);
    animator->SetFloat("Pace", pace);
    animator->SetTrigger("Stop");
    host->Step();
    EXPECT_TRUE(animator->IsInState("Rest"));
  }
  animator->SetFloat("Pace", 1.5f);
  // At speed 2, 1.1 s make 2.2 laps. One frame lost on entering Bounce would put the level off by
  // 0.03, beyond the tolerance.
  EXPECT_NEAR(LevelAfter(1.1f), 0.2f, 1e-3);
  animator->SetTrigger("Stop");
  // An exit time of 1 on a loop means the end of the current lap. The trigger waits for it: 0.2 +
  // 0.7 is still within the lap, and 0.05 s more complete it.
  EXPECT_NEAR(LevelAfter(0.35f), 0.9f, 1e-3);
  host->Run(0.05f);
  EXPECT_TRUE(animator->IsInState("Done"));
}

TEST_F(AnimatorTest, EventsComeOnceEachAtAnyFrameRate) {
  // At 3 frames a second one frame spans more than three laps of 0.1 s, whose events must all be
  // caught up in order.
  for (const float rate : {3.0f, 20.0f, 60.0f, 120.0f, 144.0f}) {
    host->frameSeconds = 1 / rate;
    // Five laps that are shorter than the longest frame, then a state that ends.
    Make(R"x("layers": [{"states": [
      {"name": "Spin", "clip": LEVEL([0, 0], [0.1, 1]), "loop": true, "transitions": [{"to": "Once", "exitTime": 5}],
       "events": [{"time": 0, "call": "A"}, {"time": 0.1, "call": "B"}]},
      {"name": "Once", "clip": LEVEL([0, 0], [1, 1]), "fade": 0.3,
       "events": [{"time": 0, "call": "B"}, {"time": 1, "call": "A"}]}]}])x");
    // Exit times count laps and event times count seconds. Five laps take 0.5 s, which leaves Once
    // at 0.5 s with its fade of 0.3 s over.
    EXPECT_NEAR(LevelAfter(1), 0.5f, 1e-3) << rate;
    // Each lap gives AB and Once adds its B at time 0. The end of the fifth lap must not begin a
    // sixth with another A.
    EXPECT_EQ(probe->calls, "ABABABABABB") << rate;
    host->Run(3);
    EXPECT_EQ(probe->calls, "ABABABABABBA") << rate;
  }
}

TEST_F(AnimatorTest, FaultsInPlayAreLoggedAndTheRestGoesOn) {
  Make(R"x("bools": {"On": false}, "layers": [{"states": [
    {"name": "Idle", "events": [{"call": "Fails"}, {"call": "A"}]}]}])x");
  // "On" exists, but as a bool: a name is looked up among the parameters of the kind asked for.
  animator->SetTrigger("On");
  animator->SetFloat("On", 1);
  animator->Play("Gone");
  host->Run(1);
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("no trigger \"On\""), HasSubstr("no float \"On\""),
                                            HasSubstr("no state \"Gone\""), HasSubstr("on purpose")));
  EXPECT_EQ(probe->calls, "A");
}

TEST_F(AnimatorTest, PlayingAllocatesNothing) {
  Make(kPoses);
  Make(
      R"x("layers": [{"states": [{"name": "Tick", "loop": true, "speed": 4, "events": [{"call": "A"}]}]}])x");
  const Ref<Animator> poses = Scenes::FindAll<Animator>().front();
  host->Step(2);
  const size_t before = AllocationCount();
  for (const char* trigger : {"High", "Top", "Low"}) {
    poses->SetTrigger(trigger);
    host->Run(0.3f);
  }
  EXPECT_EQ(AllocationCount(), before);
  // A state without a clip lasts 1 s, so at speed 4 a lap takes 0.25 s. Two frames and 0.9 s see
  // laps begin at 0, 0.25, 0.5 and 0.75 s.
  EXPECT_EQ(probe->calls, "AAAA");
}

TEST_F(AnimatorTest, OneMadeSwitchedOffTakesNoMemoryWhenFirstSwitchedOnAndPlayed) {
  Make(kPoses);
  const Ref<SceneObject> playedBefore = object;  // so that the list of those that play has room for one
  Make(kPoses, false);
  host->Step(2);
  playedBefore->SetActive(false);
  const size_t before = AllocationCount();
  object->SetActive(true);
  animator->SetTrigger("Top");
  host->Run(0.3f);
  EXPECT_EQ(AllocationCount(), before);
  EXPECT_GT(probe->level, 0);
}

TEST_F(AnimatorTest, BrokenControllersAreContentErrors) {
  // Each fragment completes a state S in a controller whose one parameter is the float F. The
  // event at 2 s is refused because S has no clip there and so counts as 1 s long.
  const std::pair<std::string, const char*> cases[] = {
      {R"("transitions": [{"to": "Gone", "exitTime": 1}])",
       "transitions[0].to: the layer has no state \"Gone\""},
      {R"("transitions": [{"to": "S", "trigger": "Go"}])", "trigger: \"Go\" is not in triggers"},
      {R"("transitions": [{"to": "S", "when": [{"parameter": "F", "is": true}]}])", "\"F\" is not in bools"},
      {R"("transitions": [{"to": "S"}])", "needs a trigger, a condition or an exit time"},
      {R"("blendBy": "G", "blend": [{"at": 0}])", "\"G\" is not in floats"},
      {R"("blendBy": "F", "blend": [{"at": 1}, {"at": 1}])", "the points must rise"},
      {R"("events": [{"time": 2, "call": "A"}])", "the clip's length of 1 s"},
      {R"("events": [{"call": "Gone"}])", "an event calls \"Gone\""},
      {R"("clip": "models/chair.glb#Gone")", "models/chair.glb#Gone: there is no such clip"},
      {R"x("clip": LEVEL([1, 0], [1, 1]))x", "keys[1]: the times must rise"},
      {R"("clip": {"curves": [{"property": "size", "keys": [[0, 1]]}]})", "property: must be position"},
      {R"("clip": {"curves": [{"path": "Gone", "property": "scale", "keys": [[0, 1]]}]})",
       "scale of \"Gone\""},
      {R"("clip": {"curves": [{"property": "Animator.realTime", "keys": [[0, 1]]}]})", "cannot be animated"}};
  for (const auto& entry : cases) {
    const auto make = [&] {
      Make(R"("floats": {"F": 0}, "layers": [{"states": [{"name": "S", )" + entry.first + "}]}]");
    };
    EXPECT_THAT(make, testing::ThrowsMessage<ContentError>(HasSubstr(entry.second)));
  }
}

}  // namespace
}  // namespace tresses
