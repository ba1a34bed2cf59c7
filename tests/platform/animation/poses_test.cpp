/*
 * Runs animation controllers on small objects and checks the poses that come out: sampling of
 * curves, layering, fading and sharing clips between models. The fixture builds an object with a
 * probe, a child part and an animator from JSON, and the tests advance time and read the
 * transforms, probe fields or blend shapes the clips drive. Expected numbers follow from the time
 * run, so the order of runs and checks matters.
 */
#include "animator_fixture.hpp"
#include "platform/render/mesh_renderer.hpp"

namespace tresses {
namespace {

// A state's clip must let go of what it moved: once it ends, the values from before come back and
// others may set them.
TEST_F(AnimatorTest, CurvesMoveEveryKindOfPropertyAndGiveItBack) {
  Make(
      R"("layers": [{"states": [{"name": "Show", "transitions": [{"to": "Rest", "exitTime": 1}], "clip": {"curves": [
      {"path": "Part", "property": "position", "keys": [[0, [0, 0, 0]], [1, [4, 0, 0]]]},
      {"path": "Part", "property": "rotation", "keys": [[0, [0, 0, 0]], [1, [0, 0, 400]]]},
      {"path": "Part", "property": "scale", "keys": [[0, 1], [0.1, 2], [0.9, 2], [1, 1]]},
      {"path": "Part", "property": "active", "keys": [[0, false], [0.6, true]]},
      {"property": "AnimationProbe.tint", "keys": [[0, "#FF0000"], [1, "#0000FF00"]]}]}},
    {"name": "Rest"}]}])");
  SceneObject& part = *object->Find("Part");

  host->Run(0.5f);
  EXPECT_THAT(part.LocalPosition(), IsNear(Vec3(2, 0, 0)));
  // Halfway to 400 degrees is 200. Keys are blended as plain numbers, so a clip can make more than
  // a full turn; by the shorter way it would be 20.
  EXPECT_THAT(part.LocalEuler(), IsNear(Vec3(0, 0, 200), 0.01f));
  EXPECT_THAT(part.LocalScale(), IsNear(Vec3(2)));
  EXPECT_FALSE(part.IsActive());
  EXPECT_THAT(ToValue(probe->tint), IsNear(Vec4(0.5f, 0, 0.5f, 0.5f)));

  // At 1.1 seconds the clip has passed its exit time and Rest, which has no clip, is playing. The
  // part is back where it was spawned and the tint has its default.
  host->Run(0.6f);
  EXPECT_THAT(part.LocalPosition(), IsNear(kUp));
  EXPECT_EQ(probe->tint, kWhite);
  part.SetLocalPosition(kRight);
  host->Step();
  EXPECT_EQ(part.LocalPosition(), kRight);

  // Curves for a part that is gone are passed over, while the others of the same clip go on.
  Destroy(part);
  animator->Play("Show");
  host->Run(0.5f);
  EXPECT_NEAR(probe->tint.a, 0.5f, 1e-3);
}

TEST_F(AnimatorTest, LayersOverrideOnlyWhatTheirClipsHaveOrAddToIt) {
  Make(R"x("floats": {"Look": 0}, "layers": [
    {"states": [{"name": "Body", "clip": {"curves": [
        {"path": "Part", "property": "rotation", "keys": [[0, [0, 100, 0]]]},
        {"property": "AnimationProbe.level", "keys": [[0, 4]]}]}}]},
    {"states": [{"name": "Calm"}, {"name": "Smile", "clip": LEVEL([0, 8]), "fade": 1}]},
    {"additive": true, "states": [{"name": "Eyes", "blendBy": "Look", "blend": [
        {"at": -1, "clip": LEVEL([0, -2])}, {"at": 0},
        {"at": 2, "clip": {"curves": [{"path": "Part", "property": "rotation", "keys": [[0, [0, 70, 0]]]}]}}]}]}])x");
  EXPECT_NEAR(LevelAfter(0.1f), 4, 1e-3);
  animator->Play("Smile");
  // Half of the one second fade leads from 4 to 8, hence 6. Smile has no curve for the rotation,
  // so the body's yaw of 100 stays.
  EXPECT_NEAR(LevelAfter(0.5f), 6, 1e-3);
  host->Run(0.5f);

  // The part rests at a yaw of 30, so the additive clip turns it by 40.
  const Vec3 cases[] = {{-5, 6, 100}, {-0.5f, 7, 100}, {0, 8, 100}, {1, 8, 120}, {9, 8, 140}};
  for (const Vec3 lookLevelYaw : cases) {
    animator->SetFloat("Look", lookLevelYaw.x);
    host->Step();
    EXPECT_THAT(Vec3(lookLevelYaw.x, probe->level, object->Find("Part")->LocalEuler().y),
                IsNear(lookLevelYaw));
  }
}

TEST_F(AnimatorTest, CrossFadesTurnByTheShorterWay) {
  Make(R"("layers": [{"states": [
    {"name": "Left", "clip": {"curves": [{"property": "rotation", "keys": [[0, [0, 350, 0]]]}]}},
    {"name": "Right", "fade": 1, "clip": {"curves": [{"property": "rotation", "keys": [[0, [0, 30, 0]]]}]}}]}])");
  animator->Play("Right");
  host->Run(0.5f);
  // From 350 to 30 the shorter way is 40 degrees through zero, so halfway is 10. Blending the
  // plain numbers would give 190.
  EXPECT_NEAR(object->LocalEuler().y, 10, 1e-2);
}

// Clips find their targets by the names in the model, so the twin can play those of the doll.
TEST_F(AnimatorTest, OneModelsClipsPlayOnAnotherWithTheSameNames) {
  std::filesystem::copy(Fixture("rigs"), content.Path());
  content.Write("rig.glsl", "");
  content.Write("materials/rig.json", R"({"$type": "Material", "shader": "rig.glsl"})");
  const std::string animated = R"("components": {"Animator": {"controller": {"layers": [
      {"states": [{"name": "Wave", "clip": "doll.glb#Wave"}]},
      {"states": [{"name": "Smile", "clip": "doll.glb#Smile"}]},
      {"states": [{"name": "Blink", "clip": "doll.glb#Blink", "speed": 0.5}]}]}}}})";
  const SceneObject& doll = Spawn(R"({"template": "doll.glb", )" + animated);
  const SceneObject& twin = Spawn(R"({"template": "twin.glb", )" + animated);

  host->Run(0.5f);

  EXPECT_THAT(doll.Find("Arm/Phone")->LocalPosition(), IsNear(kRight));
  for (const SceneObject* model : {&doll, &twin}) {
    EXPECT_NEAR(model->Find("Arm/Hand")->LocalEuler().y, 45, 1e-2);
    const auto& face = model->Find("Face")->Require<SkinnedMeshRenderer>();
    EXPECT_NEAR(face.BlendShapeWeight(face.BlendShapeIndex("Smile")), 0.5f, 1e-3);
    // Blink plays at half speed, so after half a second it is a quarter of a second into its clip.
    EXPECT_NEAR(face.BlendShapeWeight(face.BlendShapeIndex("Blink")), 0.25f, 1e-3);
  }
  // This object has no model and so no hand. The mismatch is reported at spawning, with the clip,
  // the property and the path.
  EXPECT_THAT([&] { Spawn("{" + animated); }, testing::ThrowsMessage<ContentError>(testing::HasSubstr(
                                                  "doll.glb#Wave moves rotation of \"Arm/Hand\"")));
}

}  // namespace
}  // namespace tresses
