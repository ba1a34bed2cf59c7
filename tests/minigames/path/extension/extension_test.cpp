/*
 * Plays the extension game from launch to stars on a simulated host, with situations set up by
 * patching JSON content before the launch. A test runs to a phase, works the game through taps and
 * holds at screen points, and reads the outcome from the resolved services, the window's labels
 * and the scene objects. Time passes only as the host runs frames, so the seconds from
 * SecondsUntil can be compared with configured speeds and delays. Patches outlast a relaunch
 * within one test, so a loop can change one setting and start again.
 */
#include "minigames/path/extension/extension_test.hpp"

#include <numeric>

#include "flow/gameplay_states/gameplay_states_service.hpp"
#include "hair/strands/i_strands_service.hpp"
#include "platform/audit.hpp"
#include "support/allocation_counter.hpp"

namespace tresses {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using PathAndRate = std::tuple<std::string, int>;
class ExtensionPathTest : public ExtensionTest, public testing::WithParamInterface<PathAndRate> {};

TEST_P(ExtensionPathTest, OneHoldHitsEveryPointOnceAndInOrder) {
  const auto& [id, framesPerSecond] = GetParam();
  Patch(kStage, fmt::format(R"({{"hairPathId": "{}"}})", id));
  RunToPlacing();
  ASSERT_EQ(Path().id, id);
  // For 13 points this becomes 0 to 12. Comparing whole lists catches a skipped, repeated or
  // misplaced point alike.
  std::vector<int> hit, all(Points());
  std::iota(all.begin(), all.end(), 0);
  Resolve<IHairExtensionStrandSpawner>().OnHairSpawned.Add(&listener,
                                                           [&](int point) { hit.push_back(point); });

  host->frameSeconds = 1.0f / framesPerSecond;
  host->Press(kThumb);
  // The speed is a share of the path per second: at 0.1 the whole path takes 10 seconds. The
  // tolerance of 0.4 leaves room for one frame at 3 frames per second, which lasts 0.33.
  EXPECT_NEAR(SecondsUntil(Game().OnGameEnd), 1 / Path().toolMoveSpeed, 0.4f);
  ASSERT_EQ(hit, all);
  EXPECT_EQ(MatchText(), "Match 100%");

  // Each strand hangs upright from its point, and faces the head.
  const StrandList& strands = Resolve<IStrandsService>().SpawnedStrands();
  for (const int point : all) {
    const SceneObject& strand = strands.at(point)->Owner();
    // Dropping the height leaves the level direction to the vertical axis through the origin,
    // where the head is.
    const Vec3 toHead = Normalized(-strand.Position() * Vec3(1, 0, 1));
    EXPECT_THAT(strand.Position(), IsNear(Path().spawnPoints[point]->Owner().Position(), 0.01f));
    EXPECT_THAT(strand.Up(), IsNear(kUp, 0.1f));
    EXPECT_THAT(strand.Forward(), IsNear(toHead, 0.2f));
  }
}

// No frame is longer than a third of a second, so not even a stutter skips a point.
INSTANTIATE_TEST_SUITE_P(Shipped, ExtensionPathTest,
                         testing::Combine(testing::Values("Smile", "Arch", "Wave"),
                                          testing::Values(3, 20, 60, 120)));

TEST_F(ExtensionTest, WrongStylesGreyOutAndCostNothing) {
  RunToChoice();
  EXPECT_THAT(SecondsUntil([] { return InWindow("Hint").IsActive(); }), TakesSeconds(1));
  for (const size_t wrong : {0, 2, 0}) {
    Tap(Style(wrong).Owner());
    EXPECT_TRUE(Style(wrong).disabledOverlay->IsActive());
  }
  // Twice the second that a right choice needs to start the game, so a start set off by a wrong
  // tap would show up as a tool.
  host->Run(2);
  EXPECT_FALSE(Tool());

  Tap(Style(kRightStyle).Owner());
  Tap(Style(kRightStyle).Owner());
  EXPECT_NEAR(SecondsUntil(Game().OnGameStart), 1, 0.1f);
  host->Run(1);
  EXPECT_EQ(MatchText(), "Match 0%");
  EXPECT_FALSE(InWindow("Hint").IsActive());
  EXPECT_EQ(InWindow("PopUp").LocalScale(), kZero);

  Place(Points());
  EXPECT_NEAR(SecondsUntil(Game().OnEnd), 2, 0.1f);
  EXPECT_EQ(Stars(), 3);
  EXPECT_THAT(Announced(), ElementsAre("Perfect"));
}

TEST_F(ExtensionTest, TheChoiceIsShownOnTheCustomerInHerColourWhereThereArePicturesOfHer) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"configs/hair/colors/plum_rose.json", "pictures/looks/mia/plum_rose/"},
      {"configs/hair/colors/sky.json", "pictures/hair/"}};  // of nobody in particular
  const auto picture = [](const Ref<CanvasImage>& image) { return std::string(image->picture.Path()); };
  for (const auto& [color, folder] : cases) {
    Patch(kStage, fmt::format(R"({{"hairColor": "{}"}})", color));
    RunToChoice();
    EXPECT_EQ(picture(InWindow("PopUp/Reference/Opening/Picture").Require<CanvasImage>()),
              fmt::format("{}rose_side_waves_reference.png", folder));
    const std::string_view styles[] = {"clover_bob", "rose_side_waves", "sage_slick"};
    for (size_t index = 0; index < std::size(styles); ++index)
      EXPECT_EQ(picture(Style(index)._image), fmt::format("{}{}_icon.png", folder, styles[index]));
  }
}

TEST_F(ExtensionTest, StylesFillTheRowsInTurnAndTooFewRowsAreAnError) {
  constexpr std::string_view kWindow = "templates/windows/extension.json";
  const auto rowOf = [](size_t style) { return Style(style).Owner().Parent()->name; };
  // A style's row is its index divided by itemPerRow: with 2, styles 0 and 1 share the first row
  // and style 2 opens the second. With 1, style 2 would need a third row, and that is the one
  // error expected below.
  Patch(kWindow, R"({"components": {"HairExtensionPathWindow": {"itemPerRow": 2}}})");
  RunToChoice();
  EXPECT_EQ(rowOf(0), "FirstRow");
  EXPECT_EQ(rowOf(1), "FirstRow");
  EXPECT_EQ(rowOf(2), "SecondRow");

  Patch(kWindow, R"({"components": {"HairExtensionPathWindow": {"itemPerRow": 1}}})");
  RunToBegin();
  host->Run(1);
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("there is no row for the style \"Sage_Slick\"")));
}

TEST_F(ExtensionTest, LaterStagesGiveNoHintAndFallBackToTheFirstPath) {
  SaveStageId(1);
  Patch(kStage, R"({"hairPathId": "Unknown"})");
  RunToChoice();
  host->Run(2);
  EXPECT_FALSE(InWindow("Hint").IsActive());
  Tap(Style(kRightStyle).Owner());
  SecondsUntil(Game().OnGameStart);
  EXPECT_EQ(Path().id, Resolve<HairExtensionPathConfig>().pathPrefabs[0]->id);
}

TEST_F(ExtensionTest, ToolAndCameraMoveOnlyWhileTheFingerIsDown) {
  RunToPlacing();
  host->Run(4);
  EXPECT_TRUE(Path().ftue->IsLive());
  EXPECT_LT(Tool()->Owner().Forward().y, -0.2f);
  EXPECT_THAT(Tool()->hairStrandPivot->Up(), IsNear(kUp));
  const auto yaw = [] { return Cameras().CameraView()->rotationTransform->Euler().y; };
  const float startYaw = yaw();
  // The camera starts at horizontalRange.x, counted from 180 degrees: a range that begins at -30
  // gives a yaw of 150.
  EXPECT_NEAR(startYaw, 180 + Path().cameraConfig->cameraBounds->horizontalRange.x, 0.1f);

  host->Drag(kThumb, {20, 600}, 2);
  EXPECT_NEAR(Resolve<IHairExtensionPathHoldMoveService>().CurrentMoveValue(), 2 * Path().toolMoveSpeed,
              0.02f);
  EXPECT_NEAR(yaw(), startYaw - 200 * Path().cameraSpeed, 1);
  // Whole-number division rounds down: 2 of 13 points read 15%, not 15.4.
  EXPECT_EQ(MatchText(), fmt::format("Match {}%", Placed() * 100 / Points()));

  const Vec3 rest = Tool()->Owner().Position();
  host->Run(2.5f);
  EXPECT_EQ(Tool()->Owner().Position(), rest);
  EXPECT_FALSE(Path().ftue->IsLive());
  EXPECT_LT(Path().spawnPoints.front()->_spriteRenderer->color.a, 0.01f);
  // The next open point faces the camera, and stays whole; the last one is turned away, seen edge-on.
  const PointMarker& next = *Path().spawnPoints.at(Placed());
  EXPECT_EQ(next._spriteRenderer->color.a, 1);
  EXPECT_THAT(next._spriteTransform->LocalScale(), IsNear(Vec3(0.75f)));
  EXPECT_LT(Path().spawnPoints.back()->_spriteRenderer->color.a, 0.01f);
}

TEST_F(ExtensionTest, GlidingBetweenTwoPointsAllocatesNothing) {
  RunToPlacing();
  host->Press(kThumb);
  SecondsUntil([] { return Placed() == 6; });
  // Three frames let the effects of the sixth strand die down, and verbose logging is switched
  // off, so that neither adds to the count.
  host->Step(3);
  Log::SetVerbose(false);
  const size_t before = AllocationCount();
  host->Step(10);
  EXPECT_EQ(AllocationCount(), before);
  EXPECT_EQ(Placed(), 6);
}

TEST_F(ExtensionTest, PassingIsOfferedAboveTheThresholdAndRatedByTheShare) {
  Patch(kStage, R"({"hairPathId": "Wave"})");
  Patch(kConfig, R"({"passThreshold": 0.4})");
  // Six of the fifteen points are exactly the threshold, and nine exactly what keeps the star.
  for (const auto& [strands, stars] : {std::pair{8, 2}, {9, 3}}) {
    RunToPlacing();
    ASSERT_EQ(Points(), 15);
    Place(6);
    EXPECT_FALSE(InWindow("Pass").IsActive());
    // Place counts the strands of the whole game, so this hold goes on from 6 to 8 or 9. A share
    // of 8/15, about 0.53, loses a star; 9/15, which is 0.6, does not.
    Place(strands);
    host->Run(0.5f);
    Tap(InWindow("Pass"));
    // Asks for the end right on top of the tap on Pass. The single announcement checked below
    // shows that the ending does not run twice.
    Game().GamePlayEnd();
    SecondsUntil(Game().OnEnd);
    host->Run(0.5f);
    EXPECT_EQ(Placed(), strands);
    EXPECT_EQ(Stars(), stars);
    ASSERT_EQ(Announced().size(), 1u);
    EXPECT_EQ(Announced()[0] == "Perfect", stars == 3);
  }
}

TEST_F(ExtensionTest, TheEndOfThePathEndsThePlacingHoweverLittleIsDone) {
  // A finger that is down from before the start lays nothing until it presses anew.
  for (const auto& [emptyRun, stars] : {std::pair{0.1f, 3}, {0.33f, 3}, {0.6f, 2}, {1.0f, 2}}) {
    SCOPED_TRACE(emptyRun);
    RunToChoice();
    Tap(Style(kRightStyle).Owner());
    host->Press(kThumb);
    SecondsUntil(Game().OnGameStart);
    // The share of the path that passes unused, divided by the speed, gives seconds. After 0.33
    // about 67% is left and three stars are still possible; after 0.6 only some 40% can be placed
    // and a star is lost. At 1.0 the path is already over, and the end must still come.
    host->Run(emptyRun / Path().toolMoveSpeed + 0.05f);
    EXPECT_EQ(Placed(), 0);
    host->Release();
    host->Press(kThumb);
    SecondsUntil(Game().OnEnd);
    EXPECT_LT(Placed(), Points());
    EXPECT_EQ(Stars(), stars);
  }
}

TEST_F(ExtensionTest, OpenMarkersFadeWithTheBraidAndStayGoneUntilThePathIs) {
  constexpr float kFadeSeconds = 0.6f;
  RunToPlacing();
  Place(3);
  Game().GamePlayEnd();
  SecondsUntil(Game().OnEnd);
  const Ref<HairExtensionPathView> path = Path();
  std::vector<Ref<HairExtensionSpawnPointView>> open;
  for (const auto& point : path->spawnPoints) {
    if (!point->isFinished) open.push_back(point);
  }
  const auto mostOpaque = [&] {
    float most = 0;
    for (const auto& point : open) most = std::max(most, point->_spriteRenderer->color.a);
    return most;
  };
  ASSERT_EQ(open.size(), static_cast<size_t>(Points() - 3));
  EXPECT_GT(mostOpaque(), 0.9f) << "some are in sight as the game ends";

  host->Run(kFadeSeconds + host->frameSeconds);
  float mostSince = 0;
  // Takes the maximum over the remaining frames, so a marker that flashes up just once is caught.
  // The reference turns false when the path is destroyed, which ends the loop before the markers
  // are read again.
  for (; path; host->Step()) mostSince = std::max(mostSince, mostOpaque());
  EXPECT_LT(mostSince, 0.01f);
}

TEST_F(ExtensionTest, NothingOfAStateThatWasEndedFromOutsideReachesTheNext) {
  Patch(kStage, R"({"states": ["HairExtensionPath", "KTipExtension"]})");
  const std::pair<const char*, std::function<void()>> moments[] = {
      {"before the start", [] {}},
      {"before the hand is hidden", [&] { SecondsUntil(Game().OnGameStart), host->Press(kThumb); }},
      {"before the win", [&] { SecondsUntil(Game().OnGameStart), Game().GamePlayEnd(); }}};
  for (const auto& [name, reach] : moments) {
    SCOPED_TRACE(name);
    RunToChoice();
    // Registered in each round, since RunToChoice launches the game and its services anew.
    dynamic_cast<GameplayStatesService&>(States()).Register(EGameplayState::KTipExtension, game);
    Tap(Style(kRightStyle).Owner());
    reach();
    States().WinCurrentState();
    // Outlasts the delays of the ended state, one second to the start and two to the end, so a
    // callback left behind would have fired by now.
    host->Run(8);
    EXPECT_EQ(States().CurrentState(), EGameplayState::KTipExtension);
    EXPECT_FALSE(Tool());
    EXPECT_FALSE(Resolve<IHairExtensionPathSpawner>().PathView());
    EXPECT_EQ(Stars(), 3);
    EXPECT_THAT(Announced(), testing::IsEmpty());
  }
}

TEST_F(ExtensionTest, AFadingPathNeitherCatchesNorBlocksTheNextGamesCasts) {
  RunToPlacing();
  const Ref oldPath = Path();
  // In front of the new path's points.
  oldPath->Owner().SetLocalScale(1.1f);
  auto& state = dynamic_cast<IGameplayState&>(Game());
  // Ending and beginning the state directly puts the new path beside the old one while that still
  // fades.
  state.End();
  state.Begin();
  Game().GameStart();
  SecondsUntil(Game().OnGameStart);
  host->Press(kThumb);
  host->Run(0.6f);
  // If the old path were gone by now, the overlap would not have been tested.
  ASSERT_TRUE(oldPath);
  EXPECT_GE(Placed(), 2);
  EXPECT_EQ(InWindow("PopUp").GetAllInChildren<HairStyleSelectButton>().size(), 3u);
  SecondsUntil(Game().OnGameEnd);
  EXPECT_EQ(Placed(), Points());
  EXPECT_FALSE(oldPath);
}

TEST_F(ExtensionTest, TheAuditReportsContentThatCannotBePlayed) {
  const std::tuple<std::string_view, std::string_view, std::string> cases[] = {
      {kStage, R"({"finalHairStyles": ["Clover_Bob"]})", "the choice must hold the final style"},
      {kConfig, R"({"pathPrefabs": []})", "a path to fall back to"},
      {"configs/extension/strands.json",
       R"({"strandConfigs": [{"strandConfig": ["configs/strands/rose_low.json"]}]})", "of a list of 1"},
      {"templates/minigames/extension/paths/wave.json",
       R"({"components": {"HairExtensionPathView": {"cameraConfig": {"cameraPreset": "Front"}}}})",
       "PathFront"}};
  for (const auto& [file, changes, fault] : cases) {
    // The text is read after an empty patch and put back at the end, so each audit meets the fault
    // of its own case alone.
    Patch(file, "{}");
    const std::string sound = content.Read(file);
    Patch(file, changes);
    StartEngine();
    EXPECT_THAT(ContentAudit::Run(), testing::Contains(HasSubstr(fault)));
    content.Write(file, sound);
  }
}

}  // namespace
}  // namespace tresses
