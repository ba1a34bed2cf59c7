/*
 * Exercises ways of steering that the bound game does not use: a pivot turned by a stick, a
 * spawner that casts ahead, a tool on a free band and an orbiting camera, and after them the
 * authoring operations of a path. The fixture writes its own templates and configuration and
 * launches the game to the beginning of the state. The steering tests then add their variant, by
 * injection or through the service, start the placing without choosing a style, and lean the
 * stick.
 */
#include "minigames/path/extension/camera/camera_handlers.hpp"
#include "minigames/path/extension/extension_path_service.hpp"
#include "minigames/path/extension/extension_test.hpp"
#include "minigames/path/extension/placing/strand_spawners.hpp"
#include "minigames/path/extension/steering/bezier_path_view.hpp"
#include "minigames/path/extension/steering/pivot_views.hpp"
#include "minigames/path/extension/steering/tool_move_service.hpp"

namespace tresses {
namespace {

/// The variants that the game does not bind, each made by hand beside the bound services.
class ExtensionSteeringTest : public ExtensionTest {
 protected:
  ExtensionSteeringTest() {
    content.Write("pivot.json", R"({
      "position": [0, 1.25, 0], "rotation": [0, 270, 0],
      "components": {
        "ToolPivotView": {"pivotRotation": "Arm", "toolTransform": "Arm/Grip"},
        "HairExtensionPivotView": {"toolPivot": ".",
          "toolBounds": {"horizontalRange": [-120, -20], "verticalRange": [-10, 15]},
          "cameraConfig": {"cameraBounds": {}}}},
      "children": [{"name": "Arm", "components": {"HairExtensionPivotRotation": {"_lerpTime": 0.1}},
        "children": [{"name": "Grip", "components": {"PathToolPositionHandler": {"pivotRotation": "Arm"}}}]}]})");
    content.Write("band.json", R"({"components": {
      "BezierSpline": {"points": [{"position": [0, 0, 0]}, {"position": [0, 0, 2]}]},
      "HairExtensionBezierPathView": {"splinePath": ".", "verticalHeight": 0.5,
        "horizontalMinMaxBound": [0, 0.5], "verticalMinMaxBound": [0, 0.9], "zMinMaxBound": [0, 1]}}})");
    // The expectations below are worked out from the speeds in the entry for Rose_Side_Waves.
    Patch(kConfig, R"({
      "bezierPathView": "band.json", "toolMoveSpeed": [1, 1], "moveOffset": 0.1, "pivotViews": ["pivot.json"],
      "rotationPresets": [{"rotationPresetConfig": {"horizontalInputPivot": "YInverse", "verticalInputPivot": "X",
                                                    "horizontalInputCamera": "Y", "verticalInputCamera": "X"}}],
      "pivotSpeeds": [
        {"toolPivotSpeed": {}, "cameraPivotSpeed": {}},
        {"hairID": ["Rose_Side_Waves"], "toolPivotSpeed": {"horizontalSpeed": 0.3, "verticalSpeed": 0.5},
         "cameraPivotSpeed": {"horizontalSpeed": 0.1, "verticalSpeed": 0.2}}]})");
    // Comes last, since the launch reads the content written above.
    RunToBegin();
  }

  void StartPlacing() {
    Game().GameStart();
    SecondsUntil(Game().OnGameStart);
  }

  /// Leans the stick all the way for that long.
  void Steer(Vec2 direction, float seconds) {
    host->Press(kCentre);
    host->MoveTo(kCentre + direction * 250.0f);
    host->Run(seconds);
    host->Release();
  }

  static HairExtensionPathService& Service() { return dynamic_cast<HairExtensionPathService&>(Game()); }

  static constexpr Vec2 kCentre{270, 480};
};

TEST_F(ExtensionSteeringTest, TheStickTurnsThePivotWithinItsBounds) {
  Service().SpawnPivotView();
  HairExtensionPivotRotation& pivot = *Game().toolPivotRotation();
  EXPECT_EQ(Tool()->Owner().Parent(), pivot.Owner().Find("Grip"));
  StartPlacing();
  // The template's yaw of 270 is read as -90, which lies within the bounds of -120 to -20.
  EXPECT_NEAR(pivot.rotationHorizontal, -90, 0.01f);

  // A speed of 0.3 turns 30 degrees in a second, from -90 to -60. The upward lean at 0.5 would
  // give 50 degrees and stops at the bound of 15.
  Steer({1, 0}, 1);
  EXPECT_NEAR(pivot.rotationHorizontal, -60, 1);
  Steer({0, 1}, 1);
  // The object trails its target by _lerpTime, 0.1 seconds, so it gets time to catch up before its
  // angles are read. The yaw of 300 is -60 again.
  host->Run(0.2f);
  EXPECT_THAT(pivot.Owner().Euler(), IsNear(Vec3(15, 300, 0), 1.0f));
}

TEST_F(ExtensionSteeringTest, ThePivotsSpawnerCastsAheadWhileTheToolIsPutDown) {
  HairExtensionStrandSpawner spawner;
  Scenes::Services().Inject(spawner);
  StartPlacing();
  // Takes the tool away from the bound mover.
  Resolve<IPlayerControlService>().DragModule().OnDrag.Clear();
  Service().SpawnPivotView();
  const Vec3 point = Path().spawnPoints[6]->Owner().Position();
  SceneObject& grip = *Tool()->Owner().Parent();
  // A tenth of a unit off the point and turned towards it, so that a cast along the grip finds
  // point 6 straight ahead.
  grip.SetPosition(point + kForward * 0.1f);
  grip.LookAt(point);
  spawner.OnHairSpawned.Add(&listener, [](int id) { Path().spawnPoints[id]->SetFinished(true); });

  host->Run(0.2f);
  EXPECT_EQ(spawner.spawnedCount(), 0);
  Steer({0, 0}, 0.2f);
  EXPECT_EQ(spawner.spawnedCount(), 1);
  EXPECT_TRUE(Path().spawnPoints[6]->isFinished);

  // Once the rotation has ended, a new aim and a new press must add no strand.
  Game().toolPivotRotation()->OnRotationEnd.Raise();
  grip.LookAt(Path().spawnPoints[7]->Owner().Position());
  Steer({0, 0}, 0.2f);
  EXPECT_EQ(spawner.spawnedCount(), 1);

  spawner.DisableHairSpawned();
  EXPECT_FALSE(Resolve<IStrandsService>().SpawnedStrands().back()->Owner().IsActive());
}

TEST_F(ExtensionSteeringTest, TheStickMovesTheToolOverTheFreePath) {
  HairExtensionToolMoveService mover;
  Scenes::Services().Inject(mover);
  Service().SpawnBezierPath();
  StartPlacing();
  Steer({1, 1}, 1);
  host->Step(2);
  EXPECT_THAT(Tool()->Owner().Position(), IsNear(Vec3(0.1f, 0.4f, 1)));
  // The path keeps a position of its own beside the tool's: they agree in height and depth but
  // differ in x, -1 against 0.1.
  EXPECT_THAT(Game().BezierPathView()->CurrentToolPositionTrue(), IsNear(Vec3(-1, 0.4f, 1)));
}

TEST_F(ExtensionSteeringTest, TheFollowingCameraOrbitsAsTheStickLeans) {
  HairExtensionCameraFollow camera;
  Scenes::Services().Inject(camera);
  Service().AssingPivotSpeeds();
  StartPlacing();
  HairExtensionCameraConfig& config = *Path().cameraConfig;
  config.cameraBounds->verticalRange = {12, -12};
  const float start = config.cameraBounds->horizontalRange.x;

  // At 0.1 a second's lean turns 10 degrees; at 0.2 it would turn 20, but the range ends at 12.
  // Leaning back for 1.5 seconds would go 5 degrees too far and stops exactly at the start.
  Steer({1, 0}, 1);
  EXPECT_THAT(config.offset, IsNear(Vec3(0, start - 10, 0), 0.5f));
  Steer({0, 1}, 1);
  EXPECT_THAT(config.offset, IsNear(Vec3(12, start - 10, 0), 0.5f));
  Steer({-1, 0}, 1.5f);
  EXPECT_EQ(config.offset.y, start);
}

TEST_F(ExtensionSteeringTest, AuthoringOperationsRebuildAPathFromItsObjects) {
  // The overrides leave one spawn point and no braid, so what Reset restores must come from the
  // child objects.
  SceneObject& root = Spawn(R"({"template": "templates/minigames/extension/paths/smile.json",
    "components": {"HairExtensionPathView": {"spawnPoints": ["Point3"], "braid": null},
                   "BezierSpline": {}, "HairExtensionPathBezierCreator": {"pathView": ".", "spline": "."}}})");
  auto& path = root.Require<HairExtensionPathView>();
  CallOperation(path, "Reset");
  ASSERT_EQ(path.spawnPoints.size(), 13u);
  EXPECT_TRUE(path.braid);
  // The creator is the component named last above, hence back(). Point6 has six of the 13 points
  // on either side, so half-way along the curve lies there.
  CallOperation(*root.Components().back(), "CreateBezierCurve");
  EXPECT_THAT(root.Require<BezierSpline>().Point(0.5f), IsNear(root.Find("Point6")->Position()));

  HairExtensionSpawnPointView& point = *path.spawnPoints[0];
  // Tilted, so an attach point that merely followed its parent would not be upright.
  point.Owner().SetLocalEuler({20, 45, 0});
  CallOperation(point, "AutoSetStrandAttachPosition");
  EXPECT_THAT(point.strandAttachPoint->Up(), IsNear(kUp));
}

}  // namespace
}  // namespace tresses
