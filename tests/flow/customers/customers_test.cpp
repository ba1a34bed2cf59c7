/*
 * Follows the customer from the door to the chair and out again, checking movement, reactions,
 * gaze, timed triggers, departure and hiding. The helpers look up the current customer at each
 * call, because a launch, a restart or a spawn can put another in her place. Movement is sampled
 * as the frames pass, so that a jump between two moments shows up as speed. Animator states tell
 * the tests how far she has come.
 */
#include "flow/customers/customers_config.hpp"
#include "flow/stars/stars_service.hpp"
#include "idle/interlude/i_idle_service.hpp"
#include "platform/animation/animator.hpp"
#include "platform/render/particles/particle_system.hpp"
#include "support/allocation_counter.hpp"
#include "support/visit_test.hpp"

namespace tresses {
namespace {

class CustomersTest : public VisitTest {
 protected:
  static CustomerView& Customer() { return *Customers().CurrentCustomer(); }
  static bool Plays(std::string_view state) { return Customer().animatorCached->IsInState(state); }
  static Vec3 Facing() { return Customer().Owner().Forward(); }
  static Vec3 ChairFacing() { return Customers().Chair()->chairTransform->Forward(); }
};

TEST_F(CustomersTest, SheWalksInSitsTurnsWithTheChairAndGetsUpWithoutAJumpAtAnyFrameRate) {
  // The slower rate makes each step three times as long, which would expose movement that
  // overshoots or snaps at the end of a frame.
  for (const float framesPerSecond : {60.0f, 20.0f}) {
    SaveStageId(1);
    LaunchVisit();
    host->frameSeconds = 1 / framesPerSecond;
    Vec3 last = Customer().Owner().Position();
    float topSpeed = 0, mostTwist = 0;
    // The condition doubles as a probe: it is evaluated as the frames pass, and it records the top
    // speed and the largest twist before it answers whether the state has been reached.
    const auto follow = [&](std::string_view state) {
      SecondsUntil([&] {
        const Vec3 position = Customer().Owner().Position();
        // The exchange stores the new position and yields the old one. At 20 frames a second a
        // step of 0.07 gives a speed of 1.4, just below the limit of 1.45 checked at the end.
        topSpeed =
            std::max(topSpeed, glm::distance(position, std::exchange(last, position)) * framesPerSecond);
        // Compared only in the seated state, since on her walk she has no reason to face as the
        // chair does.
        if (Plays("Seated")) mostTwist = std::max(mostTwist, glm::distance(Facing(), ChairFacing()));
        return Plays(state);
      });
    };

    follow("Wave");
    Stages().StartCurrentStage();
    follow("Seated");
    // Wins from inside the start event, so the state ends at once. By then the chair must already
    // have turned her round completely.
    States().OnStateStarted.Add(&listener, [] {
      EXPECT_THAT(Facing(), IsNear(-kForward, 0.01f));
      States().WinCurrentState();
    });
    follow("Delighted");
    EXPECT_THAT(Customer().Owner().Position(), IsNear(Vec3(0, 0, 0.9f), 0.02f));
    EXPECT_LT(topSpeed, 1.45f);
    EXPECT_LT(mostTwist, 0.1f);
  }
}

TEST_F(CustomersTest, OnlyThreeStarsDelightHer) {
  for (const bool happy : {true, false}) {
    LaunchVisit();
    // Starts empty, so an event that is not raised fails both rounds, including the one that
    // expects false.
    std::optional<bool> reaction;
    Customers().OnCustomerEndReaction.Add(&listener, [&](bool value) { reaction = value; });
    Resolve<IStarsService>().MissStars(happy ? 0 : 1);
    FinishStage();
    SecondsUntil([&] { return Plays(happy ? "Delighted" : "Disappointed"); });
    EXPECT_EQ(reaction, happy);
    EXPECT_EQ(Customer().Owner().GetInChildren<ParticleSystem>()->IsEmitting(), happy);
  }
}

TEST_F(CustomersTest, AfterAStatePlayedFromTheFrontSheReactsInHerSeat) {
  PatchStage(0, R"({"states": ["Accessory"]})");
  LaunchVisit();
  RunToState();
  // Shortly after the start she is compared with the chair and not with a fixed direction, because
  // what counts here is that they agree.
  host->Run(0.3f);
  EXPECT_THAT(Facing(), IsNear(ChairFacing(), 0.1f));
  host->Run(1);
  FinishStage();
  SecondsUntil(Customers().OnCustomerEndReaction);
  // The event comes before the animator has entered the new state, so it gets one more frame.
  host->Step();
  EXPECT_TRUE(Plays("SeatedDelighted"));
  EXPECT_THAT(Facing(), IsNear(kForward));
  EXPECT_THAT(ChairFacing(), IsNear(kForward));
}

TEST_F(CustomersTest, TheOneWhoLeavesKeepsClearOfTheNextAndIsDestroyedWithHerCopy) {
  for (const bool retry : {false, true}) {
    SaveStageId(1);
    LaunchVisit();
    // A Ref turns false when its object is destroyed. That is how the test notices both
    // departures, and why it does not keep plain references.
    const Ref leaving(Customer());
    const Ref copy(Customers().SpawnCustomerCopy());
    retry ? Stages().RestartPreviousStage() : Stages().SkipCurrentStage();
    host->Step();
    // The copy is gone after a single frame, while the customer herself lives on for the despawn
    // delay.
    EXPECT_FALSE(copy);

    float nearest = 9;
    const float lasted = SecondsUntil([&] {
      // Must come first: once she is destroyed, her position can no longer be read.
      if (!leaving) return true;
      nearest = std::min(nearest, glm::distance(leaving->Owner().Position(), Customer().Owner().Position()));
      return false;
    });
    EXPECT_THAT(lasted, TakesSeconds(Resolve<CustomersConfig>().despawnDelay));
    EXPECT_GT(nearest, 0.5f);
  }
}

TEST_F(CustomersTest, HerEyesHoldADirectionAndThenWanderAndAHastyReactionIsDropped) {
  LaunchVisit();
  RunToState();
  Animator& animator = *Customer().animatorCached;
  // Sideways 3 and upwards 4 have length 5, which gives 0.6 and 0.8. The depth of 9 does not
  // count, and the sideways sign is reversed in the animator's parameter.
  Customers().ChangeLookPosition(Customer().eyesCenterTransform->Position() + Vec3(3, 4, 9));
  Customers().ShowFaceAnimationFailure();
  host->Step();
  // Comes one frame after the failure and must be ignored, so the unhappy face is still playing a
  // second later.
  Customers().ShowFaceAnimationSuccess();
  host->Run(1);
  EXPECT_TRUE(Plays("Unhappy"));
  EXPECT_THAT(Vec2(animator.GetFloat("EyeLeftRight"), animator.GetFloat("EyeTopBotom")),
              IsNear(Vec2(-0.6f, 0.8f)));
  EXPECT_FALSE(animator.GetBool("EyeRandom"));
  // The gaze still holds after about one second and has been released after about 2.3.
  host->Run(1.3f);
  EXPECT_TRUE(animator.GetBool("EyeRandom"));
}

// Triggers that her animator lacks are logged by name, which shows the order in which they fired.
TEST_F(CustomersTest, EachKeyOfHerPathFiresOnceAndOnlyTheFirstThatIsDueInAFrame) {
  // Two keys share the time 0.5, of which the first listed wins, and the last key belongs to a
  // path that is not taken.
  Patch("configs/customers/animation_keys.json", R"({"animationKeys": [
      {"pathId": "SpawnToDesk", "triggerTime": 0, "triggerId": "AtTheStart"},
      {"pathId": "SpawnToDesk", "triggerTime": 0.5, "triggerId": "OnAFrame"},
      {"pathId": "SpawnToDesk", "triggerTime": 0.5, "triggerId": "InTheSameFrame"},
      {"pathId": "DeskToGameplay", "triggerTime": 0.25, "triggerId": "OnAnotherPath"}]})");
  SaveStageId(1);
  LaunchVisit();
  // Frames of a quarter second end exactly on the keys, which must not fire again in the frame after.
  host->frameSeconds = 0.25f;
  Customers().SetCustomersPath("SpawnToDesk");
  // A custom trigger runs on its own clock, so it may fire in the same frame as a key of the path.
  Customer().animationController->FireCustomTrigger("HalfASecondLater", 0.5f);
  // Drops what was logged before, so that only the four frames below are counted.
  log.TakeErrors();

  std::vector<std::string> fired;
  for (int frame = 1; frame <= 4; ++frame) {
    host->Step();
    for (const std::string& error : log.TakeErrors()) {
      // The trigger's name is the last quoted part of the message. For a text ending in "Abc" the
      // search finds the space before the opening quote, and the length leaves out both quotes.
      const size_t name = error.rfind(" \"");
      fired.push_back(fmt::format("{} {}", frame, error.substr(name + 2, error.size() - name - 3)));
    }
  }
  EXPECT_THAT(fired, testing::ElementsAre("1 AtTheStart", "2 OnAFrame", "2 HalfASecondLater"));
}

TEST_F(CustomersTest, TheInterludeHidesHerAndTheChairUntilItEnds) {
  SaveStageId(1);
  LaunchVisit();
  Resolve<IIdleService>().OnIdleStarted.Raise();
  // She arrives while the interlude is running, so hiding whoever was there at its start would not
  // be enough.
  Customers().SpawnCustomer("Mia");
  EXPECT_FALSE(Customer().Owner().IsActive());
  EXPECT_FALSE(Customers().Chair()->Owner().IsActive());
  Resolve<IIdleService>().OnIdleEnded.Raise();
  EXPECT_TRUE(Customer().Owner().IsActive());
  EXPECT_TRUE(Customers().Chair()->Owner().IsActive());
}

TEST_F(CustomersTest, AFrameInTheChairAllocatesNothing) {
  LaunchVisit();
  RunToState();
  // Sitting down and settling may still allocate, so the count begins five seconds later.
  host->Run(5);
  const size_t before = AllocationCount();
  host->Run(2);
  EXPECT_EQ(AllocationCount(), before);
}

}  // namespace
}  // namespace tresses
