/*
 * Plays the cutting minigame with the real scene and checks steering, hair, dots, win, hints and
 * the authoring tools. The stick moves the tool over a surface given by two values, along and
 * across; the blades shorten the locks they meet, and dots on the line are counted towards the
 * win. Some tests steer with the finger, others set the two values or move the dots directly to
 * reach a state quickly. The scissors do not count at first, so most tests begin with Start, which
 * waits for that. The path view disappears with the win, so references into it must not be used
 * afterwards.
 */
#include "flow/camera/i_camera_service.hpp"
#include "flow/gameplay_states/i_gameplay_states_service.hpp"
#include "flow/stages/i_stages_service.hpp"
#include "flow/tools/i_tools_service.hpp"
#include "hair/cutting/hair_raycaster.hpp"
#include "hair/model/i_hair_service.hpp"
#include "minigames/path/cutting/i_cutting_services.hpp"
#include "minigames/path/cutting/scissors.hpp"
#include "platform/audit.hpp"
#include "support/allocation_counter.hpp"
#include "support/picture_test.hpp"

namespace tresses {
namespace {

using testing::Contains;
using testing::HasSubstr;

constexpr std::string_view kCuttingStage = "configs/stages/cutting_v.json";
constexpr std::string_view kPath = "templates/minigames/cutting/fern_path.json";
constexpr Vec2 kThumb{270, 300};
// Finger travel for a full push: a stick of 0.5 moves the finger 96 pixels.
constexpr float kStickPixels = 192;

/// The V cut, in the real salon.
class CuttingTest : public PictureTest {
 protected:
  Object listener;

  // Makes the V cut the only stage, so a plain launch leads to it. Further patches must be made
  // before the launch that is to read them.
  CuttingTest() { Patch("configs/stages.json", fmt::format(R"({{"stages": ["{}"]}})", kCuttingStage)); }

  void RunToCutting() {
    LaunchGame();
    // A failed ASSERT leaves only this helper, not the test that called it.
    ASSERT_TRUE(host->RunUntil([] { return States().CurrentState() == EGameplayState::HairCutting; }, 30));
  }
  /// Until the camera has arrived and the scissors count.
  void Start() {
    RunToCutting();
    host->Run(2);
  }

  void Push(Vec2 stick, float seconds) {
    host->Press(kThumb);
    host->MoveTo(kThumb + stick * kStickPixels);
    // The wait is one frame shorter than asked, so `seconds` has to be longer than a frame.
    host->Run(seconds - host->frameSeconds);
    host->Release();
  }
  /// Brings the next dots to the scissors, one at a time.
  void TouchDots(int count) {
    for (const auto& dot : Line().colliderList) {
      // Dots already counted are disabled and skipped without using up `count`, so successive
      // calls carry on where the last one stopped.
      if (!dot->IsEnabled() || count-- <= 0) continue;
      // The dot goes to the scissors and not the other way round, so the tool's place on the
      // surface does not change.
      dot->Owner().SetPosition(Scissors().Position());
      host->Step(2);
    }
  }
  /// Holds the scissors at that place of the surface until the lock there can be cut again.
  void CutAt(float along, float across) {
    // Sets the place directly, without the stick. Along runs from 0 to 1 between the ends; across
    // runs from 0 at the bottom to 1 at the top of the band.
    Game().CurrentPath().xLerpValue = along;
    Game().CurrentPath().yLerpValue = across;
    host->Run(0.6f);
  }

  static IGameplayStatesService& States() { return Resolve<IGameplayStatesService>(); }
  static IHairCuttingService& Game() { return Resolve<IHairCuttingService>(); }
  static SceneObject& Scissors() { return Resolve<IToolsService>().CurrentTool()->Owner(); }
  static HairRaycaster& Edge() { return *Scissors().GetInChildren<HairRaycaster>(); }
  static HairCuttingColliders& Line() {
    return *Game().PathView()->Owner().GetInChildren<HairCuttingColliders>();
  }
  static const std::vector<Ref<HairCuttingMesh>>& Locks() {
    return Resolve<IHairService>().Hair()->GetHairView(EHairType::Lifted).hairCuttingMeshes;
  }
  static float Property(const HairCuttingMesh& lock, PropertyId id) {
    return lock.hairRenderer->OwnMaterial().GetFloat(id);
  }
  static HairCuttingMesh& ShortestLock() {
    // The reveal is the share of a lock that is still there, so the smallest value marks the
    // shortest lock. The list must not be empty, since the result is dereferenced at once.
    return **std::min_element(Locks().begin(), Locks().end(), [](const auto& a, const auto& b) {
      return Property(*a, kRevealProperty) < Property(*b, kRevealProperty);
    });
  }
  static Vec2 PixelOf(Vec3 point) {
    return Vec2(Resolve<ICameraService>().CameraView()->cameraObject->WorldToScreenPoint(point));
  }
};

TEST_F(CuttingTest, TheStickMovesTheScissorsFlipsThemAndTurnsTheView) {
  Start();
  HairCuttingPath& surface = Game().CurrentPath();
  const HairCuttingCameraOffset& view = *Game().CameraOffset();
  const float startYaw = view.rotationOffset.y;
  const SceneObject& blades = *Scissors().Children().front();

  Push({0.5f, 0}, 2);
  // Half a push for 2 seconds equals a full push for one, so the tool has moved by its speed per
  // second, and the view has turned by the camera's.
  EXPECT_NEAR(surface.xLerpValue, surface.toolSpeed.x, 0.005f);
  EXPECT_NEAR(view.rotationOffset.y, startYaw - view.cameraSpeed, 0.3f);
  EXPECT_THAT(blades.LocalEuler(), IsNear(Vec3(0, 270, 75), 0.1f));

  Push({-1, 0}, 0.03f);
  // From 75 to 265 degrees is 190 upwards but 170 downwards through 0, so a short push to the left
  // must first lower the angle.
  EXPECT_LT(blades.LocalEuler().z, 75) << "the shorter way leads through 0";
  Push({-1, 0}, 3);
  EXPECT_THAT(blades.LocalEuler(), IsNear(Vec3(30, 270, 265), 0.1f));
  EXPECT_EQ(view.rotationOffset.y, startYaw);

  Push({0, 1}, 2);
  // The long push left brought the tool back to the start of the surface, so pushing up ends at
  // point 0 of the last row.
  EXPECT_THAT(Scissors().Position(), IsNear(surface.paths.back()->Point(0))) << "the very top of the band";
  EXPECT_FALSE(Game().PathView()->ftue->IsActiveSelf());
}

TEST_F(CuttingTest, ALockOnlyGetsShorterAndFallsWhenCutNearItsRoot) {
  Start();
  EXPECT_EQ(Edge().TotalCutAmount(), 0) << "the scissors start beside the hair";
  int snips = 0;
  ScissorsToolAnimation::OnScissorSnip.Add(&listener, [&] { ++snips; });

  CutAt(0.5f, 0.4f);
  // This same lock is followed to the end of the test, even after others may have become shorter.
  HairCuttingMesh& lock = ShortestLock();
  const float reveal = Property(lock, kRevealProperty);
  EXPECT_LT(reveal, 0.5f);
  EXPECT_GT(snips, 0);
  const ParticleSystem& clippings = *Edge()._particleSystem;
  EXPECT_FALSE(clippings.Particles().empty());
  EXPECT_EQ(clippings.startColor, Resolve<IHairService>().HairColorConfig()->topColor);

  float cut = 0;
  for (const auto& each : Locks()) cut += 1 - Property(*each, kRevealProperty);
  // The total is the mean over the locks of what each has lost: one lock of ten at a reveal of 0.4
  // would give 0.06.
  EXPECT_NEAR(Edge().TotalCutAmount(), cut / static_cast<float>(Locks().size()), 1e-5f);

  // A pass nearer the tip than the earlier cut must not give the lock its length back.
  CutAt(0.5f, 0.1f);
  EXPECT_EQ(Property(lock, kRevealProperty), reveal);

  // Puts the lock's fall limit exactly at its present cut, so the next cut higher up makes it
  // fall. It then keeps its reveal and loses its collider, so it cannot be cut again.
  lock.hairFallUVPositionY = 1 - reveal;
  CutAt(0.5f, 0.6f);
  host->Run(1);
  EXPECT_EQ(Property(lock, kIsFallingProperty), 1);
  EXPECT_NEAR(Property(lock, kFallAmountProperty), 0.027f, 0.007f);
  EXPECT_EQ(Property(lock, kRevealProperty), reveal);
  EXPECT_FALSE(lock.hairCollider->IsEnabled());
}

TEST_F(CuttingTest, HairBelowTheCutIsGoneFromThePicture) {
  Start();
  // The line and the hand would otherwise cover the pixels that are sampled.
  Game().PathView()->Owner().Find("Line")->SetActive(false);
  Game().PathView()->ftue->SetActive(false);
  const HairCuttingPath& surface = Game().CurrentPath();
  // Two points on either side of the cut made below at 0.75: row 2 is the middle of the band and
  // row 4 lies higher.
  const Vec2 above = PixelOf(surface.paths[4]->Point(0.4f)), below = PixelOf(surface.paths[2]->Point(0.4f));
  const auto isBlue = [](const Image& picture, Vec2 pixel) {
    // Blue must clearly exceed red and slightly exceed green. For example 0.3, 0.5, 0.6 passes, as
    // 0.6 is above 0.48 and 0.525.
    const Color color = picture.At(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
    return color.b > 1.6f * color.r && color.b > 1.05f * color.g;
  };
  // Shows before the cut that this pixel really lies on hair, or its absence later would prove
  // nothing.
  EXPECT_TRUE(isBlue(Picture(), below));

  // Thirty cuts sweep from 0.1 to 0.97 along the band; the second after them gives cut pieces time
  // to fall.
  for (int step = 0; step < 30; ++step) CutAt(0.1f + 0.03f * static_cast<float>(step), 0.75f);
  host->Run(1);
  const Image picture = Picture();
  EXPECT_TRUE(isBlue(picture, above));
  EXPECT_FALSE(isBlue(picture, below));
}

TEST_F(CuttingTest, DotsCountOnceOfferTheButtonAndThenWinASecondLater) {
  Patch(kPath, R"({"components": {"HairCuttingPathView": {"passThreshold": 0.8}}})");
  RunToCutting();
  host->Step();
  std::vector<float> shares;
  Game().HairPercent.Add(&listener, [&](float share) { shares.push_back(share); });
  auto& registry = Resolve<IHairCuttingColliderService>();
  // Leaves ten dots registered, so each adds 0.1 to the share.
  for (size_t i = 10; i < Line().colliderList.size(); ++i) registry.RemoveCollider(Line().colliderList[i]);
  Line().colliderList.back()->Owner().SetPosition(Game().CurrentPath().splinePath->Point(0));

  TouchDots(1);
  EXPECT_TRUE(Line().colliderList.front()->IsEnabled()) << "the scissors are inert at first";
  host->Run(1);
  // The dot left at the scissors counted once they became live, and these six make seven, a share
  // of 0.7. The next one brings the button.
  TouchDots(6);
  EXPECT_EQ(shares.size(), 7u);
  EXPECT_FALSE(At("Canvas/Cutting/Pass").IsActiveSelf()) << "0.7 itself is not enough";
  TouchDots(1);
  EXPECT_TRUE(At("Canvas/Cutting/Pass").IsActiveSelf());

  // A Ref, because it reads as empty once the scissors are destroyed with the win.
  const Ref<SceneObject> scissors = Scissors();
  // The checks at 0.9 and 1.05 seconds enclose the one-second delay before the win.
  host->Run(0.9f);
  EXPECT_TRUE(Game().PathView());
  host->Run(0.15f);
  EXPECT_FALSE(Game().PathView());
  EXPECT_FALSE(scissors);
}

TEST_F(CuttingTest, AStickPushedFullyCountsEveryDotThatTheBladesPassAtAnyFrameRate) {
  // At three frames a second the scissors jump further in a frame than they reach across a dot.
  for (const int framesPerSecond : {3, 7, 60}) {
    SCOPED_TRACE(framesPerSecond);
    Start();
    HairCuttingPath& surface = Game().CurrentPath();
    surface.yLerpValue = 0.5f;  // on the middle row
    const auto& dots = Line().colliderList;
    // Spreads the dots evenly along the row. There is one more dot than colliderCount, so the last
    // lands exactly at 1.
    for (size_t i = 0; i < dots.size(); ++i)
      dots[i]->Owner().SetPosition(surface.paths[2]->Point(static_cast<float>(i) / Line().colliderCount));
    // The line goes with the win.
    const int dotCount = static_cast<int>(dots.size());
    // Time to cross the whole surface at full push, plus 2 seconds for the delayed win: at a speed
    // of 0.5 that is 4 seconds.
    const float seconds = 1 / surface.toolSpeed.x + 2;
    int counted = 0;
    Resolve<IHairCuttingCollisionService>().OnTriggered.Add(&listener, [&](int count) { counted = count; });

    // Set only now, so that the approach to the cut runs at the usual frame rate in each round.
    host->frameSeconds = 1.0f / framesPerSecond;
    host->Press(kThumb);
    host->MoveTo(kThumb + Vec2(kStickPixels, 0));
    EXPECT_TRUE(host->RunUntil([] { return !Game().PathView(); }, seconds));
    EXPECT_EQ(counted, dotCount);
    host.reset();
  }
}

TEST_F(CuttingTest, TheFirstStagesHintGoesWhileTheFingerIsDownAndComesBackWhenItIsLifted) {
  Start();
  const SceneObject& hint = At("Canvas/Cutting/Hints/FirstLevel");
  EXPECT_TRUE(hint.IsActiveSelf());
  host->Press(kThumb);
  host->MoveTo(kThumb + Vec2(0.5f, 0) * kStickPixels);
  // Held this long, the hint disappears. The shorter push at the end of the test is over before
  // that happens and must leave it in place.
  host->Run(2.5f);
  EXPECT_FALSE(hint.IsActiveSelf());
  host->Release();
  host->Step();
  EXPECT_TRUE(hint.IsActiveSelf());

  Push({0.5f, 0}, 1);
  host->Run(2);
  EXPECT_TRUE(hint.IsActiveSelf()) << "lifted before the hint went, it stays";
}

TEST_F(CuttingTest, TheHintHowToSteerLastsTheFirstRoundAndNoLonger) {
  // The V cut is the round's last cut; the round has twenty stages.
  for (const auto& [stageId, shown] : {std::pair{15, true}, {20, false}}) {
    WriteSave(fmt::format(R"({{"CurrentStage": {}}})", stageId));
    LaunchGame();
    // The stage is started by hand below, so it has to exist first.
    ASSERT_TRUE(
        host->RunUntil([] { return static_cast<bool>(Resolve<IStagesService>().CurrentStage()); }, 10));
    Resolve<IStagesService>().StartCurrentStage();
    ASSERT_TRUE(host->RunUntil([] { return States().CurrentState() == EGameplayState::HairCutting; }, 30));
    EXPECT_EQ(At("Canvas/Cutting/Hints/FirstLevel").IsActiveSelf(), shown) << "stage id " << stageId;
    host.reset();
  }
}

TEST_F(CuttingTest, TheScissorsStartOnTheDotsAndSteerNoHigherThanTheCutAllowsOntoTheFace) {
  // Metres. The ends of a cut are by her face, where the top of a band laid flat is her cheek.
  constexpr float kHighestAboveTheDots = 0.05f;
  for (const auto stage : {"configs/stages/cutting_bob.json", "configs/stages/cutting_v.json"}) {
    SCOPED_TRACE(stage);
    Patch("configs/stages.json", fmt::format(R"({{"stages": ["{}"]}})", stage));
    Start();
    const auto& dots = Line().colliderList;
    // The tool has to begin level with the first dot, to within a centimetre.
    EXPECT_NEAR(Scissors().Position().y, dots.front()->Owner().Position().y, 0.01f);
    for (const float along : {0.0f, 1.0f}) {
      CutAt(along, 1);
      // The list has one dot more than colliderCount, so along 1 picks the last one and along 0
      // the first.
      const float dotHeight =
          dots.at(static_cast<size_t>(along * Line().colliderCount))->Owner().Position().y;
      EXPECT_LT(Scissors().Position().y - dotHeight, kHighestAboveTheDots) << "along " << along;
    }
    host.reset();
  }
}

TEST_F(CuttingTest, NothingThatWasDelayedOutlivesTheState) {
  // A second state follows the cut, so that a late win would have something to finish wrongly. The
  // unknown path id must fall back to a path that exists.
  Patch(kCuttingStage, R"({"states": ["HairCutting", "HairExtensionPath"], "hairCuttingPathId": "Unknown"})");
  Patch("configs/gameplay_states.json", R"({"defaultEnterStateDelay": 0})");
  Start();
  EXPECT_EQ(Game().PathView()->id, "AngledBob");
  // Leaves six dots: with a count of 20 there are 21, and 15 are touched here. The rest follow
  // half a second later, and the button is tapped before a delayed win can arrive.
  TouchDots(Line().colliderCount - 5);
  host->Run(0.5f);
  TouchDots(6);
  host->Tap(Vec2(At("Canvas/Cutting/Pass").Position()));
  EXPECT_FALSE(Game().PathView());
  int finished = 0;
  States().OnStateFinished.Add(&listener, [&] { ++finished; });
  // Long enough for the delayed win to fire if it were still pending; it would then finish the
  // state that came after.
  host->Run(3);
  EXPECT_EQ(finished, 0);

  // Ended before the camera has begun to follow the stick: it would reach for a path that is gone.
  RunToCutting();
  States().WinCurrentState();
  Push({1, 0}, 1);
}

TEST_F(CuttingTest, FramesOfCuttingAllocateNothing) {
  Start();
  host->Press(kThumb);
  host->MoveTo(kThumb + Vec2(kStickPixels / 2, 0));
  // Lets the movement and the cutting get going, so that first-time allocations fall before the
  // count.
  host->Run(3);
  const float cutBefore = Edge().TotalCutAmount();
  const size_t before = AllocationCount();
  host->Run(1);
  EXPECT_EQ(AllocationCount(), before);
  // Confirms that hair was really being cut in the measured second; an idle tool would make the
  // count meaningless.
  EXPECT_GT(Edge().TotalCutAmount(), cutBefore);
}

TEST_F(CuttingTest, TheAuthoringToolsSpreadCollidersAndProbeTheBand) {
  Start();
  HairCuttingColliders& line = Line();
  line.colliderCount = 10;
  line.SpawnColliders();
  // Gives the earlier dots a frame to go. Ten intervals make eleven dots, so dot 3 sits at 0.3 of
  // the spline, and no second set remains beside the new one.
  host->Step();
  ASSERT_EQ(line.colliderList.size(), 11u);
  EXPECT_THAT(line.colliderList[3]->Owner().Position(), IsNear(line._spline->Point(0.3f)));
  EXPECT_EQ(line.Owner().Children().size(), 1u);

  // The rows lie at heights 0, 1 and 5. So 0.25 is halfway up the first gap, 0.5, and 0.75 halfway
  // up the second, 3; values outside 0 to 1 stay at the nearest row.
  const std::pair<float, float> acrossAndHeight[] = {{0.25f, 0.5f}, {0.75f, 3}, {1, 5}, {7, 5}, {-1, 0}};
  for (const auto& [across, height] : acrossAndHeight) {
    // Each row runs from x 0 to 2, so the fixed 0.5 along gives x 1 throughout.
    const std::string row = R"({"BezierSpline": {"points": [{}, {"position": [2, 0, 0]}]}})";
    SceneObject& bench = Spawn(fmt::format(
        R"({{"components": {{"TriplePathLerpTest": {{
              "paths": ["A", "B", "C"], "xLerpValue": 0.5, "yLerpValue": {1}, "moveObject": "Probe"}}}},
            "children": [{{"name": "Probe"}}, {{"name": "A", "components": {0}}},
              {{"name": "B", "position": [0, 1, 0], "components": {0}}},
              {{"name": "C", "position": [0, 5, 0], "components": {0}}}]}})",
        row, across));
    host->Step();
    EXPECT_THAT(bench.Find("Probe")->Position(), IsNear(Vec3(1, height, 0))) << across;
  }
}

TEST_F(CuttingTest, TheAuditReportsWhatCannotBePlayed) {
  Patch(kCuttingStage, R"({"hairLifted": "configs/hair/styles/lifted_bun.json"})");
  Patch(kPath, R"({"components": {"HairCuttingPathView": {"paths": []}}})");
  // The audit reads the patched content without a stage being played. Both faults are looked for
  // by part of their text, so further reports do not fail the test.
  StartEngine();
  const std::vector<std::string> faults = ContentAudit::Run();
  EXPECT_THAT(faults, Contains(HasSubstr("a style that they can cut")));
  EXPECT_THAT(faults, Contains(HasSubstr("a cut needs a surface")));
}

}  // namespace
}  // namespace tresses
