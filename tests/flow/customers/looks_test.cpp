/*
 * Tests each customer's look on its own, without a visit: triggers go straight to the animator,
 * and head, foot and face are measured afterwards. Bring has to run first, as it sets the customer
 * and animator that the other helpers use. Gestures, walking speeds and face parameters are
 * checked through the bones and the material, where other code would meet them.
 */
#include <array>
#include <initializer_list>

#include "platform/animation/animator.hpp"
#include "platform/render/mesh_renderer.hpp"
#include "support/allocation_counter.hpp"
#include "support/game_test.hpp"

namespace tresses {
namespace {

// Each name is put into the template path by Bring, so a new entry needs a template of that name.
constexpr std::array kNames = {"mia", "amara", "yuna", "sofia", "poppy", "priya"};
constexpr Vec3 kSeatedHead{0, 1.25f, 0};

class CustomerLooksTest : public EngineTest {
 protected:
  // A further call spawns another customer and points the members at her; the former one stays in
  // the scene.
  void Bring(std::string_view name) {
    customer = Spawn(fmt::format(R"({{"template": "templates/customers/looks/{}.json"}})", name));
    animator = customer->Require<Animator>();
  }

  void Fire(std::initializer_list<const char*> triggers, float thenSeconds) {
    // All triggers are set before time moves on, so the animator meets them in the same frame.
    for (const char* trigger : triggers) animator->SetTrigger(trigger);
    host->Run(thenSeconds);
  }

  SceneObject& Head() const { return *customer->Find("Hips/Spine/Chest/Neck/Head/HairSpawnPoint"); }
  Vec4 Face(const char* property) const {
    return customer->Find("Face")->Require<Renderer>().SharedMaterial()->GetVector(property);
  }

  Ref<SceneObject> customer;
  Ref<Animator> animator;
};

TEST_F(CustomerLooksTest, EverySeatedHeadStaysExactlyWhereTheMiniGamesExpectIt) {
  for (const char* name : kNames) {
    SCOPED_TRACE(name);
    Bring(name);
    Fire({"Walk"}, 0.5f);
    Fire({"Sit"}, 1.2f);
    // Standing gestures and a second "Sit" are mixed in on purpose: none of them may move the
    // seated head.
    for (const char* trigger :
         {"Body_Normal", "Face_Happy", "Stand", "Wave", "Stand_Phone", "Sit", "Face_Normal"}) {
      Fire({trigger}, 1.1f);
      EXPECT_THAT(Head().Position(), IsNear(kSeatedHead)) << trigger;
      EXPECT_THAT(Head().Up(), IsNear(kUp)) << trigger;
      EXPECT_THAT(Head().Forward(), IsNear(kForward)) << trigger;
    }
    Fire({"StandUp"}, 1.5f);
    EXPECT_TRUE(animator->IsInState("Stand")) << "what she ignored in the chair must not fire now";
    EXPECT_NEAR(Head().Position().y, 1.55f, 0.02f);
  }
}

TEST_F(CustomerLooksTest, GesturesSuitHerPostureAndEnd) {
  Bring("mia");
  Fire({"Stand_Phone"}, 9);
  EXPECT_TRUE(animator->IsInState("ShowPhone"));
  // The first trigger ends the phone pose, which after nine seconds had not ended by itself, and
  // the second starts the gesture.
  Fire({"Body_Normal", "Delighted"}, 1);
  EXPECT_TRUE(animator->IsInState("Delighted"));
  host->Run(2.5f);
  EXPECT_TRUE(animator->IsInState("Stand"));

  Fire({"Sit"}, 1.2f);
  animator->SetBool("Body_Sit_Rotation", true);
  // The animator chooses the seated variant of the same trigger, and the flag above makes her
  // return to posing afterwards.
  Fire({"Disappointed"}, 1);
  EXPECT_TRUE(animator->IsInState("SeatedDisappointed"));
  host->Run(3);
  EXPECT_TRUE(animator->IsInState("SeatedPosing"));
}

TEST_F(CustomerLooksTest, HerFeetStayPlantedWhileTheRootMovesAtTheDocumentedSpeeds) {
  Bring("mia");
  const SceneObject& foot = *customer->Find("Hips/ThighR/ShinR/FootR");
  // Moves the root from outside while the animation plays. A foot that stays put shows that the
  // stride carries it back as fast as the body advances.
  const auto slideWhileMoving = [&](float speed, int frames) {
    const Vec3 start = foot.Position();
    for (int frame = 0; frame < frames; ++frame) {
      customer->SetPosition(customer->Position() + kForward * speed * host->frameSeconds);
      host->Step();
    }
    return glm::distance(start, foot.Position());
  };
  // The odd time lets the nine frames fall into a part of the stride in which this foot is on the
  // ground.
  Fire({"Walk"}, 0.8f + 0.08f);
  EXPECT_LT(slideWhileMoving(1.3f, 9), 0.015f);
  Fire({"Stand"}, 1);
  Fire({"Sit"}, 0);
  // Sitting down takes the root back by 0.45 in 0.75 s, a speed of 0.6.
  EXPECT_LT(slideWhileMoving(-0.45f / 0.75f, 18), 0.015f);
}

TEST_F(CustomerLooksTest, TheAnimatorReachesHerOwnFaceWithoutAllocating) {
  Bring("mia");
  const Ref<SceneObject> twin = customer;
  Bring("mia");
  animator->SetFloat("EyeLeftRight", 0.5f);
  animator->SetFloat("EyeTopBotom", -1);
  Fire({"Face_Unhappy"}, 1.3f);
  EXPECT_THAT(Face("_Gaze"), IsNear(Vec4(0.5f, -1, 0, 0)));
  EXPECT_GT(Face("_Mouth").x, 0.9f);

  const size_t allocations = AllocationCount();
  host->Step(10);
  EXPECT_EQ(AllocationCount(), allocations);
  EXPECT_TRUE(host->RunUntil([&] { return Face("_Blink").x > 0.99f; }, 4));

  // Face reads from the current customer, so this turns it to the first one, whose gaze must have
  // stayed at zero.
  customer = twin;
  EXPECT_THAT(Face("_Gaze"), IsNear(Vec4(0)));
}

}  // namespace
}  // namespace tresses
