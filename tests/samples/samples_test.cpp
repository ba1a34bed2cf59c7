/*
 * Plays small sample scenes in the running game and checks the effect each one shows, then tests
 * the hair, cloth, wig and braid code behind them on objects built in the test. The sample checks
 * are free functions or fixture methods. One table pairs them with scene names, and for each entry
 * the game is launched, the scene instantiated and its root handed to the check. Most of the other
 * tests start only the engine, spawn objects from inline JSON or by hand, and compare the outcome
 * with numbers that can be worked out on paper. Time passes only through the host, so its runs and
 * steps decide what has happened before an expectation is read.
 */
#include "flow/tools/i_tools_service.hpp"
#include "hair/authoring/hair_style_uv_generator.hpp"
#include "hair/physics/hair_collisions.hpp"
#include "hair/physics/hair_solver.hpp"
#include "hair/shapes/cloth_solver.hpp"
#include "minigames/path/cutting/progress_colliders.hpp"
#include "minigames/path/extension/i_extension_services.hpp"
#include "minigames/path/ktip/layout/ktip_points.hpp"
#include "minigames/styling/braiding/dissolve/dissolve_views.hpp"
#include "minigames/styling/braiding/i_braiding_services.hpp"
#include "minigames/styling/extendable_strands/extendable_strands_view.hpp"
#include "minigames/styling/extendable_strands/strand_parts.hpp"
#include "minigames/styling/wig_toolkit/wig_creator.hpp"
#include "platform/editing/editable.hpp"
#include "platform/ui/element.hpp"
#include "services/faces/faces.hpp"
#include "support/visit_test.hpp"

namespace tresses {
namespace {

// Gives a reference to the component itself, so tests can also set its fields through the call, as
// they do with `debug` and `showConstraint`.
template <class T>
T& First(const SceneObject& root) {
  return *Ref<T>(root.GetInChildren<T>());
}

void StrandsSwingAndKeepTheirLength(SceneObject& root, HeadlessHost& host) {
  host.Run(2);
  ASSERT_EQ(First<HairSolver>(root).Colliders().size(), 13u);
  float furthest = 0;
  for (const HairStrandData& strand : First<HairSolver>(root).Colliders()) {
    for (const HairConstraint& link : strand.constraints) {
      const SceneObject &from = *link.p1->attachedAnchor, &to = *link.p2->attachedAnchor;
      // The anchors are measured, not the solver's particles, so this also shows that the solved
      // positions reach the scene.
      EXPECT_NEAR(glm::distance(from.Position(), to.Position()), link.restDist, 0.03f);
      // Where the second anchor would be if the strand had only moved rigidly with the first,
      // against where it is. A strand that kept its rest shape would give 0 and fail the bound
      // below, even with correct lengths.
      furthest = std::max(furthest, glm::distance(from.TransformPoint(link.p2LocalRestPos), to.Position()));
    }
  }
  EXPECT_GT(furthest, 0.002f);
}

void StyleIsLaidOutMappedAndSaved(SceneObject& root, HeadlessHost& host) {
  host.Run(3);
  EXPECT_EQ(First<HairStyleController>(root).saveToPose->strands.size(), 22u + 2);  // strands and lines
  // The second UV set needs one entry for each vertex; a different size would mean that it was
  // made for another state of the ribbon.
  for (const auto& ribbon : root.GetAllInChildren<BezierMeshGenerator>())
    EXPECT_EQ(ribbon->GetMesh()->Data().uv1.size(), ribbon->Vertices().size());
}

void ClothSags(SceneObject& root, HeadlessHost& host) {
  host.Run(3);
  const auto particles = First<ClothSolver>(root).Particles();
  const size_t middle = particles.size() / 2;
  // Particle 4 and its mirror image from the end give the height a straight cloth would have in
  // the middle. The middle has to hang at least 0.03 below that mean.
  EXPECT_LT(particles[middle].pos.y,
            (particles[4].pos.y + particles[particles.size() - 5].pos.y) / 2 - 0.03f);
}

void CurlsWobble(SceneObject& root, HeadlessHost& host) {
  const MeshRenderer& curls = First<MeshRenderer>(*root.Find("Sample/Doll/Hips/Spine/Chest/Neck/Head"));
  // Copied before the run, because the same mesh is read again afterwards and a reference would
  // compare the vertex with itself.
  const Vec3 rest = curls.mesh->Data().positions.at(0);
  host.Run(0.2f);
  EXPECT_LT(curls.mesh->Data().positions[0].x, rest.x - 0.001f);
}

void AllHairButTheLastFalls(SceneObject& root, HeadlessHost& host) {
  host.Run(4);
  int falling = 0;
  for (const auto& renderer : root.GetAllInChildren<MeshRenderer>())
    falling += renderer->SharedMaterial()->GetFloat("_FallAmount") > 0;
  EXPECT_EQ(falling, 2);
}

void WigIsDressedAndLaidOn(SceneObject& root, HeadlessHost& host) {
  host.Run(4);
  const WigHairStrandList& wig = First<WigHairStrandList>(root);
  const std::vector<Vec3>& pose = First<WigCreator>(root).wigFinalPositions->positions;
  ASSERT_EQ(wig.hairStrands.size(), 13u);
  // `at` throws if the saved pose has more positions than the wig has bones, so a mismatch fails
  // the test instead of reading past the end.
  for (size_t i = 0; i < pose.size(); ++i) EXPECT_THAT(wig.bones.at(i)->Position(), IsNear(pose[i]));
  // Strand 1 lies midway between the first two bones, as with one strand in each gap; 13 strands
  // then stand for seven bones and six gaps.
  EXPECT_THAT(wig.hairStrands[1]->Owner().Position(), IsNear((pose[0] + pose[1]) / 2.0f));
}

void FanFollowsItsNodes(SceneObject& root, HeadlessHost& host) {
  // The strands appear only some time into the run, so the wait ends as soon as there is one and
  // gives up after 30 seconds. The two seconds that follow let the fan settle before its tip is
  // measured.
  ASSERT_TRUE(host.RunUntil([] { return !Scenes::FindAll<ExtandableStrandView>().empty(); }, 30));
  host.Run(2);
  const auto fan = Scenes::FindAll<ExtandableStrandView>();
  const auto guides = root.GetAllInChildren<WigMasterStrand>();
  ASSERT_EQ(fan.size(), 20u);
  EXPECT_THAT(fan.back()->_tipTransform->Position(), IsNear(root.Find("Sample/Node3")->Position(), 0.02f));
  // The guides are judged one by one: the first has reached its target while the fourth has not.
  EXPECT_EQ(guides.at(0)->isTargetSatisfied, 1);
  EXPECT_EQ(guides.at(3)->isTargetSatisfied, 0);
}

void FaceChangesAndHandPresses(SceneObject& root, HeadlessHost& host) {
  FaceChanger& changer = First<FaceChanger>(root);
  changer.SetPreset(1);
  EXPECT_EQ(changer.anim->GetFloat("Blend"), 5);
  // Preset 1 shows the eyelash at index 2 and hides the others, so the preset number is not the
  // index into this list.
  for (size_t i = 0; i < changer.eyelash.size(); ++i) EXPECT_EQ(changer.eyelash[i]->IsActive(), i == 2);

  host.Press({200, 500});
  host.Run(0.5f);
  const SceneObject& hand = *root.Find("Sample/Canvas/Hand");
  EXPECT_THAT(hand.Position(), IsNear(Vec3(200, 500, 0), 0.1f));
  EXPECT_FLOAT_EQ(hand.LocalScale().x, 0.8f);
  EXPECT_EQ(hand.Require<CanvasGroup>().alpha, 1);

  SceneObject& handle = *root.Find("Sample/Canvas/Joystick/Handle");
  // The drag is given relative to the handle's parent, the centre of the stick. An offset of 50
  // comes out as 0.5 and one of -20 as -0.2, so 100 units make a full turn of the eyes.
  handle.Require<UI_Eye_Controll>().DragHanler(Vec2(handle.Parent()->Position()) + Vec2(50, -20));
  EXPECT_NEAR(changer.anim->GetFloat("EyeLeftRight"), 0.5f, 1e-4f);
  EXPECT_NEAR(changer.anim->GetFloat("EyeTopBotom"), -0.2f, 1e-4f);
}

/// Each sample is played in the whole game, whose services some of them need.
class SamplesTest : public VisitTest {
 protected:
  static constexpr Vec2 kThumb{270, 300};

  // Holds the stick one way until four strands are placed, turns it at right angles so that the
  // tool leaves the path, then holds it the first way again. Nothing more may be placed on that
  // last stretch, since the tool now moves beside the path.
  void TheStickSteersTheExtensionToolOffAndAlongItsPath() {
    RunToState();
    auto& extension = Resolve<IHairExtensionPathService>();
    extension.GameStart();
    SecondsUntil(extension.OnGameStart);
    const auto placed = [] { return Resolve<IHairExtensionStrandSpawner>().spawnedCount(); };
    host->Press(kThumb);
    host->MoveTo(kThumb + Vec2(250, 0));
    SecondsUntil([&] { return placed() == 4; });

    host->MoveTo(kThumb + Vec2(0, 250));
    host->Run(0.5f);
    // Read only after the half second of steering away, so a strand placed while the tool was
    // still leaving the path does not count against it.
    const int before = placed();
    host->MoveTo(kThumb + Vec2(250, 0));
    host->Run(1);
    EXPECT_EQ(placed(), before);
    EXPECT_LT(Resolve<IToolsService>().CurrentTool()->Owner().Position().x, 0);
  }

  void LocksDissolveAsTheBraidingToolTouchesThem() {
    RunToState();
    host->Run(1);
    // The reference is to the row list inside the view, and the lambda below looks the material up
    // anew on each call, so it sees the current opacity.
    const auto& rows = Scenes::FindAll<HairBraidingAfroView>().at(0)->segmentViews;
    const auto opacity = [&](int row) {
      return rows.at(row)->hairStrands[0]->SharedMaterial()->GetFloat("_Opacity");
    };
    // Added before the press. Should the segment end while row 0 is still opaque, the test fails
    // with this message and not just with a timeout.
    Resolve<IHairBraidingToolMoveService>().OnSegmentEnd.Add(&listener,
                                                             [] { ADD_FAILURE() << "none was touched"; });
    EXPECT_EQ(opacity(0), 1);
    host->Press(kThumb);
    SecondsUntil([&] { return opacity(0) == 0; });
    // Row 1 must still be whole when row 0 is gone: the locks dissolve by touch, not all together.
    EXPECT_EQ(opacity(1), 1);
  }

  void TheGeneratorsLayMarkersAndDots() {
    // The generator is taken as the last component of the object, so the order of components in
    // the sample matters here.
    CallOperation(*At("/Layout").Components().back(), "Generate");
    auto& line = At("/Line").Require<HairCuttingColliders>();
    line.SpawnColliders();
    EXPECT_EQ(At("KTip Points").Require<KTipPointList>().pointViews.size(), 11u);
    ASSERT_EQ(line.colliderList.size(), 17u);
    // Index 8 is the middle one of the 17 colliders, with eight on either side.
    EXPECT_THAT(line.colliderList[8]->Owner().Position(), IsNear(Vec3(0, 1, 0.21f)));
  }
};

TEST_F(SamplesTest, EachShowsItsEffect) {
  // The lambdas reach `host` through the fixture and dereference it only when called, so each
  // check gets the host as it is after the LaunchGame of its own turn. The last three leave `root`
  // unused and find their objects by path, by type or through services.
  const std::pair<const char*, std::function<void(SceneObject&)>> samples[] = {
      {"strand_physics", [&](SceneObject& root) { StrandsSwingAndKeepTheirLength(root, *host); }},
      {"style_authoring", [&](SceneObject& root) { StyleIsLaidOutMappedAndSaved(root, *host); }},
      {"cloth", [&](SceneObject& root) { ClothSags(root, *host); }},
      {"jello", [&](SceneObject& root) { CurlsWobble(root, *host); }},
      {"falling_hair", [&](SceneObject& root) { AllHairButTheLastFalls(root, *host); }},
      {"wig_toolkit", [&](SceneObject& root) { WigIsDressedAndLaidOn(root, *host); }},
      {"extendable_strands", [&](SceneObject& root) { FanFollowsItsNodes(root, *host); }},
      {"faces", [&](SceneObject& root) { FaceChangesAndHandPresses(root, *host); }},
      {"steerable_extension", [&](SceneObject&) { TheStickSteersTheExtensionToolOffAndAlongItsPath(); }},
      {"braiding_dissolve", [&](SceneObject&) { LocksDissolveAsTheBraidingToolTouchesThem(); }},
      {"generators", [&](SceneObject&) { TheGeneratorsLayMarkersAndDots(); }},
  };
  for (const auto& [name, check] : samples) {
    SCOPED_TRACE(name);
    // A launch for each sample keeps the objects and the elapsed time of one from reaching the
    // next.
    LaunchGame();
    check(
        Instantiate(*LoadAsset<SceneFile>(fmt::format("samples/{}.json", name))->objects, nullptr, nullptr));
  }
}

/// The red spheres and the lines that the editor would lay over a picture of `root`.
std::pair<size_t, size_t> Drawings(const SceneObject& root) {
  // Has to exist before OnDraw is called: the calls are given no target, yet their shapes are
  // collected here.
  DebugDraw drawings;
  root.ForEachInChildren<Component>(EInclude::ActiveOnly, [](Component& component) {
    // Components that are not IEditable are passed over, and the search leaves out inactive ones,
    // so neither adds to the counts.
    if (const auto* editable = dynamic_cast<const IEditable*>(&component)) editable->OnDraw();
  });
  const size_t red = std::ranges::count_if(
      drawings.spheres, [](const DebugDraw::Ball& ball) { return ball.color == DebugDraw::kRed; });
  return {red, drawings.lines.size()};
}

TEST_F(SamplesTest, TheEditorSeesCollidersParticlesAndConstraints) {
  LaunchGame();
  SceneObject& strands =
      Instantiate(*LoadAsset<SceneFile>("samples/strand_physics.json")->objects, nullptr, nullptr);
  const size_t colliders = strands.GetAllInChildren<HairCollider>().size();
  // With `debug` off the only red spheres are the colliders, one each. Switched on, every particle
  // of every strand adds another, which is why the second count is a sum.
  EXPECT_EQ(Drawings(strands).first, colliders);
  First<HairCollisions>(strands).debug = true;
  host->Run(0.1f);
  size_t particles = 0;
  for (const HairStrandData& strand : First<HairSolver>(strands).Colliders())
    particles += strand.particles.size();
  EXPECT_EQ(Drawings(strands).first, colliders + particles);

  SceneObject& cloth = Instantiate(*LoadAsset<SceneFile>("samples/cloth.json")->objects, nullptr, nullptr);
  EXPECT_EQ(Drawings(cloth).second, 0u);
  First<ClothSolver>(cloth).showConstraint = true;
  EXPECT_EQ(Drawings(cloth).second, First<ClothSolver>(cloth).Constraints().size());
}

// Checks how the nodes share a strand. Strand 10 of 21 is halfway along, at 1.5 on the nodes 0 to
// 3, so nodes 1 and 2 get 0.5 each. In a loop the last strand comes round to the first node. A
// count of 1 leaves no span to divide by and must still give whole weights.
TEST_F(SamplesTest, AFanOfOneStrandFollowsTheFirstNode) {
  struct Case {
    int index, count;
    bool looped;
    std::vector<float> weights;
  };
  const Case cases[] = {
      {0, 20, false, {1, 0, 0, 0}},
      {19, 20, false, {0, 0, 0, 1}},
      {19, 20, true, {1, 0, 0, 0}},
      {10, 21, false, {0, 0.5f, 0.5f, 0}},
      {0, 1, false, {1, 0, 0, 0}},
      {0, 1, true, {1, 0, 0, 0}},
      // A loop of one logic strand meets that strand at both ends: every tip follows it whole, not in part.
      {5, 11, true, {1}},
      {5, 11, false, {1}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(testing::Message() << test.index << " of " << test.count << (test.looped ? " looped" : "")
                                    << " by " << test.weights.size());
    // The number of nodes is taken from the length of the expected weights, so a case cannot
    // contradict itself.
    const int logicStrands = static_cast<int>(test.weights.size());
    const std::vector<float> weights =
        ExtandableStrandsView::InfluenceOn(test.index, test.count, logicStrands, test.looped);
    // Stops the test on a wrong size, since the loop below indexes both lists by the same `k`.
    ASSERT_EQ(weights.size(), test.weights.size());
    for (size_t k = 0; k < weights.size(); ++k) EXPECT_NEAR(weights[k], test.weights[k], 1e-5f);
  }
}

TEST_F(SamplesTest, ALineMovesItsStrandsAndMakesNewOnesOnlyWhenThePathHasMorePoints) {
  StartEngine();
  SceneObject& line = Spawn(R"({"components": {"HairLine": {"hairStrandPrefab": "samples/parts/ball.json"},
    "BezierPathController": {}},
    "children": [{"name": "A"}, {"name": "B", "position": [0.3, 0, 0]}]})");
  host->Step();
  const auto strands = [&] { return line.Find("Strands Parent")->Children().size(); };
  ASSERT_GT(strands(), 1u);
  const size_t count = strands();
  // Kept only to compare addresses: the same address later shows that the strand was moved and not
  // replaced.
  const SceneObject* first = line.Find("Strands Parent")->Children().front().get();
  // This lengthens the line from 0.3 to about 0.36. The count must stay as it was, because it
  // depends on the number of path points and not on the distance.
  line.Find("B")->SetLocalPosition({0.3f, -0.2f, 0});
  host->Step();
  EXPECT_EQ(strands(), count);
  EXPECT_EQ(line.Find("Strands Parent")->Children().front().get(), first);
  EXPECT_LT(line.Find("Strands Parent")->Children().back()->Position().y, -0.1f);

  // A third child adds a point to the path, and this is what makes the line build its strands
  // again.
  CreateObject("C", &line).SetLocalPosition({0.6f, 0, 0});
  host->Step();
  host->Step();  // the replaced strands are gone after the frame
  EXPECT_GT(strands(), count);
}

TEST_F(SamplesTest, StrandsLowerOnTheHeadStartLowerInTheColour) {
  EXPECT_EQ(HairStyleUvGenerator::GetColorVRange(1, 1, 0.5f, 0.5f), Vec2(0, 1));
  // The numbers fit a start of (1 - 0.9) / 0.5 = 0.2 and a length of 0.3 / 0.5 = 0.6, which ends
  // at 0.8. The call above gives the full range from 0 to 1 by the same sum.
  const Vec2 lower = HairStyleUvGenerator::GetColorVRange(0.9f, 1, 0.3f, 0.5f);
  EXPECT_NEAR(lower.x, 0.2f, 1e-6f);
  EXPECT_NEAR(lower.y, 0.8f, 1e-6f);
}

TEST_F(SamplesTest, ALimitGivesTheStrandsWithoutCollisionsTheirTurnsInWindows) {
  StartEngine();
  host->Step();  // gives the clock a frame time
  // Each frame the head moves on, and only the strands whose turn it is bring their roots along.
  const std::pair<int, std::vector<std::vector<int>>> cases[] = {
      {5, {{0, 1}, {2, 3}, {4}, {0, 1}}},
      {4, {{0, 1}, {2, 3}, {}, {0, 1}}},
  };
  for (const auto& [count, windows] : cases) {
    SCOPED_TRACE(count);
    SceneObject& head = CreateObject("Head");
    StrandList strands;
    for (int i = 0; i < count; ++i) {
      SceneObject& root = CreateObject("Strand");  // beside the head, so that it is left behind
      for (int anchor = 0; anchor < 3; ++anchor)
        CreateObject("Anchor", &root).SetLocalPosition({0.1f * static_cast<float>(i), -0.05f * anchor, 0});
      StrandView& strand = root.Add<StrandView>();
      strand.pathController = root.Add<BezierPathController>();
      strands.emplace_back(strand);
    }
    HairSolver& solver = head.Add<HairSolver>();
    solver._config = Asset<HairSolverConfig>::Create();
    solver._config->physicsStrandsAmountCheckLimit = 2;
    solver.AddStrands(strands);
    for (const std::vector<int>& window : windows) {
      // The head moves before each Solve, so a strand without a turn is left behind at once. Solve
      // is called by hand and the host is not stepped in this loop, so one call is one turn.
      head.SetPosition(head.Position() + kUp);
      solver.Solve();
      for (int i = 0; i < count; ++i) {
        // Anchor 0 starts level with the head, so a root that was brought along has the head's
        // height again. A strand makes up all missed steps at once: strand 2 first moves in the
        // second window and then covers two.
        const bool moved = strands[i]->pathController->anchorPoints[0]->Position().y == head.Position().y;
        EXPECT_EQ(moved, std::ranges::find(window, i) != window.end()) << "strand " << i;
      }
    }
  }
}

// A particle within reach moves away from the collider by reach / distance - 1. At 0.35 that is
// 0.7 / 0.35 - 1 = 1, giving 1.35; at 0.56 it is 0.25, giving 0.81.
TEST_F(SamplesTest, AColliderPushesByTheRatioOfTheReachToTheDistance) {
  StartEngine();
  SceneObject& head = CreateObject("Head");
  CreateObject("Ball", &head).Add<HairCollider>().radius = 0.35f;
  SceneObject& root = CreateObject("Strand");
  for (const float x : {0.35f, 0.56f, 0.8f}) CreateObject("Anchor", &root).SetLocalPosition({x, 0, 0});
  StrandView& strand = root.Add<StrandView>();
  strand.useCollisions = true;
  strand.SetEnabled(false);  // it has no ribbon to look after
  strand.pathController = root.Add<BezierPathController>();
  HairSolver& solver = head.Add<HairSolver>();
  solver._config = Asset<HairSolverConfig>::Create();
  solver._config->usePhysics = false;  // only the collisions move the particles
  solver.AddStrands({Ref(strand)});
  HairCollisions& collisions = head.Add<HairCollisions>();
  collisions._config = Asset<HairSolverConfig>::Create();
  collisions.iterations = 1;
  collisions.Reset();
  // Several frames pass, but the first push already takes both particles beyond the reach, so
  // later frames leave them alone and the result does not depend on the number of frames.
  host->Run(0.1f);
  const std::vector<HairParticle>& particles = solver.Colliders()[0].particles;
  EXPECT_NEAR(particles[0].pos.x, 1.35f, 1e-5f);  // the pinned one too
  EXPECT_NEAR(particles[1].pos.x, 0.81f, 1e-5f);
  EXPECT_NEAR(particles[2].pos.x, 0.8f, 1e-6f);  // beyond the reach of 0.7
}

// Fields may be absent, empty or null in these records and loading must still succeed. The text is
// parsed directly; the file name only says where the record is supposed to come from.
TEST_F(SamplesTest, BraidRecordsLoadWithoutWhatTheyLeaveOut) {
  StartEngine();
  for (
      const char* text : {
          R"({"$type": "Level_SO"})",
          R"({"$type": "Level_SO", "steps": [], "levelChar": null})",
          R"({"$type": "Level_SO", "steps": ["StyleHair", "SelectCornrow"], "levelChar": {"$type": "Char_SO"}})",
          R"({"$type": "Conrow_SO", "id": 2})",
          R"({"$type": "ColorList", "SelectionColors": [{"baseColor": "#102030", "wetColor": "#405060"}]})",
          R"({"$type": "SelectHole_SO"})",
      }) {
    SCOPED_TRACE(text);
    EXPECT_NO_THROW(Reader(Json::Parse(text), {.file = "record.json"}).As<Asset<Config>>());
  }
  // Leaving a step out is allowed, naming an unknown one is not: it must be reported as a content
  // error and not be skipped.
  EXPECT_THROW(Reader(Json::Parse(R"({"$type": "Level_SO", "steps": ["Fly"]})"), {.file = "record.json"})
                   .As<Asset<Config>>(),
               ContentError);
}

TEST_F(SamplesTest, AWigIsDressedAlongTheFirstChildrenWithStrandsTurnedLikeTheNearerBone) {
  StartEngine();
  SceneObject& wig = Spawn(R"({"components": {"WigHairStrandList": {}, "WigCreator": {"_rootBone": "B0",
    "_config": {"hairView": "samples/parts/wig_strand.json", "material": "materials/samples/hair.json"},
    "_constraints": {}, "wigInitPositions": {}, "wigFinalPositions": {}}},
    "children": [{"name": "B0", "children": [
      {"name": "B1", "position": [0.1, 0, 0], "rotation": [0, 90, 0], "children": [{"name": "B2", "position": [0.1, 0, 0]}]},
      {"name": "Branch"}]}]})");
  WigCreator& creator = wig.Require<WigCreator>();
  creator.AddBonesToList();
  const WigHairStrandList& list = wig.Require<WigHairStrandList>();
  // Only the first child is followed at each level: B0, B1, B2. Branch is the second child of B0
  // and must not become a bone.
  ASSERT_EQ(list.bones.size(), 3u);
  EXPECT_EQ(list.bones[2]->name, "B2");

  struct Case {
    int frequency;
    size_t strands;
    float yawOfFirstBetween;  ///< degrees: B0 faces 0 and B1 90
  };
  // Three bones have two gaps, so there are 3 + 2 * frequency strands. One strand in a gap is
  // equally near to both bones and takes the turn of the farther one, 90. With two, the first
  // stands a third of the way along and keeps the 0 of B0.
  for (const Case test : {Case{0, 3, 0}, Case{1, 5, 90}, Case{2, 7, 0}}) {
    SCOPED_TRACE(test.frequency);
    creator._constraints->hairFrequency = test.frequency;
    creator.SpawnHair();
    ASSERT_EQ(list.hairStrands.size(), test.strands);
    if (test.frequency > 0) {
      const SceneObject& between = list.hairStrands[1]->Owner();
      EXPECT_NEAR(between.Euler().y, test.yawOfFirstBetween, 0.01f);
      EXPECT_THAT(between.Position(), IsNear(Vec3(0.1f / static_cast<float>(test.frequency + 1), 0, 0)));
    }
    host->Step();  // the old strands go
  }
}

TEST_F(SamplesTest, AClothIsKnitOfStructureShearAndBendConstraints) {
  StartEngine();
  SceneObject& cloth = Spawn(R"({"components": {"MeshRenderer": {},
    "ClothSolver": {"meshFilter": ".", "yRes": 2, "startPoints": ["S0", "S1", "S2"], "endPoints": ["E0", "E1", "E2"]}},
    "children": [{"name": "S0"}, {"name": "S1", "position": [1, 0, 0]}, {"name": "S2", "position": [2, 0, 0]},
                 {"name": "E0", "position": [0, -2, 0]}, {"name": "E1", "position": [1, -2, 0]},
                 {"name": "E2", "position": [2, -2, 0]}]})");
  const ClothSolver& solver = cloth.Require<ClothSolver>();
  // Three start points and a `yRes` of 2 give 3 * (2 + 1) = 9 particles.
  ASSERT_EQ(solver.Particles().size(), 9u);
  for (const ClothParticle& particle : solver.Particles())
    EXPECT_EQ(particle.movable, particle.index / 3 == 1);
  std::map<ClothConstraint::ConstraintType, int> kinds;
  for (const ClothConstraint& constraint : solver.Constraints()) ++kinds[constraint.type];
  using Kind = ClothConstraint::ConstraintType;
  // In a grid of 3 by 3, direct neighbours make 6 pairs along the rows and 6 down the columns, 12
  // in all. Each of the four cells has two diagonals, which makes 8 shears. The 8 bends fit one
  // across each of the three rows, three columns and two long diagonals.
  EXPECT_EQ(kinds, (std::map<Kind, int>{{Kind::Structure, 12}, {Kind::Shear, 8}, {Kind::Bend, 8}}));
}

TEST_F(SamplesTest, ParticlesInOnePlaceStayFinite) {
  // Two equal points have no direction between them, and dividing by their distance of 0 would
  // give NaN. The correction has to be zero instead.
  EXPECT_EQ(HalfCorrection(kOne, kOne, 0.5f), kZero);
  StartEngine();
  // Every row of this cloth starts in one place, and so do the two particles of each constraint.
  SceneObject& cloth = Spawn(R"({"components": {"MeshRenderer": {},
    "ClothSolver": {"meshFilter": ".", "yRes": 3, "startPoints": ["S0", "S1"], "endPoints": ["S0", "S1"]}},
    "children": [{"name": "S0"}, {"name": "S1"}]})");
  host->Run(0.5f);
  for (const ClothParticle& particle : cloth.Require<ClothSolver>().Particles())
    EXPECT_TRUE(std::isfinite(glm::length(particle.pos))) << particle.index;
}

TEST_F(SamplesTest, AShortPoseIsRefusedAndNoTextureIsReportedSaved) {
  StartEngine();
  SceneObject& root = Spawn(R"({"components": {"HairColor": {"_hairStyleController": "."},
    "HairStyleController": {"loadFromPose": {"strands": [{"strandPosition": [1, 2, 3]}]}}},
    "children": [{"name": "A", "components": {"BezierPathController": {}}},
                 {"name": "B", "components": {"BezierPathController": {}}}]})");
  // The pose holds one strand for two paths. It must be refused as a whole: A would stand at (1,
  // 2, 3) if the first entry were applied before the mismatch was noticed.
  First<HairStyleController>(root).LoadHairPose();
  EXPECT_EQ(log.TakeErrors().size(), 1u);
  EXPECT_EQ(root.Find("A")->Position(), kZero);
  First<HairColor>(root).SaveTexture();
  EXPECT_THAT(log.warnings, testing::Contains(testing::HasSubstr("was not saved")));
}

}  // namespace
}  // namespace tresses
