/*
 * Tests the tool in the customer's view and the animations of the single tools. The tools service
 * holds at most one tool with at most one strand, and the animation interface starts and ends the
 * movement and calls back when a stroke counts. Watch counts those callbacks, while the needle,
 * K-tip tool and plier tests check the timing of each against the host's clock.
 */
#include "flow/tools/i_tools_service.hpp"
#include "hair/strands/i_strands_service.hpp"
#include "platform/animation/animator.hpp"
#include "support/visit_test.hpp"

namespace tresses {
namespace {

class ToolsTest : public VisitTest {
 protected:
  static IToolsService& Tools() { return Resolve<IToolsService>(); }

  /// Counts its callbacks in `callbacks`.
  IToolAnimation& Watch(IToolAnimation& animation) {
    animation.AnimCallback.Add(&listener, [this] { ++callbacks; });
    return animation;
  }

  int callbacks = 0;
};

TEST_F(ToolsTest, OneToolIsHeldWithOneStrandThatHangsAsItWillOnTheHead) {
  LaunchVisit();
  const StrandConfig& config = *Resolve<IStrandsService>().GetStrandConfig("Rose_Middle");
  // With no tool in hand there is nothing to hang a strand on, so this throws instead of being
  // ignored.
  EXPECT_ANY_THROW(Tools().AddHairStrandToTool(config));
  EXPECT_ANY_THROW(Tools().SpawnTool("Unknown", nullptr));

  for (const char* id : {"Needle", "Plier", "Hand"}) {
    const ToolView& tool = Tools().SpawnTool(id, nullptr);
    // The second strand takes the place of the first, and the next tool in the loop takes the
    // place of the last without a DestroyTool between them. Both counts are read after a frame, by
    // which time the replaced objects must be gone.
    Tools().AddHairStrandToTool(config);
    Tools().AddHairStrandToTool(config);
    Tools().CurrentToolAnimation()->StartAnim();
    host->Step();
    EXPECT_EQ(Scenes::FindAll<ToolView>().size(), 1);
    ASSERT_EQ(Scenes::FindAll<StrandView>().size(), 1);
    const SceneObject& strand = Scenes::FindAll<StrandView>()[0]->Owner();
    EXPECT_THAT(strand.Position(), IsNear(tool.Owner().Position())) << id;
    EXPECT_THAT(strand.Forward(), IsNear(-tool.Owner().Right())) << id;
  }

  Tools().DestroyTool();
  host->Step();
  EXPECT_FALSE(Tools().CurrentTool() || Tools().CurrentToolAnimation());
  EXPECT_TRUE(Scenes::FindAll<StrandView>().empty());
  // Destroying when no tool is held has to be harmless, so callers need not ask first.
  Tools().DestroyTool();
}

TEST_F(ToolsTest, AToolWithoutAnAnimationIsHeldAndDestroyedAllTheSame) {
  // The replacement template has no animation component and must be written before the launch
  // loads it.
  content.Write("templates/tools/hand.json", R"({"template": "models/tools/hand.glb", "components": {
      "ToolView": {"transformCached": ".", "hairStrandPivot": "Facing/StrandPivot", "gameObjectCached": "."}}})");
  LaunchVisit();
  Tools().SpawnTool("Hand", nullptr);
  EXPECT_FALSE(Tools().CurrentToolAnimation());
  Tools().DestroyTool();
  host->Step();
  EXPECT_FALSE(Tools().CurrentTool());
}

TEST_F(ToolsTest, TheNeedleCallsBackAtOnceAndRestsSoonAfterItsLastStroke) {
  LaunchVisit();
  auto& animator = Tools().SpawnTool("Needle", nullptr).Owner().Require<Animator>();
  IToolAnimation& needle = Watch(*Tools().CurrentToolAnimation());
  needle.StartAnim();
  EXPECT_EQ(callbacks, 1);
  host->Run(0.2f);
  // This stroke comes 0.2 s after the first and starts the wait for rest anew. Counted from the
  // first stroke, Idle would come after 0.15 s instead of 0.35 s.
  needle.StartAnim();
  EXPECT_TRUE(animator.IsInState("Knit"));
  EXPECT_THAT(SecondsUntil([&] { return animator.IsInState("Idle"); }), TakesSeconds(0.35f));
}

TEST_F(ToolsTest, TheKTipToolCallsBackWhenItsClipSaysSo) {
  StartEngine();
  SceneObject& tool = Spawn(R"({"components": {"KTipToolAnimation": {"_animator": "."},
      "Animator": {"controller": {"layers": [{"name": "Tool", "states": [{"name": "Idle"},
          {"name": "Active", "events": [{"time": 0.1, "call": "CallBackEvent"}]}]}]}}}})");
  IToolAnimation& ktip = Watch(tool.Require<IToolAnimation>());
  ktip.StartAnim();
  // Unlike the needle, this tool waits for the event that its clip holds at 0.1 s, so nothing is
  // counted before a frame has run.
  EXPECT_EQ(callbacks, 0);
  host->Run(0.2f);
  EXPECT_EQ(callbacks, 1);
  ktip.StartAnim();
  host->Run(1);
  // Two strokes were played, yet the line may be logged only once.
  EXPECT_THAT(log.infos, testing::Contains("play idle").Times(1));
}

TEST_F(ToolsTest, ThePlierSnipsUntilItIsStoppedAndThenEasesOpen) {
  LaunchVisit();
  auto& jaws = *Tools().SpawnTool("Plier", nullptr).Owner().GetInChildren<SkinnedMeshRenderer>();
  EXPECT_EQ(jaws.BlendShapeIndex("Closed"), 0);
  IToolAnimation& plier = *Tools().CurrentToolAnimation();
  plier.StartAnim();
  // A second start while it is snipping must not disturb the rhythm.
  plier.StartAnim();
  for (int snip = 0; snip < 2; ++snip) {
    // Weight 0 is open and 1 is closed. Each round waits for open and then closed, so the loop
    // leaves the jaws nearly shut.
    SecondsUntil([&] { return jaws.BlendShapeWeight(0) < 0.1f; });
    SecondsUntil([&] { return jaws.BlendShapeWeight(0) > 0.9f; });
  }

  plier.EndAnim();
  host->Step();
  // One frame after the stop the jaws are still mostly shut, so they ease open and do not jump.
  EXPECT_GT(jaws.BlendShapeWeight(0), 0.7f);
  // The second look shows that they stay open and that the snipping does not resume.
  for (const float wait : {0.3f, 0.1f}) {
    host->Run(wait);
    EXPECT_EQ(jaws.BlendShapeWeight(0), 0);
  }
}

}  // namespace
}  // namespace tresses
