/*
 * Checks the camera rig against its states: the order in which a visit asks for them, how a
 * transition moves each axis, and how long offsets last. The fixture launches a visit at stage 1
 * and prepares two states of its own, `from` and `to`, which the tests adjust and pass in
 * directly.
 */
#include "support/visit_test.hpp"

namespace tresses {
namespace {

using testing::ElementsAre;

class CameraTest : public VisitTest {
 protected:
  /// Their speeds differ by axis: x eases, y stays and z arrives at once.
  CameraStateConfig from, to;

  CameraTest() {
    for (CameraStateConfig* state : {&from, &to}) {
      state->clipping = {0.1f, 10};
      state->fieldOfView = 30;
      state->movementChangeSpeed = {6, 0, 1000};
      state->rotationChangeSpeed = Vec3(30);
    }
    SaveStageId(1);
    LaunchVisit();
  }

  static CameraView& Rig() { return *Cameras().CameraView(); }
};

TEST_F(CameraTest, FollowsTheVisitAndLeavesTheLettingDownToTheHair) {
  EXPECT_EQ(Cameras().CurrentState()->stateId, "MainMenu");
  EXPECT_THAT(Rig().positionTransform->Position(), IsNear(Cameras().CurrentState()->movementOffset));
  std::vector<std::string> states;
  // Subscribes after the launch, so the list begins with the first change that the stage makes and
  // leaves out "MainMenu".
  Cameras().OnTransitionStarted.Add(&listener, [&](const auto& state) { states.push_back(state.stateId); });
  Stages().StartCurrentStage();
  FinishStage();
  EXPECT_THAT(states, ElementsAre("LookAtChair", "HairReveal", "LookAtFinishedClient", "HairReveal",
                                  "StageFinishedSuccess"));
}

TEST_F(CameraTest, EveryTransitionToAShippedStateEnds) {
  for (const Asset<CameraStateConfig>& state : Resolve<CameraConfig>().cameraStates) {
    Cameras().ChangeCameraStateWithConfig(*state);
    // The wait throws when the event does not come, so a transition that never ended would fail
    // here under its state's name.
    EXPECT_NO_THROW(SecondsUntil(Cameras().OnTransitionEnded)) << state->stateId;
  }
}

TEST_F(CameraTest, EachAxisMovesAtItsOwnSpeedAndAnglesTakeNoShortCut) {
  from.rotation = {0, 350, 0};
  to.rotation = {0, 10, 0};
  to.movementOffset = {1, 1, 1};
  to.distance = 2;
  to.distanceChangeSpeed = 15;
  Cameras().TeleportToState(from);
  Cameras().ChangeCameraStateWithConfig(to);
  host->Step();
  // A step lasts 1/60 s: speed 6 covers a tenth of the way in x, speed 0 nothing in y, and 1000
  // the whole way in z.
  EXPECT_THAT(Rig().positionTransform->Position(), IsNear(Vec3(0.1f, 0, 1)));
  // The yaw goes halfway from 350 to 10 through 180, so the camera faces back. The distance covers
  // a quarter of 2, which puts it 0.5 further along z; the short way round would give 0.5 instead
  // of 1.5.
  EXPECT_THAT(Rig().cameraObject->Owner().Position(), IsNear(Vec3(0.1f, 0, 1.5f)));
}

TEST_F(CameraTest, OffsetsLastUntilAChangeOrAStateThatForbidsThem) {
  const auto depth = [&] {
    host->Step();
    return Rig().positionTransform->Position().z;
  };
  Cameras().TeleportToState(from);
  Cameras().SetPositionOffset(kForward, false);
  Cameras().MoveOffset(kForward);
  EXPECT_FLOAT_EQ(depth(), 2);
  Cameras().ChangeCameraStateWithConfig(from);
  EXPECT_FLOAT_EQ(depth(), 0);

  // The current state is this very object, so the change takes effect without another transition.
  from.allowsOffsets = false;
  Cameras().SetPositionOffset(kForward, true);
  // Passing true moves the rig at once, before any step; the next frame then drops the offset.
  EXPECT_FLOAT_EQ(Rig().positionTransform->Position().z, 1);
  EXPECT_FLOAT_EQ(depth(), 0);
}

TEST_F(CameraTest, AskingForTheCurrentStateWarnsAndForAnUnknownOneFails) {
  Cameras().OnTransitionStarted.Add(&listener, [] { ADD_FAILURE() << "a transition started"; });
  Cameras().ChangeCameraState("MainMenu", false);
  EXPECT_THAT(log.warnings, ElementsAre(testing::HasSubstr("already in this state")));
  EXPECT_ANY_THROW(Cameras().ChangeCameraState("Ceiling", false));
}

}  // namespace
}  // namespace tresses
