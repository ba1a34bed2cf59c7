/*
 * Checks ray and sphere casts, trigger reports and taps against colliders placed in a running
 * scene. Objects are spawned from short pieces of JSON, and a Sensor added to one collects what it
 * is told as a string, so that order, repeats and missing calls all show in one comparison.
 * Positions are chosen so that shapes just touch or just miss, which makes small changes to the
 * numbers matter.
 */
#include "platform/physics/physics.hpp"

#include "platform/physics/mesh_collider.hpp"
#include "support/game_test.hpp"

namespace tresses {
namespace {

// Writes + and a name on entering, - and a name on leaving, and "tap" for a tap, in the order of
// the calls.
struct Sensor : Component {
  std::string felt;
  void OnTriggerEnter(Collider& other) override { felt += "+" + other.Owner().name; }
  void OnTriggerExit(Collider& other) override { felt += "-" + other.Owner().name; }
  void OnTapped() override { felt += "tap"; }
};

class PhysicsTest : public EngineTest {
 protected:
  SceneObject& Place(std::string_view name, std::string_view pose, std::string_view collider) {
    // The pose and collider are pasted between braces as JSON members, so both must be complete
    // members without a comma at the end.
    return Spawn(fmt::format(R"({{"name": "{}", {}, "components": {{{}}}}})", name, pose, collider));
  }

  /// A square of 2 mm at z = 0, scaled up a hundredfold, with its texture coordinates from corner to corner.
  void PlaceSquare() {
    // Its corners are 0.002 apart, which the scale of 100 turns into 0.2 m. The texture coordinate
    // must come out right in spite of the tiny triangles.
    MeshData square;
    square.positions = {{0, 0, 0}, {0, 0.002f, 0}, {0.002f, 0.002f, 0}, {0.002f, 0, 0}};
    square.uv0 = {{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}};
    square.indices = {0, 1, 2, 0, 2, 3};
    SceneObject& object = CreateObject("Square");
    object.SetLocalScale(100);
    object.Add<MeshCollider>().mesh = Asset<Mesh>::Create("Square", square);
  }
};

TEST_F(PhysicsTest, CastsFindTheFirstTouchOfEachShape) {
  Place("Ball", R"("position": [10, 0, 0], "scale": 2)", R"("SphereCollider": {})");
  Place("Crate", R"("position": [20, 0, 0], "rotation": [0, 90, 0])",
        R"("BoxCollider": {"size": [4, 2, 2]})");
  PlaceSquare();
  struct Case {
    Vec3 origin;
    float radius, distance;  ///< the distance is negative for a miss
    Vec3 normal;
    Vec2 uv;
  };
  // The ball has radius 1. At x = 10.6 the ray meets it 0.8 before its centre, hence 5 - 0.8 =
  // 4.2; a cast of radius 1 at 11.2 stops 1.6 before it, hence 3.4. The turned crate is 1 wide and
  // 2 deep to each side, so a sphere of 0.5 that passes its edge by 0.3 stops 0.4 before the face
  // at -2: 3 - 0.4 = 2.6. Casts that start inside the ball, or would need 11 of the 10 allowed,
  // miss.
  const Case cases[] = {
      {{10.6f, 0, -5}, 0, 4.2f, {0.6f, 0, -0.8f}},
      {{11.2f, 0, -5}, 0, -1},
      {{11.2f, 0, -5}, 1, 3.4f, {0.6f, 0, -0.8f}},
      {{10, 0, 0}, 0, -1},
      {{10, 0, -12}, 0, -1},
      {{20.9f, 0.9f, -5}, 0, 3, -kForward},
      {{21.3f, 0, -5}, 0.5f, 2.6f, {0.6f, 0, -0.8f}},
      {{21.4f, 1.4f, -5}, 0.5f, -1},
      {{0.05f, 0.15f, -1}, 0, 1, -kForward, {0.25f, 0.75f}},
      {{0.5f, 0.1f, -1}, 0.5f, 0.6f, {0.6f, 0, -0.8f}, {1, 0.5f}},
      {{0.21f, 0.1f, -1}, 0, -1},
  };
  for (const Case& expected : cases) {
    SCOPED_TRACE(testing::PrintToString(expected.origin));
    // The direction is three long on purpose: distances must still come out in metres, not in
    // multiples of the direction.
    const auto hit = Physics::SphereCast({expected.origin, kForward * 3.0f}, expected.radius, 10);
    ASSERT_EQ(hit.has_value(), expected.distance >= 0);
    if (!hit) continue;
    EXPECT_NEAR(hit->distance, expected.distance, 1e-3f);
    EXPECT_THAT(hit->normal, IsNear(expected.normal));
    EXPECT_THAT(hit->textureCoordinate, IsNear(expected.uv));
  }
}

TEST_F(PhysicsTest, CastsKeepToTheirLayersAndSortTheirHits) {
  Place("Far", R"("position": [0, 0, 6], "layer": "Hair")", R"("SphereCollider": {})");
  Place("Near", R"("position": [0, 0, 2])", R"("SphereCollider": {})");
  Place("Middle", R"("position": [0, 0, 4])", R"("BoxCollider": {})");
  Place("Off", R"("position": [0, 0, 1])", R"("SphereCollider": {"enabled": false})");

  EXPECT_EQ(Physics::Raycast({}, 10, LayerMask::Of("Hair"))->collider->Owner().name, "Far");
  CastHit room[2];
  // The disabled sphere is the nearest of all and yet must not take one of the two places. The
  // hits come sorted by distance, not in the order of spawning, where the two could be swapped
  // unnoticed.
  std::string order;
  for (const CastHit& hit : Physics::RaycastAll({}, room)) order += hit.collider->Owner().name;
  EXPECT_EQ(order, "NearMiddle");
}

TEST_F(PhysicsTest, TriggersReportEnteringAndLeavingOnceAndOnlyTheirOwnKind) {
  // Turned by 45 degrees, the unit box reaches 0.707 along x. The ball of radius 0.5 touches that
  // corner from 1.1, as 0.393 is left between, but not from 1.3, where it is 0.593.
  auto& blade =
      Place("Blade", R"("rotation": [0, 0, 45])", R"("BoxCollider": {"isTrigger": true})").Add<Sensor>();
  auto& pointer =
      Place("Pointer", R"("position": [0, 0, 50])", R"("BoxCollider2D": {"isTrigger": true})").Add<Sensor>();
  auto& ball = Place("Ball", R"("position": [1.1, 0, 0])", R"("SphereCollider": {})").Add<Sensor>();
  // The corner nearest the blade is at (0.4, 0.4), which is 0.566 from the centre and so outside
  // the blade's face at 0.5. Moved to 0.8, the corner is at 0.424 and inside. A test with upright
  // bounding boxes would report the crate too early.
  SceneObject& crate = Place("Crate", R"("position": [0.9, 0.9, 0])", R"("BoxCollider": {})");
  SceneObject& swatch = Place("Swatch", R"("position": [0.9, 0, 0])", R"("BoxCollider2D": {})");

  // Time must pass after each change, as entering and leaving are found by comparing one physics
  // step with the one before.
  host->Run(0.1f);
  ball.Owner().SetPosition({1.3f, 0, 0});
  crate.SetPosition({0.8f, 0.8f, 0});
  swatch.SetActive(false);
  host->Run(0.1f);
  Destroy(crate);
  host->Run(0.1f);

  // The destroyed crate sends no leaving report, while the switched-off swatch does. The pointer
  // meets the swatch although they are 50 apart in z, since flat colliders ignore depth, and it
  // never meets the solid ones.
  EXPECT_EQ(blade.felt, "+Ball-Ball+Crate");
  EXPECT_EQ(ball.felt, "+Blade-Blade");
  EXPECT_EQ(pointer.felt, "+Swatch-Swatch");
}

TEST_F(PhysicsTest, ASweepingTriggerMeetsWhatItPassedOverBetweenTwoSteps) {
  // Each is carried a metre in a frame, clear over a bead that either would touch standing still.
  const auto place = [&](std::string_view name, bool sweeps, float z) -> Sensor& {
    return Place(
               name, fmt::format(R"("position": [-0.5, 0, {}])", z),
               fmt::format(R"("SphereCollider": {{"isTrigger": true, "radius": 0.1, "sweeps": {}}})", sweeps))
        .Add<Sensor>();
  };
  Sensor& swept = place("Swept", true, 0);
  Sensor& sampled = place("Sampled", false, 5);
  // The radii add up to 0.11, and the bead lies 0.05 off the path, so it is touched halfway. From
  // either end of the path it is half a metre away. The one called Aside is 0.25 off in z and must
  // stay untouched.
  Place("Bead", R"("position": [0, 0.05, 0])", R"("SphereCollider": {"radius": 0.01})");
  Place("Other", R"("position": [0, 0.05, 5])", R"("SphereCollider": {"radius": 0.01})");
  Place("Aside", R"("position": [0, 0.05, 0.25])", R"("SphereCollider": {"radius": 0.01})");
  host->Run(0.1f);
  for (Sensor* sensor : {&swept, &sampled}) sensor->Owner().SetPosition(sensor->Owner().Position() + kRight);
  host->Run(0.1f);
  // Entering and leaving are both reported, although at no step did the two overlap where they
  // stood.
  EXPECT_EQ(swept.felt, "+Bead-Bead");
  EXPECT_EQ(sampled.felt, "");

  // Switched off, it was not on its way: it starts again where it is switched on.
  swept.Owner().Get<Collider>()->SetEnabled(false);
  // A step must run while it is off, and the move back happens before it is switched on again.
  // Sweeping from the old place to the new would cross the bead a second time.
  host->Run(0.1f);
  swept.Owner().SetPosition({-0.5f, 0, 0});
  swept.Owner().Get<Collider>()->SetEnabled(true);
  host->Run(0.1f);
  EXPECT_EQ(swept.felt, "+Bead-Bead");
}

TEST_F(PhysicsTest, ATapReachesAColliderUnlessTheInterfaceCoversIt) {
  Spawn(R"({"position": [0, 0, -5], "components": {"Camera": {}}})");
  const auto& ball = Place("Ball", R"("scale": 1)", R"("SphereCollider": {})").Add<Sensor>();
  // The first tap is at the middle of the screen, over the ball, and the second in a corner beside
  // it. The third is at the middle again, but under a dimming picture that covers the screen, so
  // exactly one is felt.
  host->Tap({270, 480});
  host->Tap({20, 20});
  Spawn(R"({"components": {"Canvas": {}}, "children": [{"template": "templates/ui/dim.json"}]})");
  host->Step();
  host->Tap({270, 480});
  EXPECT_EQ(ball.felt, "tap");
}

}  // namespace
}  // namespace tresses
