/*
 * Draws small scenes through the real OpenGL ES backend and compares single pixels, whole pictures
 * and the backend's counters. The fixture writes its model and materials into the content before
 * it starts the engine, and helpers add squares, probes and cameras in front of a fixed view of 64
 * x 64 pixels. The later tests follow Residency, which decides at the start of a period or scene
 * which meshes and textures keep their data. There the order matters: a survey settles what is let
 * go, and the next picture brings the counts of GPU copies up to date.
 */
#include <GLES3/gl3.h>

#include "platform/render/camera.hpp"
#include "platform/render/light.hpp"
#include "platform/render/mesh_renderer.hpp"
#include "platform/render/residency.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/ui/element.hpp"
#include "probe_model.hpp"
#include "support/allocation_counter.hpp"
#include "support/picture_test.hpp"

namespace tresses {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr std::string_view kRed = "#FF0000", kGreen = "#00FF00", kBlue = "#0000FF", kEmpty = "#000000";

/// The screen shows the plane z = 0 from -1 to 1 each way, seen from -z, on black.
class DrawingTest : public PictureTest {
 protected:
  // The files must exist before the engine starts, and the camera can only be spawned after that.
  // At this size one metre is 32 pixels.
  DrawingTest() {
    device.screenSize = {64, 64};
    content.Write("probe.glb", ProbeModel());
    WriteMaterial("red", R"("properties": {"_Color": "#FF0000"})");
    WriteMaterial("green", R"("properties": {"_Color": "#00FF00"})");
    StartEngine();
    camera = AddCamera();
  }

  // The members are pasted in after a comma, so at least one is needed; a test with nothing to say
  // passes a harmless "order": 0.
  void WriteMaterial(std::string_view name, std::string_view members,
                     std::string_view shader = "shaders/unlit.glsl") {
    content.Write(fmt::format("materials/{}.json", name),
                  fmt::format(R"({{"$type": "Material", "shader": "{}", {}}})", shader, members));
  }

  // Orthographic with a half height of 1, so depth changes only what hides what and not where
  // things appear.
  Camera& AddCamera() {
    return Spawn(R"({"position": [0, 0, -2], "components": {"Camera":
        {"orthographic": true, "orthographicSize": 1, "clearColor": "#000000"}}})")
        .Require<Camera>();
  }

  /// A square of 1 m, made at run time, that faces the camera.
  static MeshRenderer& AddSquare(std::string_view material, Vec3 position = kZero) {
    MeshRenderer& renderer = CreateObject("Square").Add<MeshRenderer>();
    renderer.Owner().SetPosition(position);
    renderer.SetSharedMaterial(LoadAsset<Material>(fmt::format("materials/{}.json", material)));
    // The corners of the texture serve as positions too, shifted by half a metre to centre them.
    // Each square has a mesh of its own, so a test may edit one without touching the others. The
    // normals come last, since they are worked out from the positions and indices.
    MeshData& data = renderer.OwnMesh().Edit();
    data.uv0 = {{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}};
    for (const Vec3 corner : data.uv0) data.positions.push_back(corner - Vec3(0.5f, 0.5f, 0));
    data.indices = {0, 1, 2, 0, 2, 3};
    data.RecalculateNormals();
    return renderer;
  }

  SceneObject& AddProbe() { return Spawn(R"({"template": "probe.glb"})"); }

  /// A model of its own, whose card the template at `look` shows, for a config to name: what kinds own is
  /// remembered over the process.
  void WriteLookOfACard(std::string_view model, std::string_view look) {
    content.Write(model, ProbeModel());
    content.Write(
        look,
        fmt::format(R"({{"name": "Look", "components": {{"MeshRenderer": {{"mesh": "{}#Card"}}}}}})", model));
  }

  /// Begins a period that plays `games`, and ends the frame with its survey, as a stage's spawn does.
  void BeginPeriodAndSurvey(std::string_view own, std::initializer_list<std::string_view> games = {}) {
    // The survey is only asked for here and takes place at the end of the frame, so the step is
    // what carries it out.
    Residency::BeginPeriod(own, std::span(games.begin(), games.size()));
    Residency::SurveyAtFrameEnd();
    host->Step();
  }

  // Draws a new picture on each call, so changes made just before are seen. Metres become pixels
  // from the lower left: (-0.5, 0.75) is the pixel (16, 56).
  Color ColorAt(float x, float y) {
    return Picture().At(static_cast<int>(32 + 32 * x), static_cast<int>(32 + 32 * y));
  }

  Ref<Camera> camera;
};

TEST_F(DrawingTest, ShowsAModelAsItWasAuthoredAndOnlyFromItsFront) {
  SceneObject& probe = AddProbe();
  EXPECT_THAT(ColorAt(-0.5f, 0.75f), LooksLike(kRed));
  EXPECT_THAT(ColorAt(0.5f, 0.75f), LooksLike(kGreen));
  EXPECT_THAT(ColorAt(0.5f, -0.75f), LooksLike(kEmpty));
  EXPECT_EQ(Backend().Stats().drawCalls, 4);
  EXPECT_EQ(Backend().Stats().triangles, 8);

  // A negative scale reverses the winding of the triangles, so culling has to be reversed with it
  // or the model would vanish.
  probe.SetLocalScale({-1, 1, 1});
  EXPECT_THAT(ColorAt(0.5f, 0.75f), LooksLike(kRed)) << "a mirrored object keeps its front";
  probe.SetLocalScale(1);
  // Turned half round, the model shows its back, which is culled.
  probe.SetEuler({0, 180, 0});
  EXPECT_THAT(ColorAt(0.5f, 0.75f), LooksLike(kEmpty));
}

TEST_F(DrawingTest, ASkinFollowsItsBonesAndIsCulledByThem) {
  SceneObject& probe = AddProbe();
  EXPECT_THAT(ColorAt(0.75f, 0), LooksLike(kRed));
  // Turning the bone by 180 degrees swings the arm from the right side to the left, so its old
  // place is empty.
  probe.Find("Arm/Bone")->SetLocalEuler({0, 0, 180});
  EXPECT_THAT(ColorAt(0.75f, 0), LooksLike(kEmpty));
  EXPECT_THAT(ColorAt(0.25f, 0.5f), LooksLike(kRed));

  // The object itself is now far out of sight and only its arm is brought back. Culling by the
  // object's place would drop it; the single draw call shows that the arm is kept and the rest is
  // culled.
  probe.SetPosition({50, 0, 0});
  probe.Find("Arm")->SetPosition(kZero);
  EXPECT_THAT(ColorAt(0.25f, 0.5f), LooksLike(kRed));
  EXPECT_EQ(Backend().Stats().drawCalls, 1);
}

TEST_F(DrawingTest, BlendShapesMoveOneRendererAndNotTheOthersOfItsMesh) {
  auto& blob = AddProbe().Find("Blob")->Require<SkinnedMeshRenderer>();
  // At full weight the shape slides the blob one metre to the right, from x = -0.5 to 0.5, so half
  // the weight puts it at 0.
  blob.SetBlendShapeWeight(blob.BlendShapeIndex("Slide"), 0.5f);
  EXPECT_THAT(ColorAt(0, -0.75f), LooksLike(kGreen));
  EXPECT_THAT(ColorAt(-0.5f, -0.75f), LooksLike(kEmpty));

  blob.SetBlendShapeWeight(0, 1);
  // A second renderer of the same mesh stays at rest, in red, while the first is fully slid.
  Spawn(
      R"({"components": {"MeshRenderer": {"mesh": "probe.glb#Blob", "materials": ["materials/red.json"]}}})");
  EXPECT_THAT(ColorAt(0.5f, -0.75f), LooksLike(kGreen));
  EXPECT_THAT(ColorAt(-0.5f, -0.75f), LooksLike(kRed));

  blob.Owner().SetPosition({-1, 0, 0});  // at rest it would be out of sight
  // Stretched twofold about x = -1, the slid blob's centre is at -1 + 2 * 0.5 = 0, while at rest
  // it would be at -2. Bounds taken from the resting shape would cull it wrongly.
  blob.Owner().SetLocalScale({2, 1, 1});
  EXPECT_THAT(ColorAt(0, -0.75f), LooksLike(kGreen));
}

TEST_F(DrawingTest, AWriteToAnOwnCopyStaysThereAndOneToTheAssetReachesItsUsers) {
  MeshRenderer &left = AddSquare("red", {-0.5f, 0, 0}), &right = AddSquare("red", {0.5f, 0, 0});
  // Asking for the own material makes the left renderer's copy, so the later write to the asset
  // passes it by and reaches only the right one.
  left.OwnMaterial().SetColor("_Color", {0, 0, 1, 1});
  EXPECT_THAT(ColorAt(0.5f, 0), LooksLike(kRed));
  right.SharedMaterial()->SetColor("_Color", {0, 1, 0, 1});
  EXPECT_THAT(ColorAt(-0.5f, 0), LooksLike(kBlue));
  EXPECT_THAT(ColorAt(0.5f, 0), LooksLike(kGreen));

  // The right renderer is handed the left one's copy as its shared material. Its own write must
  // then make a further copy, or the left square would turn white.
  right.SetSharedMaterial(left.SharedMaterial());
  right.OwnMaterial().SetColor("_Color", kWhite);
  EXPECT_THAT(ColorAt(-0.5f, 0), LooksLike(kBlue)) << "another renderer's copy is copied again";
}

TEST_F(DrawingTest, APropertyComesFromTheMaterialThenTheGlobalsThenTheShader) {
  content.Write("arrays.glsl", R"(#include "shaders/lib/vertex.glsl"
      #ifdef VERTEX
      void main() { Emit(WorldVertex()); }
      #else
      uniform float _Pick = 1;
      uniform vec4 _Colors[3];
      uniform float _Levels[50];
      void main() { fragColor = vec4(ToScreen(_Colors[int(_Pick)].rgb) * _Levels[LAST], 1.0); }
      #endif)");
  // Only two of the three colours are given, and none of the levels, so the first picture is
  // black: a missing array element counts as zero.
  WriteMaterial("arrays", R"("defines": ["LAST 49"], "properties": {"_Colors": ["#FF0000", "#8040C0"]})",
                "arrays.glsl");
  Material& material = AddSquare("arrays").OwnMaterial();
  EXPECT_THAT(ColorAt(0, 0), LooksLike(kEmpty));
  // Sixty values for an array of fifty: the surplus must do no harm, and the last element, 49,
  // must arrive.
  material.SetFloatArray("_Levels", std::vector<float>(60, 1));
  EXPECT_THAT(ColorAt(0, 0), LooksLike("#8040C0"));
  // The material does not set this value, so the shader's default of 1 is returned, which picks
  // the second colour. The global 0 then picks the first, and the material's own 2 overrides both
  // and picks the unset third, which is black.
  EXPECT_EQ(material.GetFloat("_Pick"), 1);
  ShaderGlobals::Get().SetFloat("_Pick", 0);
  EXPECT_THAT(ColorAt(0, 0), LooksLike(kRed));
  material.SetFloat("_Pick", 2);
  EXPECT_THAT(ColorAt(0, 0), LooksLike(kEmpty));
}

TEST_F(DrawingTest, AMeshChangedAtRunTimeShowsEachChange) {
  WriteMaterial("plain", R"("order": 0)");
  // It starts nine metres to the side, where it is culled without a draw call. Moving the vertices
  // back must therefore renew the bounds as well as the copy on the GPU.
  Mesh& mesh = AddSquare("plain", {9, 0, 0}).OwnMesh();
  EXPECT_THAT(ColorAt(0, 0), LooksLike(kEmpty));
  EXPECT_EQ(Backend().Stats().drawCalls, 0);
  for (Vec3& position : mesh.Edit().positions) position.x -= 9;
  EXPECT_THAT(ColorAt(0, 0), LooksLike("#FFFFFF"));
  mesh.Edit().colors.assign(4, {0, 0, 1, 1});
  EXPECT_THAT(ColorAt(0, 0), LooksLike(kBlue));
  // Without colours the vertices count as white again; the blue of the earlier upload must not
  // linger.
  mesh.Edit().colors.clear();
  EXPECT_THAT(ColorAt(0, 0), LooksLike("#FFFFFF"));

  // Valid indices are 0 to 3. A mesh with one beyond them is reported and left out instead of
  // being handed to the GPU.
  mesh.Edit().indices[0] = 4;
  EXPECT_THAT(ColorAt(0, 0), LooksLike(kEmpty));
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("index 4 is beyond the 4 vertices")));
}

TEST_F(DrawingTest, WhatBlendsIsDrawnLastFromBackToFrontUnlessOrdered) {
  WriteMaterial("glass", R"("state": {"blend": "Alpha"}, "properties": {"_Color": "#0000FF80"})");
  MeshRenderer &front = AddSquare("glass", {0, 0, -1}), &back = AddSquare("glass", {0, 0, -0.5f});
  AddSquare("glass", {0, 0, 1});  // hidden by the next
  AddSquare("red");
  front.OwnMaterial().SetColor("_Color", {0, 1, 0, 0.5f});
  // The opaque red is drawn first. Half blue over it gives #800080, and half green over that gives
  // #408040. The square at z = 1 lies behind the red one and adds nothing.
  EXPECT_THAT(ColorAt(0, 0), LooksLike("#408040"));
  // The order outranks the depth, so the blue is now blended last, over green on red: #404080.
  back.sortingOrder = 1;
  EXPECT_THAT(ColorAt(0, 0), LooksLike("#404080"));
}

TEST_F(DrawingTest, ASpriteStandsTheRightWayUpAndKeepsItsProportions) {
  Image picture({4, 2});
  // Row 1 is the upper one, as rows count from the bottom. The channels are red and alpha of its
  // first two pixels.
  for (const int channel : {0, 3, 4, 7}) picture.Row(1)[channel] = 255;  // red at the upper left
  content.Write("corner.png", picture.ToPng());
  auto& sprite = Spawn(R"({"components": {"SpriteRenderer": {"sprite": "corner.png", "size": [2, 2]}}})")
                     .Require<SpriteRenderer>();
  // The picture is twice as wide as high, so within 2 x 2 it covers only 2 x 1: y = 0.4 is inside
  // and 0.6 outside.
  EXPECT_THAT(ColorAt(-0.5f, 0.4f), LooksLike(kRed));
  for (const Vec2 clear : {Vec2(0.5f, 0.4f), Vec2(-0.5f, -0.4f), Vec2(-0.5f, 0.6f)})
    EXPECT_THAT(ColorAt(clear.x, clear.y), LooksLike(kEmpty));

  sprite.color.a = 0.5f;
  EXPECT_THAT(ColorAt(-0.5f, 0.4f), LooksLike("#800000"));
  // Editing the picture at run time must renew its copy on the GPU. 32 bytes are 4 x 2 pixels of
  // four channels, now all white, and at half alpha over black that gives #808080.
  sprite.sprite->Edit().bytes.assign(32, 255);
  EXPECT_THAT(ColorAt(0.5f, 0.4f), LooksLike("#808080"));
}

TEST_F(DrawingTest, APictureSeenFromAfarShowsTheMeanOfItsPixels) {
  // Columns of red and blue; an odd side makes every smaller copy odd too.
  for (const int side : {255, 256}) {
    SCOPED_TRACE(side);
    Image picture({side, side});
    for (int y = 0; y < side; ++y) {
      // Even columns get red and odd ones blue, all opaque. At 0.25 m the sprite is 8 pixels wide,
      // so about 32 columns fall on each pixel and their mean is purple. Picking single columns
      // would show pure red or blue.
      for (int x = 0; x < side; ++x)
        picture.Row(y)[4 * x + (x % 2 ? 2 : 0)] = picture.Row(y)[4 * x + 3] = 255;
    }
    // The two sizes stand side by side, so that the second does not cover the first.
    const float left = side % 2 ? -0.5f : 0.5f;
    content.Write(fmt::format("stripes{}.png", side), picture.ToPng());
    Spawn(fmt::format(R"({{"position": [{}, 0, 0], "components": {{"SpriteRenderer":
        {{"sprite": "stripes{}.png", "size": [0.25, 0.25]}}}}}})",
                      left, side));
    EXPECT_THAT(ColorAt(left, 0), LooksLike("#800080", 8));
  }
}

TEST_F(DrawingTest, ARenderTextureShowsWhatItsCameraSeesInTheSameFrame) {
  content.Write("view.json", R"({"$type": "RenderTexture"})");
  WriteMaterial("screen", R"("defines": ["TEXTURED"], "properties": {"_MainTex": "view.json"})");
  Camera& filming = AddCamera();
  // The camera that films sees only the Hair layer and the main one only Default, so the red
  // square reaches the screen solely through the texture.
  filming.targetTexture = LoadAsset<RenderTexture>("view.json");
  filming.clearColor = {0, 0, 1, 1};
  filming.cullingMask = LayerMask::Of("Hair");
  camera->cullingMask = LayerMask::Of("Default");
  AddSquare("red", {0.5f, 0.5f, -1}).Owner().layer = Layers::Named("Hair");
  AddSquare("screen");

  EXPECT_EQ(Camera::Main(), camera.Get());
  // In the filmed view the red square fills the upper right quarter, and the screen square shows
  // that view at half size: red at (0.25, 0.25), the blue background below it.
  EXPECT_THAT(ColorAt(0.25f, 0.25f), LooksLike(kRed));
  EXPECT_THAT(ColorAt(0.25f, -0.25f), LooksLike(kBlue));
  EXPECT_THAT(ColorAt(0.75f, 0.75f), LooksLike(kEmpty));

  // Format and size both change after the first drawing, so the texture has to be made anew. It
  // now spans 4 m across, of which the red square takes 1, and lands on the pixels 64 to 72: 68 is
  // red and 76 is not. A texture still as narrow as before would show red up to 80.
  filming.targetTexture->format = EPixelFormat::R8;
  host->device.screenSize = {128, 64};
  EXPECT_THAT(Picture().At(68, 40), LooksLike(kRed));
  EXPECT_THAT(Picture().At(76, 40), LooksLike(kEmpty))
      << "the texture is as wide as the screen, and has no blue";
}

TEST_F(DrawingTest, AScenePastTheCapIsDrawnSmallerAndStretchedUnderAnInterfaceOfTheScreensPixels) {
  AddSquare("red");
  content.Write("view.json", R"({"$type": "RenderTexture", "width": 96, "height": 96})");
  AddCamera().targetTexture = LoadAsset<RenderTexture>("view.json");
  Spawn(R"({"components": {"Canvas": {"referenceSize": [64, 64]}}, "children": [
    {"position": [-20, 20, 0], "components": {"Rect": {"size": [8, 8]}, "CanvasImage": {"color": "#00FF00"}}}]})");
  // One step before the first picture, so that the interface is laid out in both pictures alike.
  host->Step();
  const Image full = Picture();
  EXPECT_EQ(Backend().Stats().scenePixels, 96 * 96) << "a render texture is a scene target too";

  // A cap of 32 x 32 pixels is a quarter of the screen's count, so the scene is drawn at half its
  // side and stretched.
  Backend().Resolution() = SceneResolution(32 * 32);
  const Image scaled = Picture();
  EXPECT_EQ(Backend().Stats().scenePixels, 32 * 32);
  ASSERT_EQ(scaled.size, full.size);
  // The scene is what it was but at the square's edges, which stretching softens; the interface is the same.
  const auto nearEdge = [](int at) { return std::abs(at - 16) <= 2 || std::abs(at - 48) <= 2; };
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 64; ++x) {
      // The green picture is centred 20 left of and above the middle, at (12, 52), and 8 wide, so
      // it covers 8 to 16 by 48 to 56. There no difference is allowed at all.
      const bool interface = x >= 8 && x < 16 && y >= 48 && y < 56;
      // The red square's edges lie at 16 and 48. Within two pixels of them any difference passes,
      // and elsewhere up to 4 of 255.
      const int most = interface ? 0 : nearEdge(x) || nearEdge(y) ? 255 : 4;
      for (int k = 0; k < 4; ++k)
        ASSERT_LE(std::abs(scaled.Row(y)[4 * x + k] - full.Row(y)[4 * x + k]), most) << x << ", " << y;
    }
  }
  EXPECT_THAT(scaled.At(8, 52), LooksLike(kGreen, 0));
  EXPECT_THAT(scaled.At(7, 52), LooksLike(kEmpty, 0));
  EXPECT_THAT(scaled.At(18, 40), LooksLike(kRed)) << "the scene is stretched over the whole screen";
  EXPECT_THAT(scaled.At(46, 18), LooksLike(kRed));

  // Frames that run long take the scene down to half its pixels, and then its samples.
  Backend().Resolution() = SceneResolution();
  while (Backend().Resolution().Level() < SceneResolution::kLowest) Backend().FollowFrame(1);
  EXPECT_THAT(Picture().At(32, 32), LooksLike(kRed));
  // Half of 96 * 96 is 4608. A side of 68 would give 4624, which is too many, so it is 67.
  EXPECT_EQ(Backend().Stats().scenePixels, 67 * 67) << "half the texture's pixels";
}

TEST_F(DrawingTest, TheKeyLightFollowsTheCameraUnlessItIsFixed) {
  WriteMaterial("lit", R"("properties": {"_Color": "#C0C0C0"})", "shaders/lit.glsl");
  SceneObject& square = AddSquare("lit").Owner();
  const float facing = ColorAt(0, 0).g;
  // Square and camera both go round to the other side, so with a light that follows the camera the
  // shade must be the same as before.
  square.SetEuler({0, 180, 0});
  camera->Owner().SetPosition({0, 0, 2});
  camera->Owner().LookAt(kZero);
  EXPECT_NEAR(ColorAt(0, 0).g, facing, 0.01f);
  CreateObject("Sun").Add<Light>().followsCamera = false;  // it shines on the square's back
  EXPECT_LT(ColorAt(0, 0).g, facing - 0.15f);
}

TEST_F(DrawingTest, ScreenPointsAgreeWithThePicture) {
  // A tall screen and a camera turned about all three axes, so that a swapped axis or a forgotten
  // aspect cannot cancel out.
  host->device.screenSize = {48, 96};
  camera->Owner().SetEuler({5, -10, 20});
  const Vec3 point(-0.3f, 0.4f, 1);
  AddSquare("red", point).Owner().SetLocalScale(0.2f);
  // The screen's aspect is 0.5, so 0 leaves the view alone and 0.75 widens it. Both must hold for
  // either projection.
  for (const float narrowestAspect : {0.0f, 0.75f}) {
    for (const bool orthographic : {false, true}) {
      camera->orthographic = orthographic;
      camera->orthographicSize = 2;
      camera->narrowestAspect = narrowestAspect;
      // The point's z carries its depth, which ScreenToWorldPoint needs to find the way back to
      // the same place.
      const Vec3 pixel = camera->WorldToScreenPoint(point);
      EXPECT_THAT(Picture().At(static_cast<int>(pixel.x), static_cast<int>(pixel.y)), LooksLike(kRed));
      EXPECT_THAT(camera->ScreenToWorldPoint(pixel), IsNear(point));
      const Ray ray = camera->ScreenPointToRay(pixel);
      EXPECT_THAT(ray.At(glm::distance(ray.origin, point)), IsNear(point));
    }
  }
}

TEST_F(DrawingTest, AScreenNarrowerThanTheNarrowestAspectSeesAsMuchAcrossAndGainsRoomAboveAndBelow) {
  host->device.screenSize = {32, 64};
  camera->narrowestAspect = 1;
  AddSquare("red", {0.75f, 0, 0}).Owner().SetLocalScale(0.25f);
  AddSquare("green", {0, 1.75f, 0}).Owner().SetLocalScale(0.25f);
  // The width seen is held at 2 m, so one metre is 16 pixels: x = 0.75 lands at 16 + 12 = 28, and
  // y = 1.75 at 32 + 28 = 60, which a square screen would not show.
  EXPECT_THAT(Picture().At(28, 32), LooksLike(kRed));
  EXPECT_THAT(Picture().At(16, 60), LooksLike(kGreen));

  host->device.screenSize = {128, 64};  // wider: the height seen is held
  EXPECT_THAT(Picture().At(64, 32), LooksLike(kEmpty));
  EXPECT_THAT(Picture().At(88, 32), LooksLike(kRed));
  // At 32 pixels a metre the upper right corner is 2 m across and 1 m up, and a depth of 1 from
  // the camera at z = -2 gives z = -1.
  EXPECT_THAT(camera->ScreenToWorldPoint({128, 64, 1}), IsNear(Vec3(2, 1, -1)));
}

TEST_F(DrawingTest, EdgesAreSmoothAndAClearBackgroundComesOutWithStraightAlpha) {
  // White without alpha is chosen so that a background bleeding into the edge would show up as
  // pink.
  camera->clearColor = kWhite.WithAlpha(0);
  AddSquare("red", {1.0f / 64, 0, 0});  // its right edge halves a pixel
  // The edge is at 32 + 16.5 = 48.5, so pixel 48 is half covered. With straight alpha its colour
  // stays full red and only alpha is halved.
  EXPECT_THAT(Picture().At(48, 32), LooksLike("#FF000080"));
  EXPECT_THAT(Picture().At(49, 32), LooksLike("#00000000"));
}

TEST_F(DrawingTest, TheWindowGetsWhatACaptureShowsAlsoAfterALostContext) {
  AddProbe();
  const Image captured = Picture();
  // Everything on the GPU has to be made again from the assets before the window is drawn, and the
  // result must still match the earlier capture byte for byte.
  ForgetGpuCopies();
  Backend().DrawFrame();
  Image window({64, 64});
  glReadPixels(0, 0, 64, 64, GL_RGBA, GL_UNSIGNED_BYTE, window.bytes.data());
  EXPECT_TRUE(window.bytes == captured.bytes);
}

TEST_F(DrawingTest, CopiesOnTheGpuGoWithTheirAssets) {
  Picture();
  const RenderStats before = Backend().Stats();
  auto& sprite = CreateObject("Sprite").Add<SpriteRenderer>();
  sprite.sprite = Asset<Texture>::Create(Image({2, 2}));
  Picture();
  EXPECT_EQ(Backend().Stats().meshesHeld, before.meshesHeld + 1);
  EXPECT_EQ(Backend().Stats().texturesHeld, before.texturesHeld + 1);
  Destroy(sprite.Owner());
  // The destroyed sprite gives up its hold on the texture within this step, and the picture after
  // it counts the copies anew.
  host->Step();
  Picture();
  EXPECT_EQ(Backend().Stats().meshesHeld, before.meshesHeld);
  EXPECT_EQ(Backend().Stats().texturesHeld, before.texturesHeld);
}

TEST_F(DrawingTest, WhatTheLoadedScenesDoNotUseGivesUpItsCopiesAndComesBackWithTheirLoad) {
  Patch("project.json", R"({"scenes": [{"name": "A", "file": "a.json"}, {"name": "B", "file": "b.json"}]})");
  for (const char* scene : {"a.json", "b.json"}) content.Write(scene, R"({"objects": []})");
  Image paint({2, 2});
  for (size_t i = 0; i < paint.bytes.size(); i += 4) paint.bytes[i + 2] = paint.bytes[i + 3] = 255;
  content.Write("paint.png", paint.ToPng());
  WriteMaterial("painted", R"("defines": ["TEXTURED"], "properties": {"_MainTex": "paint.png"})");
  StartEngine();
  // Unloads before it loads, so for a moment no scene is loaded. An empty first name means there
  // is nothing to unload yet.
  const auto swap = [&](std::string_view from, std::string_view to) {
    if (!from.empty()) Scenes::Unload(from);
    Scenes::Load(to);
    host->Step();  // the survey ends the frame of the load
  };
  swap("", "A");
  camera = AddCamera();
  // Drawn with the camera alone, so that the counts taken here are the ground level for the
  // comparisons below.
  Picture();
  const RenderStats empty = Backend().Stats();
  // Objects that play makes belong to the active scene, A.
  const auto show = [&] { return std::pair{&AddProbe(), &AddSquare("painted", {0, -0.5f, 0}).Owner()}; };
  auto [probe, square] = show();
  const Image first = Picture();
  const RenderStats held = Backend().Stats();
  EXPECT_THAT(first.At(32, 16), LooksLike(kBlue));
  EXPECT_GT(held.bytesHeld, empty.bytesHeld);

  // Once on the GPU, the file's pixels are read again only when asked for.
  const Asset<Texture> texture = LoadAsset<Texture>("paint.png");
  const uint64_t reloads = Texture::Reloads();
  Picture();
  EXPECT_EQ(Texture::Reloads(), reloads);
  // Asking for the pixels reads the file once more, because only the copy on the GPU had been
  // kept.
  EXPECT_TRUE(texture->Pixels().bytes == paint.bytes);
  EXPECT_EQ(Texture::Reloads(), reloads + 1);

  probe->SetActive(false);
  square->SetActive(false);
  Residency::Survey();
  Picture();
  EXPECT_EQ(Backend().Stats().texturesHeld, held.texturesHeld) << "what is switched off is still in use";
  EXPECT_EQ(Backend().Stats().meshesHeld, held.meshesHeld);
  Destroy(*probe);
  Destroy(*square);
  // The objects are gone only after this step, so the survey has to follow it.
  host->Step();
  Residency::Survey();
  Picture();
  EXPECT_EQ(Backend().Stats().texturesHeld, held.texturesHeld) << "what was drawn with these scenes stays";

  swap("A", "B");
  camera = AddCamera();
  // The swap let go of the data, and this picture is what lets the backend drop its copies too.
  Picture();
  EXPECT_EQ(Backend().Stats().texturesHeld, empty.texturesHeld);
  EXPECT_EQ(Backend().Stats().meshesHeld, empty.meshesHeld);
  EXPECT_EQ(Backend().Stats().bytesHeld, empty.bytesHeld);
  EXPECT_TRUE(texture->IsLetGo());

  // Back with A, its picture reads its file in the frame of the load, and an object made in play finds it.
  const uint64_t reloadsBefore = Texture::ReloadsAfterLettingGo();
  swap("B", "A");
  // The scene's file lists no objects, so the picture can only come back because it is remembered
  // as drawn with A.
  EXPECT_EQ(Texture::ReloadsAfterLettingGo(), reloadsBefore + 1);
  camera = AddCamera();
  std::tie(probe, square) = show();
  host->Step();
  EXPECT_EQ(LoadAsset<Texture>("paint.png"), texture) << "the asset itself stays";
  EXPECT_TRUE(Picture().bytes == first.bytes);
  // The new objects find the picture ready: the load's single reading was enough.
  EXPECT_EQ(Texture::ReloadsAfterLettingGo(), reloadsBefore + 1);

  // A picture read for a load but not drawn before the next one puts its pixels away again.
  Destroy(*probe);
  Destroy(*square);
  swap("A", "B");
  Picture();
  swap("B", "A");
  // It is read for A again, which makes the second reload, but no picture is drawn before the next
  // swap, so it was never copied to the GPU.
  EXPECT_FALSE(texture->IsLetGo());
  swap("A", "B");
  EXPECT_TRUE(texture->IsLetGo());
  EXPECT_EQ(Texture::ReloadsAfterLettingGo(), reloadsBefore + 2);

  // A file that was spoilt meanwhile is reported, and the load goes on.
  content.Write("paint.png", "not a picture");
  swap("B", "A");
  EXPECT_THAT(log.TakeErrors(), ElementsAre(AllOf(HasSubstr("paint.png"), HasSubstr("comes back"))));
  EXPECT_TRUE(Scenes::IsLoaded("A"));
  content.Write("paint.png", paint.ToPng());
  // Editing after the failed return reads the mended file first, so the broken attempt must not
  // have left empty pixels behind.
  EXPECT_TRUE(texture->Edit().bytes == paint.bytes) << "a change starts from the file's pixels";
}

TEST_F(DrawingTest, AMeshThatAPeriodReadComesBackForOneThatPlaysTheSameAndIsLetGoForOthers) {
  StartEngine();
  const Mesh& card = *LoadAsset<Mesh>("probe.glb#Card");
  BeginPeriodAndSurvey("first", {"Cutting"});
  EXPECT_FALSE(card.IsLetGo()) << "what was never read may be what the period makes";

  // Reading the vertices while a game is being played notes that this game needs the mesh. The
  // empty name ends the play, so that later reads are not put down to it.
  Residency::Play("Cutting");
  const std::vector<Vec3> positions = card.Data().positions;
  Residency::Play("");
  BeginPeriodAndSurvey("second", {"Braiding"});
  EXPECT_TRUE(card.IsLetGo());
  const uint64_t reloads = Mesh::Reloads();
  // This period has another name but expects the same game, so it is the game that brings the mesh
  // back, with exactly one decoding.
  BeginPeriodAndSurvey("third", {"Cutting"});
  EXPECT_FALSE(card.IsLetGo()) << "it came back in the frame of the period's start";
  EXPECT_EQ(Mesh::Reloads(), reloads + 1);
  EXPECT_EQ(card.Data().positions, positions);

  // Read between the games, it belongs to all that its period plays, and to that period when played again.
  BeginPeriodAndSurvey("fourth", {"Colouring"});
  EXPECT_TRUE(card.IsLetGo());
  const std::string_view both[] = {"Accessory", "Styling"};
  Residency::BeginPeriod("fifth", both);
  // No game is being played at this moment, so the read is noted for both games of the period and
  // for the period's own name.
  card.Data();
  for (const std::string_view game : {"Styling", "Braiding", "Accessory"}) {
    // Styling brings the mesh back, Braiding lets go of it and Accessory brings it back again, so
    // each step really changes the state.
    BeginPeriodAndSurvey("sixth", {game});
    EXPECT_EQ(card.IsLetGo(), game == "Braiding") << game;
  }
  // It plays none of the games that needed the mesh, but has the name of the period that read it.
  BeginPeriodAndSurvey("fifth", {"Braiding"});
  EXPECT_FALSE(card.IsLetGo());

  // What an object names stays, whatever the period plays.
  SceneObject& probe = AddProbe();
  BeginPeriodAndSurvey("seventh", {"Braiding"});
  EXPECT_FALSE(card.IsLetGo());
  Destroy(probe);
  host->Step();
  BeginPeriodAndSurvey("eighth", {"Colouring"});
  EXPECT_TRUE(card.IsLetGo()) << "it was only ever read as an object named it, or by other games";
}

TEST_F(DrawingTest, AMeshThatAnEarlierPeriodDrewGivesUpItsCopyWithItsVerticesThoughTheScenesStay) {
  BeginPeriodAndSurvey("first", {"Cutting"});
  // The comma draws a picture first and takes the counters after it, so they describe the scene
  // without the probe.
  const RenderStats empty = (Picture(), Backend().Stats());
  // Made in play, as a customer's look is, and gone before the next period: the scenes stay loaded.
  Residency::Play("Cutting");
  SceneObject& probe = AddProbe();
  Picture();
  const RenderStats held = Backend().Stats();
  EXPECT_GT(held.meshesHeld, empty.meshesHeld);
  Destroy(probe);
  Residency::Play("");
  // The step completes the probe's destruction; an object that still named the mesh would keep it.
  host->Step();

  const Mesh& card = *LoadAsset<Mesh>("probe.glb#Card");
  BeginPeriodAndSurvey("second", {"Braiding"});
  EXPECT_TRUE(card.IsLetGo());
  Picture();
  EXPECT_EQ(Backend().Stats().meshesHeld, empty.meshesHeld) << "the GPU lets go of it too";
  EXPECT_EQ(Backend().Stats().bytesHeld, empty.bytesHeld);

  // A period that plays the same comes with the vertices, and play that shows it again decodes nothing.
  BeginPeriodAndSurvey("third", {"Cutting"});
  // Taken after the survey, since the decoding at the start of the period is expected. What must
  // cost nothing is the play that follows.
  const uint64_t reloads = Mesh::Reloads();
  Residency::Play("Cutting");
  AddProbe();
  Picture();
  EXPECT_EQ(Mesh::Reloads(), reloads);
  EXPECT_EQ(Backend().Stats().meshesHeld, held.meshesHeld);
}

TEST_F(DrawingTest, AMeshThatAPeriodsConfigNamesIsDecodedForThatPeriodAloneThoughNeverRead) {
  WriteLookOfACard("owned.glb", "periods/look.json");
  content.Write("periods/owner.json", R"({"$type": "Stage", "look": "periods/look.json"})");
  content.Write("periods/other.json", R"({"$type": "Stage"})");
  StartEngine();
  const std::string_view periods[] = {"periods/owner.json", "periods/other.json"};
  // The names of the periods are the paths of their configs, so BeginPeriod with such a path finds
  // what that config refers to. The mesh is reached through two files: the stage names the look,
  // and the look names the mesh.
  Residency::DeclarePeriods(periods);
  // Both decoded, as a scene's load decodes all that content refers to, and neither read.
  const Mesh& owned = *LoadAsset<Mesh>("owned.glb#Card");
  const Mesh& shared = *LoadAsset<Mesh>("probe.glb#Card");
  BeginPeriodAndSurvey("the launch's, in case this is the process's first survey, which reads no configs");
  const uint64_t reloads = Mesh::Reloads();

  BeginPeriodAndSurvey("periods/other.json");
  EXPECT_TRUE(owned.IsLetGo()) << "another period's";
  // Kept because no config claims it; only what is known to belong elsewhere is let go.
  EXPECT_FALSE(shared.IsLetGo()) << "no period's: play may make it anywhere";
  BeginPeriodAndSurvey("periods/owner.json");
  EXPECT_FALSE(owned.IsLetGo()) << "it came back in the frame of its period's start";
  EXPECT_EQ(Mesh::Reloads(), reloads + 1);
  BeginPeriodAndSurvey("a period that no config owns");
  EXPECT_TRUE(owned.IsLetGo());
}

TEST_F(DrawingTest, APeriodsConfigThatArrivesAfterTheFirstSurveyOwnsWhatItNamesOnceItHasCome) {
  WriteLookOfACard("late_owned.glb", "periods/late_look.json");
  content.Write("periods/late.json", R"({"$type": "Stage", "look": "periods/late_look.json"})");
  StartEngine();
  // Marks the look as still on its way, so the chain from the stage to its mesh cannot be followed
  // until Arrive is called.
  Content::Get().Await("periods/late_look.json", 4);
  const std::string_view periods[] = {"periods/late.json"};
  Residency::DeclarePeriods(periods);
  const Mesh& owned = *LoadAsset<Mesh>("late_owned.glb#Card");
  BeginPeriodAndSurvey("the launch's, in case this is the process's first survey, which reads no configs");
  BeginPeriodAndSurvey("a period that reads the configs, while the stage's look is still on its way");
  // The configs are read here, but the look is not there yet. An incomplete chain must not make
  // the mesh count as another period's.
  EXPECT_FALSE(owned.IsLetGo()) << "no period's yet, as far as is known";
  Content::Get().Arrive("periods/late_look.json");
  BeginPeriodAndSurvey("another period, after it came");
  EXPECT_TRUE(owned.IsLetGo()) << "the late stage's";
}

TEST_F(DrawingTest, AMeshThatAKindsConfigNamesIsDecodedInThePeriodsThatExpectTheKindAlone) {
  WriteLookOfACard("game_owned.glb", "games/path.json");
  content.Write("games/paths.json", R"({"$type": "Paths", "paths": ["games/path.json"]})");
  StartEngine();
  // Ties the config, and through it the path and its mesh, to the kind of game and not to a period
  // by name.
  Residency::Own("Braiding", "games/paths.json");
  const Mesh& owned = *LoadAsset<Mesh>("game_owned.glb#Card");
  BeginPeriodAndSurvey("the launch's, in case this is the process's first survey, which reads no configs",
                       {"Braiding"});
  const uint64_t reloads = Mesh::Reloads();

  BeginPeriodAndSurvey("a stage", {"Cutting"});
  EXPECT_TRUE(owned.IsLetGo()) << "never read, but another game's";
  BeginPeriodAndSurvey("another stage", {"Braiding"});
  EXPECT_FALSE(owned.IsLetGo()) << "it came back in the frame of the start of a period that plays its game";
  EXPECT_EQ(Mesh::Reloads(), reloads + 1);
  // This read is noted under the stage and the game it expects. It must not keep the mesh for a
  // period that shares neither.
  owned.Data();
  BeginPeriodAndSurvey("an interlude", {""});
  EXPECT_TRUE(owned.IsLetGo()) << "read under the stage and its game, neither of which the interlude expects";
}

TEST_F(DrawingTest, APictureThatOnlyAKindsClosedWindowShowsWaitsOutsideItsPeriodsAndComesBackToTheGpu) {
  // Too large for the interface's atlas, so each has a copy of its own; drawn at a twentieth of its side, it
  // leaves out its four largest levels.
  Image red({640, 640});
  // Sets red and alpha of each pixel, which gives an opaque red. At 32 of 640 pixels, the levels
  // of 640, 320, 160 and 80 are not needed and 40 is the largest kept.
  for (size_t i = 0; i < red.bytes.size(); i += 4) red.bytes[i] = red.bytes[i + 3] = 255;
  for (const char* file : {"games/map.png", "games/shared.png"}) content.Write(file, red.ToPng());
  content.Write("games/windows.json", R"({"name": "Windows", "components": {"CanvasGroup": {}}, "children": [
      {"components": {"Rect": {"size": [32, 32]}, "CanvasImage": {"picture": "games/map.png"}}},
      {"components": {"Rect": {"size": [32, 32]}, "CanvasImage": {"picture": "games/shared.png"}}}]})");
  // The scene names the second picture as well, so that it is no kind's alone.
  content.Write("a.json",
                R"({"objects": [{"name": "Canvas", "components": {"Canvas": {"referenceSize": [64, 64]}},
      "children": [
      {"template": "games/windows.json"},
      {"components": {"Rect": {"size": [0, 0]}, "CanvasImage": {"picture": "games/shared.png"}}}]}]})");
  Patch("project.json", R"({"scenes": [{"name": "A", "file": "a.json"}]})");
  StartEngine();
  Residency::Own("interlude", "games/windows.json");
  Scenes::Load("A");
  host->Step();
  camera = AddCamera();
  BeginPeriodAndSurvey("interlude");  // in case this is the process's first survey, which reads no configs
  BeginPeriodAndSurvey("interlude");
  const Image open = Picture();
  const RenderStats held = Backend().Stats();
  const Texture& map = *LoadAsset<Texture>("games/map.png");
  const Texture& shared = *LoadAsset<Texture>("games/shared.png");

  // At an alpha of 0 the window still exists and names its pictures, but does not show them. That
  // is what allows a picture of that kind alone to be let go.
  At("Canvas/Windows").Require<CanvasGroup>().alpha = 0;
  BeginPeriodAndSurvey("a stage", {"Cutting"});
  Picture();
  EXPECT_TRUE(map.IsLetGo()) << "its window cannot open before the interlude comes again";
  EXPECT_FALSE(shared.IsLetGo());
  // Just one copy is gone: the shared picture is named by the scene itself and stays.
  EXPECT_EQ(Backend().Stats().texturesHeld, held.texturesHeld - 1);

  const uint64_t reloads = Texture::Reloads();
  BeginPeriodAndSurvey("interlude");
  EXPECT_EQ(Texture::Reloads(), reloads + 1) << "read in the frame of the interlude's start";
  Picture();
  // Equal bytes, and not only an equal count, show that the unneeded large levels did not return.
  EXPECT_EQ(Backend().Stats().bytesHeld, held.bytesHeld) << "on the GPU again at the levels it was drawn at";
  At("Canvas/Windows").Require<CanvasGroup>().alpha = 1;
  EXPECT_TRUE(Picture().bytes == open.bytes);
  EXPECT_EQ(Texture::Reloads(), reloads + 1) << "its pixels were put away once copied, and not needed again";

  // Shown, it stays in any period.
  BeginPeriodAndSurvey("a stage", {"Cutting"});
  EXPECT_FALSE(map.IsLetGo());
}

TEST_F(DrawingTest, AFrameAllocatesNothing) {
#ifdef __SANITIZE_ADDRESS__
  GTEST_SKIP() << "the sanitizer's count includes the GL driver's own memory";
#endif
  auto& blob = AddProbe().Find("Blob")->Require<SkinnedMeshRenderer>();
  MeshRenderer& square = AddSquare("red");
  AddCamera().targetTexture = Asset<RenderTexture>::Create();
  // Changes a blend shape, a material and a mesh in each frame, so the paths that upload again are
  // covered, not only a scene at rest. Waiting for the GPU keeps the driver's work within the
  // frame that caused it.
  const auto frame = [&](float level) {
    blob.SetBlendShapeWeight(0, level);
    square.OwnMaterial().SetColor("_Color", kWhite * level);
    square.OwnMesh().Edit().RecalculateNormals();
    Backend().DrawFrame();
    glFinish();
  };
  // The first frame may allocate, as buffers and copies are made then; only the frames after it
  // are counted.
  frame(0);
  const size_t before = AllocationCount();
  for (const float level : {0.5f, 1.0f}) frame(level);
  EXPECT_EQ(AllocationCount(), before);
}

TEST_F(DrawingTest, AShaderThatDoesNotCompileIsReportedOnceWithItsLineAndTheRestIsDrawn) {
  // The fault is on the third line of a file that is itself included, so the report must count
  // lines per file and not over the joined source.
  content.Write("part.glsl", "// A comment.\n\nfloat Broken() { return missing; }\n");
  content.Write("broken.glsl", "#include \"shaders/unlit.glsl\"\n#include \"part.glsl\"\n");
  WriteMaterial("broken", R"("order": 0)", "broken.glsl");
  AddSquare("broken", {0, 0, -1});
  AddSquare("green");
  Picture();
  // A second picture with the same broken shader: the single message expected below shows that it
  // is not reported for every frame. The green square behind it is still visible, as the broken
  // one is left out.
  EXPECT_THAT(ColorAt(0, 0), LooksLike(kGreen));
  EXPECT_THAT(log.TakeErrors(),
              ElementsAre(AllOf(HasSubstr("broken.glsl: part.glsl, line 3"), HasSubstr("missing"))));
}

TEST_F(PictureTest, EveryMaterialOfTheGameCompiles) {
  StartEngine();
  int materials = 0;
  // Goes through the files themselves, so a new material is covered without being added to a list.
  for (const std::string& path : Content::ListFiles()) {
    if (!path.starts_with("materials/")) continue;
    Guarded(path, [&] { Backend().Prepare(*LoadAsset<Material>(path)); });
    ++materials;
  }
  // Guards against passing without testing anything, should the folder be empty or renamed.
  EXPECT_GT(materials, 0);
}

}  // namespace
}  // namespace tresses
