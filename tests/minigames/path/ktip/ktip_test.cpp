/*
 * Plays the K-tip game through its buttons on a simulated host and checks what the presses do to
 * the row of strands, the match, the camera, the paint and the hints. LayOut and Start launch a
 * chosen stage; Hold, Attach, Undo and Finish turn strands and mistakes into presses, and the
 * accessors read the result from services and canvas. A press on an unselected colour only selects
 * it, and later strokes attach strands at the current point. Filling the row ends the state. The
 * audit and generator tests work on content and layouts without playing.
 */
#include "flow/camera/i_camera_service.hpp"
#include "flow/gameplay_states/i_gameplay_states_service.hpp"
#include "flow/stages/i_stages_service.hpp"
#include "flow/stars/stars_service.hpp"
#include "flow/tools/i_tools_service.hpp"
#include "hair/model/i_hair_service.hpp"
#include "hair/painting/vertex_painting.hpp"
#include "minigames/path/ktip/layout/ktip_point_creator.hpp"
#include "minigames/path/ktip/window/ktip_window.hpp"
#include "platform/audit.hpp"
#include "support/allocation_counter.hpp"
#include "support/picture_test.hpp"

namespace tresses {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::StartsWith;

/// Seven pink, six teal, seven violet; the buttons are pink, violet, teal.
constexpr std::string_view kTrio = "configs/stages/ktip_tutorial.json";
/// One to one, in groups of four.
constexpr std::string_view kRainbow = "configs/stages/ktip_rainbow.json";
constexpr std::string_view kFree = "configs/stages/ktip_free.json";
constexpr std::string_view kTrioLayout = "templates/minigames/ktip/layouts/trio.json";
constexpr size_t kPink = 0, kViolet = 1, kTeal = 2;
// The trio's 7 + 6 + 7 and the rainbow's five groups of four both give 20, so one strand is worth
// 5% of the match.
constexpr int kStrands = 20;

class KTipTest : public PictureTest {
 protected:
  /// Runs until the game is laid out. Only stage id 1 is the tutorial.
  void LayOut(std::string_view stage, int stageId = 0) {
    // The host of an earlier pass has to go, and the save and the stage list be in place, before
    // the launch. That lets a test call this in a loop.
    host.reset();
    WriteSave(fmt::format(R"({{"CurrentStage": {}}})", stageId));
    Patch("configs/stages.json", fmt::format(R"({{"stages": ["{}"]}})", stage));
    LaunchGame();
    host->Run(1);
    if (stageId > 0) Resolve<IStagesService>().StartCurrentStage();
    // An empty path asks for the root of the game's window. A failed assertion leaves only this
    // helper, and the calling test goes on.
    ASSERT_TRUE(host->RunUntil([] { return Shows(""); }, 30));
  }
  /// Until the colours can be pressed.
  void Start(std::string_view stage) {
    LayOut(stage);
    host->Run(2);
  }

  void Hold(size_t color, float seconds) {
    host->Press(PixelOf(Button(color).Owner()));
    host->Run(seconds);
    host->Release();
    // Lets a stroke that is still under way finish, so the next call finds the game ready for a
    // press.
    host->Run(0.4f);
  }
  /// One short press for each strand, after one to select.
  void Attach(size_t color, int count) {
    // The outline marks the selected colour. A count of 0 just selects, and does nothing if the
    // colour is selected already.
    if (!Button(color).outline->IsEnabled()) Hold(color, 0);
    for (int i = 0; i < count; ++i) Hold(color, 0);
  }
  void Undo() { host->Tap(PixelOf(Part("/Colors/Undo"))); }
  /// Fills the rest of the row, the first `mistakes` of it wrongly.
  void Finish(int mistakes = 0) {
    for (int i = 0; i < kStrands && Shows(""); ++i) {
      // Read again for each strand, as the wanted colour changes with the group. A mistake takes
      // the next button and wraps round: with three colours, button 2 gives way to 0. Mistakes are
      // counted from this call, not from the start of the row.
      const size_t wanted = IndexOf(Game().KTipPointGroup()->colorIndex);
      Attach(i < mistakes ? (wanted + 1) % Game().LevelStrands().size() : wanted, 1);
    }
    ASSERT_TRUE(host->RunUntil([] { return States().CurrentState() == EGameplayState::None; }, 2));
  }

  static IGameplayStatesService& States() { return Resolve<IGameplayStatesService>(); }
  static IKTipExtensionService& Game() { return Resolve<IKTipExtensionService>(); }
  static VertexPeinting& Painter() { return *Resolve<IHairService>().Hair()->vertexPainting; }
  static KTipPointView& Marker(int point) { return *Game().KTipPointList()->pointViews.at(point); }
  static float CameraYaw() { return Resolve<ICameraService>().CameraView()->rotationTransform->Euler().y; }
  static SceneObject& Part(std::string_view path) { return At(fmt::format("Canvas/KTip/Game{}", path)); }
  static bool Shows(std::string_view path) { return Part(path).IsActive(); }
  static Vec2 PixelOf(const SceneObject& object) { return ScreenBoundsOf(object).Center(); }
  static const std::string& Match() { return Part("/Match/Label").Require<Label>().text; }
  static std::string_view Reference() {
    return Part("/Reference/Opening/Picture").Require<CanvasImage>().picture.Path();
  }
  static KTipHairColorButton& Button(size_t color) {
    return *Part("/Colors").GetAllInChildren<KTipHairColorButton>().at(color);
  }
};

TEST_F(KTipTest, APressSelectsAndTheNextAttachesAtEachStrokeAtAnyFrameRate) {
  for (const float fps : {20.0f, 60.0f, 120.0f}) {
    SCOPED_TRACE(fps);
    Start(kTrio);
    host->frameSeconds = 1 / fps;
    // Selecting uses up the press: 0.6 seconds attach nothing here, while the next 0.6 attach
    // three.
    Hold(kPink, 0.6f);
    EXPECT_EQ(Game().CurrentPointIndex(), 0);
    Hold(kPink, 0.6f);
    EXPECT_EQ(Game().CurrentPointIndex(), 3);
    Hold(kPink, 0);
    EXPECT_EQ(Game().CurrentPointIndex(), 4) << "a stroke that has begun still attaches";
    // Four are on, and the hold is long enough for more than the three left in the pink group. It
    // must stop at 7 of 20, which is 35%.
    Hold(kPink, 3);
    EXPECT_EQ(Game().CurrentPointIndex(), 7) << "the turn of the camera ends the hold";
    EXPECT_EQ(Match(), "Match 35%");
  }
}

TEST_F(KTipTest, AStrandGrowsOnItsPointInItsColourAndWaitingAllocatesNothing) {
  Start(kTrio);
  Attach(kTeal, 0);
  host->Press({270, 500});  // holding the hair does as well as holding the button
  ASSERT_TRUE(host->RunUntil([] { return !Game().SpawnedStrands().empty(); }, 1));
  const StrandView& strand = *Game().SpawnedStrands()[0];
  const Material& material = *strand.meshRenderer->SharedMaterial();
  EXPECT_EQ(material.GetFloat(kRevealProperty), 0);
  EXPECT_EQ(material.GetColor(kColorProperty), Button(kTeal).config->material->GetColor(kColorProperty));
  const auto& points = Game().KTipPointList()->pointTransform;
  EXPECT_THAT(strand.Owner().Position(), IsNear(points[0]->Position()));
  EXPECT_LT(strand.tipTransform->Position().y, points[0]->Position().y - 0.2f);
  EXPECT_THAT(Resolve<IToolsService>().CurrentTool()->Owner().Position(), IsNear(points[1]->Position()));
  host->Release();

  Attach(kPink, 1);
  host->Run(3);
  EXPECT_EQ(Marker(0)._spriteRenderer->sprite, Marker(0).finishedFailureSprite);
  EXPECT_EQ(Marker(0)._spriteRenderer->color.a, 1);
  EXPECT_LT(Marker(1)._spriteRenderer->color.a, 0.01f);
  // The three seconds above let the fades and the growth end, so the ten frames counted are idle
  // ones.
  const size_t before = AllocationCount();
  host->Step(10);
  EXPECT_EQ(AllocationCount(), before);
}

TEST_F(KTipTest, UndoGoesBackToThePreviousGroupWithItsCameraAndPicture) {
  Start(kTrio);
  const float firstYaw = CameraYaw();
  Undo();
  EXPECT_EQ(Game().CurrentPointIndex(), 0);

  Attach(kPink, 7);
  // Violet in the teal group: the strand takes up a point but adds nothing to the match.
  Attach(kViolet, 1);
  host->Run(1);
  EXPECT_LT(CameraYaw(), firstYaw - 45);
  EXPECT_EQ(Reference(), "pictures/ktip/trio_2.png");
  Undo();
  EXPECT_EQ(Match(), "Match 35%") << "a wrong strand was never counted";
  EXPECT_EQ(Game().CurrentGroupIndex(), 1);
  // The second undo crosses back into the first group and takes off a strand that did count: 6 of
  // 20 is 30%. Marker 6 belongs to the seventh point, which is open again.
  Undo();
  host->Run(2);
  EXPECT_EQ(Match(), "Match 30%");
  EXPECT_NEAR(CameraYaw(), firstYaw, 1);
  EXPECT_EQ(Reference(), "pictures/ktip/trio_1.png");
  EXPECT_FALSE(Marker(6).isFinished);
  EXPECT_EQ(Painter().ktip.size(), 6);
  EXPECT_EQ(Resolve<IStrandsService>().SpawnedStrands().size(), 6);

  Finish();
  EXPECT_EQ(Match(), "Match 100%");
}

TEST_F(KTipTest, LessThanSeventyPercentCostsAStarUnlessTheChoiceIsFree) {
  // Six mistakes leave 14 of 20, exactly the 70% that keeps the third star, and seven leave 13. On
  // the free stage the colour does not matter, so 20 mistakes still give 100%.
  const std::tuple<std::string_view, int, std::string, int> cases[] = {{kTrio, 1, "Match 95%", 3},
                                                                       {kRainbow, 6, "Match 70%", 3},
                                                                       {kRainbow, 7, "Match 65%", 2},
                                                                       {kFree, 20, "Match 100%", 3}};
  for (const auto& [stage, mistakes, match, stars] : cases) {
    SCOPED_TRACE(match);
    Start(stage);
    EXPECT_EQ(Shows("/NoReference"), stage == kFree);
    EXPECT_EQ(Shows("/Reference"), stage != kFree);
    // The markers run one past the strands: index 20 exists in the list but must not be live.
    EXPECT_FALSE(Marker(kStrands).IsLive());
    Finish(mistakes);
    EXPECT_EQ(Match(), match);
    EXPECT_EQ(Resolve<IStarsService>().AmountCollectedOnStage(), stars);
  }
}

TEST_F(KTipTest, AnUndoneColourReachesNoLock) {
  Start(kRainbow);
  // Puts colour 2 on the first two points and takes it off again; Finish then fills them with the
  // colour they ask for.
  Attach(2, 2);
  Undo();
  Undo();
  Finish();
  ASSERT_EQ(Painter().oneToOneRends.size(), kStrands);
  // One entry for each group of four locks: lock 9 falls into group 9 / 4 = 2 and so has colour 2.
  const size_t groupColors[] = {0, 1, 2, 3, 2};
  for (int lock = 0; lock < kStrands; ++lock) {
    EXPECT_EQ(Painter().oneToOneRends[lock]->SharedMaterial()->GetColor(kColorProperty),
              Game().LevelStrands()[groupColors[lock / 4]]->material->GetColor(kColorProperty))
        << lock;
  }
  EXPECT_THAT(log.infos, Contains(StartsWith("Index: ")).Times(kStrands));
}

TEST_F(KTipTest, TheFinishedHairShowsTheChosenColoursWhereTheyWerePut) {
  Start(kTrio);
  Attach(kPink, 7);
  Attach(kTeal, 0);
  for (int i = 0; i < 7; ++i) Undo();
  // The final colours all go against the layout: 7 teal where it asks for pink, 6 violet for teal
  // and 7 pink for violet. Hair painted from the layout and not from the presses would fail below.
  Attach(kTeal, 7);
  Attach(kViolet, 6);
  Attach(kPink, 7);
  host->Run(3.6f);

  // She still faces the mirror, and her hair is down.
  const Image picture = Picture();
  const Camera& camera = *Resolve<ICameraService>().CameraView()->cameraObject;
  const auto seen = [&](float x) {
    const Vec2 pixel = camera.WorldToScreenPoint({x, 1.15f, 0.15f});
    return picture.At(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
  };
  const Color teal = seen(0.18f), violet = seen(0), pink = seen(-0.18f);
  // The channels are compared with one another and not with fixed values, as light changes their
  // level. Teal is strong in blue too, so its green is held against red alone.
  EXPECT_GT(teal.g, 1.4f * teal.r);
  EXPECT_GT(violet.b, 1.25f * std::max(violet.r, violet.g));
  EXPECT_GT(pink.r, 1.25f * std::max(pink.g, pink.b));
  for (const Ref<MeshRenderer>& part : Painter().meshFilters) {
    EXPECT_THAT(part->mesh->Data().colors, Contains(IsNear(Vec4(1, 0, 0, 0), 0.05f))) << part->Owner().name;
  }
}

TEST_F(KTipTest, TheTutorialLeadsFromThePictureToTappingHoldingAndUndoing) {
  LayOut(kTrio, 1);
  host->Run(2.8f);
  EXPECT_TRUE(Shows("/Overlay") && Shows("/Reference/Arrow"));
  // The overlay still points at the picture, so this press must not select.
  Hold(kPink, 0);
  EXPECT_FALSE(Button(kPink).outline->IsEnabled()) << "it could not be seen yet";
  host->Run(1);
  EXPECT_TRUE(Shows("/TapHint"));
  EXPECT_THAT(Part("/TapHint").Position(), IsNear(Button(kPink).Owner().Position()));

  Attach(kPink, 0);
  EXPECT_FALSE(Shows("/TapHint") || Shows("/Overlay"));
  EXPECT_TRUE(Shows("/HoldHint"));
  host->Press(PixelOf(Button(kPink).Owner()));
  EXPECT_FALSE(Shows("/HoldHint"));
  // Two seconds fill the pink group, so the hint comes back at the button of the next one, teal.
  host->Run(2);
  host->Release();
  EXPECT_TRUE(Shows("/HoldHint"));
  EXPECT_THAT(Part("/HoldHint/Hand").Position(), IsNear(Button(kTeal).Owner().Position()));

  // A wrong colour brings the undo hint once; the same mistake after the undo shows none.
  Attach(kViolet, 1);
  EXPECT_TRUE(Shows("/UndoHint") && KTipExtensionWindow::UndoFtueDone());
  Undo();
  Attach(kViolet, 1);
  EXPECT_FALSE(Shows("/UndoHint") || Shows("/HoldHint"));
}

TEST_F(KTipTest, LaterStagesHintOnlyWhenAskedAndUntilTheNextTouch) {
  Start(kRainbow);
  EXPECT_FALSE(Shows("/TapHint") || Shows("/Overlay"));

  Patch(kTrio, R"({"ktipReferenceSprites": ["pictures/ktip/trio_3.png"]})");
  Start(kTrio);
  EXPECT_TRUE(Shows("/TapHint"));
  Attach(kPink, 0);
  EXPECT_TRUE(Shows("/HoldHint"));
  Attach(kPink, 7);
  EXPECT_FALSE(Shows("/HoldHint"));
  host->Run(2);
  EXPECT_THAT(Part("/TapHint").Position(), IsNear(Button(kTeal).Owner().Position(), 1));
  EXPECT_EQ(Reference(), "pictures/ktip/trio_3.png") << "a group without a picture shows the first";
}

TEST_F(KTipTest, TheFirstKTipsAfterTheTutorialRemindHowToPickAndHold) {
  LaunchGame();
  // LayOut would replace the stage list by a single stage, so this test launches by itself and
  // searches the list that ships.
  const auto& stages = Resolve<StagesSet>().stages;
  const auto isKTip = [](const auto& stage) {
    return std::ranges::find(stage->states, EGameplayState::KTipExtension) != stage->states.end();
  };
  // Stage 1 is the tutorial.
  const auto next = std::find_if(stages.begin() + 2, stages.end(), isKTip);
  ASSERT_NE(next, stages.end());
  EXPECT_GT((*next)->ktipFtueCount, 0);

  // The iterator points into the stage set of the first launch, so its index is worked out before
  // the second.
  WriteSave(fmt::format(R"({{"CurrentStage": {}}})", next - stages.begin()));
  LaunchGame();
  host->Run(1);
  Resolve<IStagesService>().StartCurrentStage();
  ASSERT_TRUE(host->RunUntil([] { return Shows(""); }, 30));
  host->Run(2);
  EXPECT_TRUE(Shows("/TapHint"));
  const size_t hinted = IndexOf(Game().KTipPointGroup()->colorIndex);
  Attach(hinted, 0);
  EXPECT_TRUE(Shows("/HoldHint"));
  Attach(hinted, 1);
  EXPECT_FALSE(Shows("/HoldHint")) << "it goes at the next touch";
}

TEST_F(KTipTest, AStateThatIsEndedInTheMiddleOfAHoldLeavesNothingBehind) {
  Start(kTrio);
  Attach(kPink, 1);
  host->Press(PixelOf(Button(kPink).Owner()));
  // Ends the state while the finger is still on the button. The strand attached before must remain
  // the only one.
  States().WinCurrentState();
  host->Run(2);
  EXPECT_FALSE(Shows(""));
  EXPECT_FALSE(Game().KTipPointList() || Resolve<IToolsService>().CurrentTool());
  EXPECT_EQ(Game().SpawnedStrands().size(), 1);
}

TEST_F(KTipTest, TheAuditReportsWhatCannotBePlayed) {
  const auto points = [](std::string_view list) {
    return fmt::format(R"({{"components": {{"KTipPointList": {{{}}}}}}})", list);
  };
  const std::tuple<std::string_view, std::string, std::string> cases[] = {
      {kTrioLayout, points(R"("pointGroups": ["Group1", "Group2"])"), "exactly the points"},
      {kTrioLayout, points(R"("pointTransform": ["Group1/Point1"])"), "at least two points"},
      {kTrio, R"({"ktipColorsId": ["Pink", "Teal"]})", "asks for more colours"},
      {kTrio, R"({"ktipColorsId": ["Pink", "Teal", "Plaid"]})", "no colour \"Plaid\""},
      {kTrio, R"({"hairFinal": "configs/hair/styles/fern_side_v.json"})", "nothing for K-tips to paint"},
      {"templates/windows/ktip.json",
       R"({"components": {"KTipExtensionWindow": {"colorChannels": ["#FF000000", "#00FF0000", "#0000FF00"]}}})",
       "ktipColorsId: the K-tip window has paints for fewer than 4 colours"}};
  for (const auto& [file, changes, fault] : cases) {
    Patch(file, "{}");
    // Kept for restoring: several cases change the same file, and a fault left in it would carry
    // over into the next audit.
    const std::string sound = content.Read(file);
    Patch(file, changes);
    StartEngine();
    EXPECT_THAT(ContentAudit::Run(), Contains(HasSubstr(fault)));
    content.Write(file, sound);
  }
}

TEST_F(KTipTest, TheGeneratorFillsInBetweenStoredPositionsAndMarkersFaceTheHead) {
  StartEngine();
  auto& creator = Spawn(R"({"components": {"KTipHairPointCreator": {"hairCount": 1,
      "_positionConfig": {"positions": [[0, 0, 0], [2, 0, 0], [4, 0, 0]], "rotations": [[0, 0, 0], [0, 90, 0], [0, 90, 0]]},
      "_pointInfos": [{"pointRange": [0, 1.9]}, {"pointRange": [2, 2], "colorIndex": "Index3"}]}}})")
                      .Require<KTipHairPointCreator>();
  // Called twice to show that creating replaces the earlier points: the count below stays 4 and
  // does not become 8. AddPointViews is held to the same rule.
  creator.CreatePoints();
  creator.CreatePoints();
  host->Step();
  auto& layout = At("KTip Points").Require<KTipPointList>();
  ASSERT_EQ(layout.PointCount(), 4);
  // Halfway between the stored positions at x 0 and 2, with the yaw likewise midway between 0 and
  // 90.
  EXPECT_THAT(layout.pointTransform[1]->Position(), IsNear(Vec3(1, 0, 0)));
  EXPECT_NEAR(layout.pointTransform[1]->Euler().y, 45, 0.01f);
  EXPECT_EQ(layout.GetGroup(0).GetGroupCount(), 3);
  EXPECT_EQ(At("KTip Points/Point Group 2").Require<KTipPointGroup>().colorIndex, EKTipIndex::Index3);

  layout.pointViewPrefab = LoadTemplate<KTipPointView>("templates/minigames/ktip/marker.json");
  layout.AddPointViews();
  layout.AddPointViews();
  host->Step();
  EXPECT_EQ(layout.Owner().GetAllInChildren<KTipPointView>().size(), 4);
  EXPECT_THAT(layout.pointViews[1]->Owner().Forward(), IsNear(-layout.pointTransform[1]->Right()));
  creator.DestroyPoints();
  host->Step();
  EXPECT_EQ(Scenes::Find("KTip Points"), nullptr);
}

}  // namespace
}  // namespace tresses
