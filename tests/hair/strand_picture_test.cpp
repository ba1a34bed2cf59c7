/*
 * Renders oregano strands against black and judges them by the pixels and draw calls that result.
 * The fixture fixes the screen size before the engine starts, and each test spawns the camera
 * before it takes a picture.
 */
#include "platform/render/camera.hpp"
#include "support/picture_test.hpp"

namespace tresses {
namespace {

class StrandPictureTest : public PictureTest {
 protected:
  StrandPictureTest() {
    device.screenSize = {200, 400};
    StartEngine();
  }

  void SpawnCamera() {
    Spawn(R"({"position": [0, 1.1, 2], "rotation": [0, 180, 0],
        "components": {"Camera": {"clearColor": "#000000", "fieldOfView": 30}}})");
  }

  SceneObject& SpawnStrand() {
    return Spawn(R"({"template": "templates/strands/oregano_middle.json", "position": [0, 1.3, 0]})");
  }

  /// The pixels that are not black in the middle row.
  int Breadth() {
    host->Step();
    const Image picture = Picture();
    int count = 0;
    for (int x = 0; x < picture.size.x; ++x) count += picture.At(x, picture.size.y / 2).r > 0.1f;
    return count;
  }
};

TEST_F(StrandPictureTest, ARibbonHasBodyFromEverySide) {
  SpawnCamera();
  SceneObject& strand = SpawnStrand();
  const int fromBehind = Breadth();
  // This minimum keeps the comparison below meaningful, since 40 percent of an empty row would be
  // zero.
  ASSERT_GT(fromBehind, 15);
  for (int yaw = 10; yaw <= 180; yaw += 10) {
    // The turns add up, so 18 steps of 10 degrees end at 180.
    strand.Rotate({0, 10, 0});
    EXPECT_GT(Breadth(), fromBehind * 0.4f) << "at yaw " << yaw;
  }
}

TEST_F(StrandPictureTest, AStrandIsOneDrawCall) {
  SpawnCamera();
  Picture();
  // The camera's own cost is measured first, so the difference belongs to the strands.
  const auto empty = Backend().Stats().drawCalls;
  for (int i = 0; i < 30; ++i) SpawnStrand();
  Picture();
  EXPECT_EQ(Backend().Stats().drawCalls - empty, 30u);
}

}  // namespace
}  // namespace tresses
