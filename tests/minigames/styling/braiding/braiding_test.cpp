/*
 * Tests the braiding game from the first press to the win, and below it the views that make hair
 * fade, on the real stage and on tiny scenes built by hand. In a full run a press moves the tool
 * along the current segment's spline, the segment's end hides the tool, and after a pause the next
 * one takes a fresh press, until the last leads to the win. The helpers read progress from the
 * path view, which exists just while the braiding state runs, so they are called between its start
 * and its end. Fading is read from vertex alphas for the paintable afro and from material opacity
 * for the dissolving one.
 */
#include "flow/stars/stars_service.hpp"
#include "flow/tools/i_tools_service.hpp"
#include "minigames/styling/braiding/afro/animation_helper.hpp"
#include "minigames/styling/braiding/afro/paintable.hpp"
#include "minigames/styling/braiding/dissolve/dissolve_services.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/audit.hpp"
#include "support/allocation_counter.hpp"
#include "support/screens_test.hpp"

namespace tresses {
namespace {

using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::FloatNear;
using testing::HasSubstr;

// Takes the alphas in vertex order, so an index here is a vertex index. A mesh without colours
// gives an empty list.
std::vector<float> Alphas(const Afro_PaintableObject& paintable) {
  std::vector<float> alphas;
  for (const Vec4& color : paintable.meshRenderer->mesh->Data().colors) alphas.push_back(color.a);
  return alphas;
}

class BraidingTest : public ScreensTest {
 protected:
  static constexpr std::string_view kStage = "configs/stages/braiding_cornrows.json";
  static constexpr Vec2 kThumb{270, 300};
  // The index of the last braid, not a count: braids run from 0 to 5, six in all.
  static constexpr int kLast = 5;

  BraidingTest() { Patch("configs/stages.json", fmt::format(R"({{"stages": ["{}"]}})", kStage)); }

  void RunToBegin() {
    LaunchGame();
    RunToState();
  }

  void RunToHint() {
    SecondsUntil([] { return HintShows(); });
  }

  /// Presses once the hint shows, and leaves the finger down at the braid's end.
  void BraidOne() {
    RunToHint();
    // The finger is still down from the braid before, and a held finger does not begin the next
    // one. Releasing first makes the press below a new one.
    host->Release();
    host->Press(kThumb);
    SecondsUntil(Mover().OnSegmentEnd);
  }

  static IHairBraidingService& Game() { return Resolve<IHairBraidingService>(); }
  static IHairBraidingToolMoveService& Mover() { return Resolve<IHairBraidingToolMoveService>(); }
  // Reads through PathView, which is empty again once the game has ended, so this and Progress
  // belong to the time between RunToBegin and the win.
  static HairBraidingSegmentData& Data(int index) { return Game().PathView()->braidingSegments.at(index); }
  static float Progress(int index) { return Data(index).segment->lerpValue; }
  static Ref<ToolView> Tool() { return Resolve<IToolsService>().CurrentTool(); }
  static SceneObject& Hair() { return Resolve<IHairService>().Hair()->Owner(); }
  static HairBraidingAfro& Afro() { return *Hair().GetInChildren<HairBraidingAfro>(EInclude::InactiveToo); }
  static bool HintShows() { return Shown("Braiding/Hint").IsActive(); }
  static bool IsGone(int index) {
    const std::vector<float> alphas = Alphas(*Afro().segmentViews.at(index));
    // The emptiness test comes first for two reasons: max_element of an empty range has no element
    // to dereference, and a mesh without colours must not pass as a faded one. A braid is gone
    // when even its highest alpha is 0.
    return !alphas.empty() && *std::max_element(alphas.begin(), alphas.end()) == 0;
  }
  static bool SoundLoops() { return At("AudioSfxSourceContinuous").Require<AudioSource>().IsPlaying(); }
};

TEST_F(BraidingTest, EachBraidTakesAPressOfItsOwnAndTheLastWinsAfterAPause) {
  RunToBegin();
  EXPECT_THAT(SecondsUntil([] { return HintShows(); }), TakesSeconds(1.2f));
  EXPECT_EQ(TextOf("Braiding/Hint/Label"), "Swipe " + Data(0).ftueId);
  EXPECT_TRUE(Afro().braidedHair->IsActive() && !Afro().scalpHair->IsActive());

  BraidOne();
  // The finger is still on the screen at this point, since BraidOne does not lift it, yet hint,
  // tool and sound must all be off.
  EXPECT_FALSE(HintShows() || Tool()->Owner().IsActive() || SoundLoops());
  // Two seconds with the old finger held down have to leave the next braid at 0, while its hint
  // shows and the tool waits at the start of its spline.
  host->Run(2);
  EXPECT_EQ(Progress(1), 0);
  EXPECT_TRUE(HintShows());
  EXPECT_THAT(Tool()->Owner().Position(), IsNear(Data(1).segment->spline->Point(0)));

  // Starts at 1 because braid 0 was done above. The last pass ends the sixth braid, and the win
  // follows 2 seconds later.
  for (int index = 1; index <= kLast; ++index) BraidOne();
  host->Release();
  EXPECT_THAT(SecondsUntil(Game().OnEnd), FloatNear(2, 0.06f));
  for (int index = 0; index <= kLast; ++index) EXPECT_TRUE(IsGone(index)) << index;
  EXPECT_EQ(Resolve<IStarsService>().AmountCollectedOnStage(), 3);
  // Tool and path are looked at one step after OnEnd, not from within the event.
  host->Step();
  EXPECT_FALSE(Tool() || Game().PathView());
}

TEST_F(BraidingTest, BetweenBraidsTheToolIsHiddenAndANewPressWaitsForIt) {
  RunToBegin();
  EXPECT_TRUE(Tool()->Owner().IsActive()) << "it shows from its spawn until the first braid";
  BraidOne();
  host->Release();
  host->Press(kThumb);
  // The new press is already held during these 0.8 seconds, but while the tool is hidden it must
  // not move the braid.
  host->Run(0.8f);
  EXPECT_FALSE(Tool()->Owner().IsActive());
  EXPECT_EQ(Progress(1), 0);

  SecondsUntil([] { return Tool()->Owner().IsActive(); });
  host->Run(0.5f);
  // The half second counts from the moment the tool shows and not from the press. At a lerpSpeed
  // of 0.4 that gives 0.5 * 0.4 = 0.2, and the 0.8 seconds of waiting would add another 0.32 if
  // they counted.
  EXPECT_NEAR(Progress(1), 0.5f * Resolve<HairBraidingConfig>().lerpSpeed, 0.03f);
}

TEST_F(BraidingTest, ABraidEndsAtItsFinishOrWhereItsSplineDoes) {
  struct Case {
    float start, finish;
    float seconds, ends;  ///< of the press, and the share of the spline at the end
  };
  // A finish beyond the spline's end, which the tool reaches in 2.5 s, and a start past the finish.
  for (const Case& given : {Case{0, 1.5f, 2.5f, 1}, Case{0.7f, 0.5f, 0, 0.7f}}) {
    RunToBegin();
    // The expected times rest on this speed: from 0 to the spline's end at 1 takes 1 / 0.4 = 2.5
    // seconds, though the finish is set to 1.5. In the second case the start of 0.7 is already
    // past the finish of 0.5, so the braid ends at once and stays at 0.7.
    ASSERT_EQ(Resolve<HairBraidingConfig>().lerpSpeed, 0.4f);
    // The values can be set only after RunToBegin, when the path exists, and they are in place
    // before the press sets the tool going.
    Data(0).startValue = given.start;
    Data(0).finishValue = given.finish;
    RunToHint();
    const double pressed = Time::Now();
    double ended = 0;
    Mover().OnSegmentEnd.Add(&listener, [&] { ended = Time::Now(); });
    host->Press(kThumb);
    SecondsUntil([&] { return ended > 0; });
    EXPECT_NEAR(ended - pressed, given.seconds, 0.05f) << given.finish;
    EXPECT_NEAR(Progress(0), given.ends, 0.01f) << given.finish;
    host->Release();
  }
}

TEST_F(BraidingTest, ToolCameraAndSoundRunOnlyUnderTheFingerAndAllocateNothing) {
  RunToBegin();
  RunToHint();
  host->Press(kThumb);
  // This first half second lets whatever is set up at the start of a press happen before the count
  // is taken. Only the steady movement after it must do without allocations.
  host->Run(0.5f);
  const size_t allocations = AllocationCount();
  host->Run(0.5f);
  EXPECT_EQ(AllocationCount(), allocations);
  EXPECT_TRUE(SoundLoops());

  host->Release();
  host->Run(1);
  EXPECT_FALSE(SoundLoops());
  // Two half seconds under the finger make one second, so progress equals lerpSpeed itself. The
  // second after the release must add nothing.
  EXPECT_NEAR(Progress(0), Resolve<HairBraidingConfig>().lerpSpeed, 0.03f);
  EXPECT_THAT(Cameras().CameraView()->rotationTransform->Euler(),
              IsNear(Data(0).cameraStateConfig->rotation + Vec3(Data(0).rotationAxis, 0), 1.0f));
}

TEST_F(BraidingTest, AFingerThatIsDownFromTheStartMeltsOnlyWhatTheToolHasPassed) {
  RunToBegin();
  host->Press(kThumb);
  // No hint is awaited here: the finger goes down as soon as the state begins, and progress alone
  // shows that the press was taken.
  SecondsUntil([] { return Progress(0) > 0.1f; });
  // One braid must hold both melted and untouched vertices at the same time, which rules out a
  // fade of the braid as a whole. The next braid must be untouched throughout.
  EXPECT_THAT(Alphas(*Afro().segmentViews[0]), testing::AllOf(Contains(testing::Lt(0.1f)), Contains(1)));
  EXPECT_THAT(Alphas(*Afro().segmentViews[1]), Each(1));
}

TEST_F(BraidingTest, NothingOutlivesThePassButton) {
  // While a segment's start, a hint, the moving tool and the win are each pending.
  for (const auto& [braids, seconds] : {std::pair(0, 0.05f), {1, 0.3f}, {1, 1.5f}, {kLast + 1, 0.5f}}) {
    // A second state is needed for Pass to lead somewhere. A win that came late from the braiding
    // would then end the colouring, which the last check of the loop would catch.
    Patch(kStage, R"({"states": ["HairBraiding", "HairColoring"]})");
    RunToBegin();
    // Checked at the very start of the next state, so the path must be cleared before that is
    // announced.
    States().OnStateStarted.Add(&listener, [] { EXPECT_FALSE(Game().PathView()); });
    for (int index = 0; index < braids; ++index) BraidOne();
    host->Release();
    host->Run(seconds);
    host->Tap(Vec2(Shown("Braiding/Pass").Position()));
    EXPECT_EQ(States().PreviousState(), EGameplayState::HairBraiding);
    EXPECT_FALSE(SoundLoops());

    Mover().OnSegmentStart.Add(&listener, [] { ADD_FAILURE() << "a segment started"; });
    // Four seconds outlast the waits measured above, 1.2 for the hint and 2 for the win, so
    // anything still pending would show itself by now.
    host->Run(4);
    EXPECT_FALSE(HintShows());
    EXPECT_EQ(States().CurrentState(), EGameplayState::HairColoring);
  }
}

TEST_F(BraidingTest, TheDissolvingAfroFadesStrandsAtATouchAndTheRestAtTheSegmentsEnd) {
  LaunchGame();
  HairBraidingStrandsService strands;
  HairBraidingDissolveService dissolve;
  // The services are wired by hand and before the state begins, so that they hear the game's
  // events from the first segment on.
  dissolve.Construct(Resolve<HairBraidingConfig>(), Game(), Resolve<IHairService>(), strands, Mover(),
                     Resolve<IHapticFeedbackService>());
  SecondsUntil([] { return static_cast<bool>(Resolve<IHairService>().Hair()); });
  auto& view = CreateObject("Strands", &Hair()).Add<HairBraidingAfroView>();
  view.scalpHair = view.braidedHair = CreateObject("Look", &Hair());
  // Makes two segments of two strands each. The strands start at a height of 5, away from the
  // tool's path, so a strand is touched only if it is moved there later.
  for (int index = 0; index < 2; ++index) {
    auto& segment = CreateObject("Segment", &view.Owner()).Add<HairBraidingSegmentView>();
    for (int strand = 0; strand < 2; ++strand) {
      Spawn(R"({"position": [0, 5, 0], "components": {"SphereCollider": {"radius": 0.02, "isTrigger": true},
                "MeshRenderer": {"materials": ["materials/hair/raven.json"]}}})",
            &segment.Owner());
    }
    // Reset follows the spawning, here for the strands of a segment and below for the segments of
    // the view: colliders and segmentViews are read later, and nothing else in the test fills
    // them.
    segment.Reset();
  }
  view.Reset();
  // The order is segment 0 with its two strands, then segment 1 with its two, as the hierarchy was
  // built.
  const auto opacities = [&] {
    std::vector<float> all;
    for (const auto& strand : view.Owner().GetAllInChildren<Renderer>())
      all.push_back(strand->SharedMaterial()->GetFloat("_Opacity"));
    return all;
  };

  RunToState();
  Tool()->Owner().Add<SphereCollider>().radius = 0.02f;
  Tool()->Owner().Add<HairBraidingToolTrigger>();
  // The first strand of both segments is put on the path of braid 0, at 0.3 of its length. The
  // tool passes both, but only the one of the current segment may fade, hence 0, 1, 1, 1.
  for (const auto& segment : view.segmentViews)
    segment->colliders[0]->Owner().SetPosition(Data(0).segment->spline->Point(0.3f));
  host->Press(kThumb);
  SecondsUntil([] { return Progress(0) > 0.8f; });
  EXPECT_THAT(opacities(), ElementsAre(0, 1, 1, 1));
  EXPECT_EQ(strands.GetCount(), 1);
  // From 0.8, another 1.2 seconds at 0.4 a second would come to 1.28, so the segment surely ends
  // within this run. Its other strand then fades without a touch, and segment 1 stays whole.
  host->Run(1.2f);
  EXPECT_THAT(opacities(), ElementsAre(0, 0, 1, 1));
}

TEST_F(BraidingTest, TheAuditMatchesAStagesHairWithItsPath) {
  const std::pair<const char*, const char*> cases[] = {
      {R"({"hairBraidingPathId": "Ponytail"})", "an afro in 7 parts, not 6"},
      {R"({"hairFinal": "configs/hair/styles/clover_bob.json"})", "an afro in 7 parts, not 0"}};
  // The changes add up: the second case still has the Ponytail path, which is why both messages
  // speak of 7 parts. The bob has no afro at all and so counts 0.
  for (const auto& [changes, fault] : cases) {
    Patch(kStage, changes);
    StartEngine();
    EXPECT_THAT(ContentAudit::Run(), Contains(HasSubstr(fault)));
  }
}

// An engine without the game's services, as in the snapshot tool.
using BraidViewTest = EngineTest;

TEST_F(BraidViewTest, WithoutTheGameEachBraidShowsWholeUnderItsCuff) {
  const SceneObject& style = Spawn(R"({"template": "templates/hair/styles/cornrows_braids.json"})");
  style.Find("BraidedHair")->SetActive(true);
  host->Step();
  for (int index = 0; index <= 5; ++index) {
    const SceneObject& braid = *style.Find(fmt::format("BraidedHair/Braid{}", index));
    Renderer& plait = braid.Require<Renderer>();
    EXPECT_TRUE(plait.IsEnabled() && braid.Find("Cuff")->IsActive()) << index;
    // A reveal of 1 shows the whole plait. It has to be so after a single step, with no braiding
    // service there to set it.
    EXPECT_EQ(plait.OwnMaterial().GetFloat(kRevealProperty), 1) << index;
  }
}

/// Two triangles that share an edge, with the brush on the corner that only the first has.
class PaintableTest : public EngineTest {
 protected:
  // The corners are 0 at the origin, 1 up, 2 right and 3 diagonally opposite; the triangles 0-1-2
  // and 2-1-3 share the edge from 1 to 2. The brush sits at the origin with a radius of 0.1, so it
  // reaches corner 0 alone.
  PaintableTest() {
    SceneObject& object = Spawn(R"({"components": {"MeshRenderer": {}, "Afro_Brush": {"radius": 0.1},
        "Afro_PaintableObject": {"enabled": false, "meshRenderer": ".", "vertexOffset": 0.5, "disolveAmount": 0.5,
            "pushAmount": 0.5, "autoCompleteTreshold": 0.5, "autoCompleteDuration": 1,
            "autoCompleteCurve": [[0, -1], [1, 2]]}}})");
    paintable = object.Require<Afro_PaintableObject>();
    Mesh().positions = {kZero, kUp, kRight, kUp + kRight};
    Mesh().uv0 = Mesh().positions;
    Mesh().indices = {0, 1, 2, 2, 1, 3};
  }

  MeshData& Mesh() const { return paintable->meshRenderer->OwnMesh().Edit(); }
  // Kept out of the constructor, so that a test can also work on an object that was never painted.
  void Brush() const {
    paintable->brush = paintable->Owner().Require<Afro_Brush>();
    paintable->SetPainting(true);
  }

  Ref<Afro_PaintableObject> paintable;
};

TEST_F(PaintableTest, ATouchedCornerTakesItsTriangleAndPastTheThresholdTheRestFadesWithoutTheFinger) {
  Brush();
  host->Step();
  // Touching corner 0 lowers its whole triangle by the dissolve amount, from 1 to 0.5, and leaves
  // corner 3 as it was. Corners 1 and 2 are also drawn a quarter of the way towards the brush,
  // while corner 0 is already there and stays.
  EXPECT_THAT(Alphas(*paintable), ElementsAre(0.5f, 0.5f, 0.5f, 1));
  EXPECT_THAT(Mesh().positions, ElementsAre(kZero, kUp * 0.75f, kRight * 0.75f, kUp + kRight));

  host->Run(0.25f);
  // From here on the finger is off, so whatever fades further does so by the automatic fade alone.
  paintable->SetPainting(false);
  EXPECT_EQ(Alphas(*paintable)[3], 1) << "a curve below 0 adds nothing";
  host->Run(0.37f);
  // Asks for the fade while it is already running. It must not begin again: it lasts 1 second, and
  // only 0.3 seconds later, about 0.92 after the first step, all is expected to be gone. The curve
  // rises to 2, so it passes full fading before its end.
  paintable->AutoComplete();
  EXPECT_NEAR(Alphas(*paintable)[3], 0.5f, 0.1f);
  host->Run(0.3f);
  EXPECT_THAT(Alphas(*paintable), Each(0));
}

TEST_F(PaintableTest, WhatWasNeverPaintedFadesToo) {
  paintable->AutoComplete();
  // The fade lasts 1 second, and the extra tenth covers the steps at either end.
  host->Run(1.1f);
  EXPECT_THAT(Alphas(*paintable), ElementsAre(0, 0, 0, 0));
}

TEST_F(PaintableTest, TheAnimationHelperTakesTheLastEdgeThatRunsThePicturesLength) {
  auto& helper = paintable->Owner().Add<Afro_AnimationHelper>();
  helper.Reset();
  host->Step();
  // The picture coordinates equal the positions, so an edge runs the picture's length if its
  // height changes. In the first triangle the edge from 0 to 2 is level, which leaves the one from
  // 1 to 2, kRight - kUp. In the second, the edge from 2 to 3 gives kUp. Corners 1 and 2 belong to
  // both triangles and hold the value of the second; corner 0 keeps that of the first.
  EXPECT_THAT(Mesh().uv7, ElementsAre(kRight - kUp, kUp, kUp, kUp));
}

}  // namespace
}  // namespace tresses
