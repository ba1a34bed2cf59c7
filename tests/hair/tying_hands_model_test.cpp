/*
 * Compares rendered pictures with one of the empty scene to tell in which animator states the
 * tying hands can be seen.
 */
#include "platform/animation/animator.hpp"
#include "support/picture_test.hpp"

namespace tresses {
namespace {

using TyingHandsModelTest = PictureTest;

TEST_F(TyingHandsModelTest, HandsAreSeenOnlyWhileTheyTieOrUntie) {
  device.screenSize = {64, 64};
  StartEngine();
  Spawn(R"({"position": [0, 0, -2], "components": {"Camera": {"fieldOfView": 30}}})");
  const Image empty = Picture();
  Animator& animator = Spawn(R"({"template": "models/hair/tying_hands.glb",
      "components": {"Animator": {"controller": "animators/tying_hands.json"}}})")
                           .Require<Animator>();
  host->Step();
  // Before the first trigger the hands must leave no trace, so the bytes match exactly.
  EXPECT_TRUE(Picture().bytes == empty.bytes);

  // The order matters, as each trigger starts from the state that the one before it left.
  for (const auto& [trigger, seen] :
       {std::pair{"Show", true}, {"Tie", false}, {"Untie", true}, {"Hide", false}}) {
    animator.SetTrigger(trigger);
    host->Run(1.2f);
    EXPECT_EQ(Picture().bytes != empty.bytes, seen) << trigger;
  }
}

}  // namespace
}  // namespace tresses
