/*
 * Judges the salon room by rendering it: its triangles and draw calls, gaps in its shell, and the
 * colors of its materials. The constructor loads the room and adds the chair; the tests then place
 * cameras with `Look`, whose black background gives away any place where nothing was drawn.
 */
#include "platform/render/camera.hpp"
#include "support/picture_test.hpp"

namespace tresses {
namespace {

/// The empty salon with its chair. Wherever the room has a gap, black shows through.
class StudioTest : public PictureTest {
 protected:
  StudioTest() {
    device.screenSize = {135, 240};
    StartEngine();
    Scenes::Load("Studio");
    host->RunUntil([] { return Scenes::IsLoaded("Studio"); }, 1);
    Spawn(R"({"template": "templates/salon/chair.json"})");
  }

  Camera& Look(Vec3 from, Vec3 at, float fieldOfView) {
    SceneObject& eye = Spawn(R"({"components": {"Camera": {"clearColor": "#000000"}}})");
    eye.SetPosition(from);
    eye.SetRotation(LookRotation(at - from));
    Camera& camera = eye.Require<Camera>();
    camera.fieldOfView = fieldOfView;
    return camera;
  }
};

int CountBlackPixels(const Image& picture) {
  int count = 0;
  for (int y = 0; y < picture.size.y; ++y)
    for (int x = 0; x < picture.size.x; ++x) {
      const Color color = picture.At(x, y);
      // The comparison adds 1 for a pixel whose channels sum to less than 0.3: three of 0.05 make
      // 0.15 and count as black.
      count += color.r + color.g + color.b < 0.3f;
    }
  return count;
}

TEST_F(StudioTest, StaysWithinItsBudgetWithNothingCulled) {
  Look({0, 20, -30}, kZero, 60);
  Picture();
  EXPECT_THAT(Backend().Stats().triangles, testing::AllOf(testing::Gt(30'000u), testing::Le(40'000u)));
  EXPECT_LE(Backend().Stats().drawCalls, 40u);
}

TEST_F(StudioTest, IsClosedOnEverySide) {
  for (int yaw = 0; yaw < 360; yaw += 45) {
    const float angle = glm::radians(static_cast<float>(yaw));
    // Eight views from a circle of radius 2 around the chair; at yaw 90 the eye is at (2, 1.45,
    // 0).
    Look({2 * std::sin(angle), 1.45f, 2 * std::cos(angle)}, {0, 1.1f, 0}, 80);
    EXPECT_EQ(CountBlackPixels(Picture()), 0) << "from yaw " << yaw;
  }
}

TEST_F(StudioTest, ShowsEachMaterialInItsColor) {
  const struct {
    const char* what;
    Vec3 point;
    const char* color;
  } spots[] = {
      {"wallpaper", {-1.3f, 2.0f, -2.5f}, "#C8A8EE"},
      {"mirror", {0, 1.3f, -2.45f}, "#BEE6F4"},
      {"bulb", {0, 1.66f, -2.41f}, "#FFFFF8"},
      {"sky through the door", {2.9f, 1.7f, -2.5f}, "#B0E2F7"},
      {"light tile", {1.7f, 0, 0}, "#FAF1E6"},
      {"dark tile", {1.49f, 0, 0.21f}, "#D4B8F0"},
      {"chair's cushion", {0, 0.5f, 0.05f}, "#B080F2"},
  };
  for (const auto& spot : spots) {
    Look({1.2f, 1.5f, 2.5f}, spot.point, 10);
    // The picture is 135 by 240, so this is its centre, where the spot lies because the camera
    // looks straight at it.
    EXPECT_THAT(Picture().At(67, 120), LooksLike(spot.color, 10)) << spot.what;
  }
}

}  // namespace
}  // namespace tresses
