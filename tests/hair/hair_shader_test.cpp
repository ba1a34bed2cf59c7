/*
 * Renders hair with chosen shader properties into a small picture and reduces it to letters that
 * can be compared. Look writes a material, puts it on the hair, takes the picture and has KindAt
 * judge four patches of it. The camera, the place of the hair and the patch coordinates depend on
 * each other, so moving one means moving the others. The same cases run on a full style and on a
 * plain ribbon, and two more tests cover painted vertices and movement over time.
 */
#include "platform/render/camera.hpp"
#include "platform/render/mesh_renderer.hpp"
#include "support/picture_test.hpp"

namespace tresses {
namespace {

constexpr int kPixels = 200;  // across the metre that the camera sees
// The highlight is a lighter red whose weakest channel is a quarter of its strongest, so it still
// counts as 'R' and not as 'W'.
constexpr std::string_view kRedHair = R"("_Color": "#FF0000", "_ColorSpecular": "#FF4040")";

/// What a patch of the picture holds: hair that is 'R'ed, 'G'reen, 'B'lue or 'W'hitish, a 'M'ix of those,
/// '~' for hair with gaps, or '.' for none.
char KindAt(const Image& picture, Vec2 fromHead) {
  // Turns metres from the hair's origin into pixels, with y upwards. The origin is 0.2 m above the
  // middle of the view, hence 7/10 of the height. For example, {-0.08, 0.02} becomes pixel (84,
  // 144).
  const glm::ivec2 centre = glm::ivec2(fromHead * float{kPixels}) + glm::ivec2(kPixels / 2, kPixels * 7 / 10);
  std::string pixels;
  for (int y = centre.y - 3; y < centre.y + 3; ++y) {
    for (int x = centre.x - 10; x < centre.x + 10; ++x) {
      const auto [r, g, b, a] = picture.At(x, y);
      const float most = std::max({r, g, b}), least = std::min({r, g, b});
      // The order of the tests matters: a pixel that is not opaque enough is a gap whatever its
      // colour, and a pale one is 'W' before its strongest channel is asked for.
      pixels += a < 0.75f ? '.' : least > 0.6f * most ? 'W' : r == most ? 'R' : g == most ? 'G' : 'B';
    }
  }
  const auto share = [&](char kind) {
    return std::count(pixels.begin(), pixels.end(), kind) / static_cast<double>(pixels.size());
  };
  // The patch has 20 by 6 pixels, so a kind needs at least 103 of the 120 to win; a few stray
  // pixels at an edge do no harm.
  for (const char kind : std::string_view(".RGBW"))
    if (share(kind) > 0.85) return kind;
  // More than 12 clear pixels make it hair with gaps; with fewer, the colours are what is mixed.
  return share('.') > 0.1 ? '~' : 'M';
}

/// Long straight hair, seen from behind.
class HairShaderTest : public PictureTest {
 protected:
  HairShaderTest() {
    device.screenSize = {kPixels, kPixels};
    StartEngine();
    // Half the height is 0.5, so the square picture spans one metre. The clear colour is
    // transparent, which lets KindAt tell background from hair by alpha.
    Spawn(R"({"position": [0, 1.05, -2], "components": {"Camera":
        {"orthographic": true, "orthographicSize": 0.5, "clearColor": "#00000000"}}})");
    hair = CreateObject("Hair").Add<MeshRenderer>();
    hair->Owner().SetPosition({0, 1.25f, 0});
    hair->mesh = LoadAsset<Mesh>("models/hair/oregano_long.glb#Back");
  }

  /// In place of the style, one wide ribbon with no more attributes than the game gives one.
  void UseRibbon() {
    MeshData& data = hair->OwnMesh().Edit();
    data.Clear();
    for (uint32_t row = 0; row <= 20; ++row) {
      // v runs from 1 at the root to 0 at the tip, as y falls from 0.18 to -0.47. The patches of
      // Look therefore lie near v 0.75 and v 0.2.
      const float v = 1 - static_cast<float>(row) / 20;
      // Four vertices a row: the two outer edges and a pair 0.3 mm apart in the middle. The last
      // part of the tangent holds the signed distance from the centre line, so it changes sign
      // between the halves.
      for (const float side : {-1.0f, -0.001f, 0.001f, 1.0f}) {
        data.positions.emplace_back(0.15f * side, 0.65f * v - 0.47f, -0.2f);
        data.uv0.emplace_back(0.1f + 0.1f * side, v, 0);
        data.tangents.emplace_back(0, -1, 0, 0.15f * side);
      }
      // Joins each row to the next with three quads of two triangles. The last row has none below
      // it and is left out; row 19 already reaches index 83, the last of the 84 vertices.
      for (uint32_t i = 4 * row; row < 20 && i < 4 * row + 3; ++i)
        data.indices.insert(data.indices.end(), {i, i + 1, i + 5, i, i + 5, i + 4});
    }
    data.RecalculateNormals();
  }

  /// The patches left and right behind the ears, then those near the tips, of red hair with these properties.
  std::string Look(std::string_view properties) {
    // A new file for each call, so that no look can pick up the material of an earlier one.
    const std::string path = fmt::format("materials/hair_{}.json", ++_materials);
    content.Write(path, fmt::format(R"({{"$type": "Material", "shader": "shaders/hair.glsl",
        "state": {{"cull": "None"}}, "properties": {{{}, {}}}}})",
                                    kRedHair, properties));
    hair->SetSharedMaterial(LoadAsset<Material>(path));
    const Image picture = Picture();
    // Two letters for the upper patches, a space and two for the lower ones, left before right.
    // "RR BG" is red above, with blue and green tips.
    return {KindAt(picture, {-0.08f, 0.02f}), KindAt(picture, {0.08f, 0.02f}), ' ',
            KindAt(picture, {-0.08f, -0.34f}), KindAt(picture, {0.08f, -0.34f})};
  }

  Ref<MeshRenderer> hair;

 private:
  int _materials = 0;
};

TEST_F(HairShaderTest, EachPropertyChangesThePictureAsItShould) {
  struct Case {
    std::string_view name, properties, look;
    // False where the look depends on the shape of the full style and a ribbon would give other
    // letters.
    bool alsoOnRibbons = true;
  };
  // Many cases come in pairs, one that changes the picture and one that must not. A ramp is
  // ignored unless its first colour is the hair's own, "_FallAmount" does nothing without
  // "_IsFalling", and "solid" differs from "balayage" only in a second highlight that equals the
  // second colour.
  constexpr Case kCases[] = {
      {"plain", R"("_RevealObject": 1)", "RR RR"},
      {"own ramp", R"("_Ramp": ["#FF0000", "#0000FF", "#00FF00", "#00FF00"])", "RR GG"},
      {"ramp of another colour", R"("_Ramp": ["#00FF00", "#00FF00", "#00FF00", "#00FF00"])", "RR RR"},
      {"hidden", R"("_RevealObject": 0)", ".. .."},
      {"cut to half", R"("_RevealObject": 0.6)", "RR .."},
      {"wiped from the root", R"("_RevealObject": 0.4, "_SwitchDir": 1)", ".. RR", false},
      {"half faded", R"("_Opacity": 0.2)", "~~ ~~", false},
      {"faded", R"("_Opacity": 0)", ".. .."},
      {"trailing a move", R"("_MoveDir": 1, "_Right": [3, 0, 0, 0])", "RR R.", false},
      {"trailing, but all above the head",
       R"("_MoveDir": 1, "_Right": [3, 0, 0, 0], "_CenterPos": [0, 0, 0, 0])", "RR RR"},
      {"falling", R"("_IsFalling": 1, "_FallAmount": 0.007)", ".. RR"},
      {"not falling", R"("_FallAmount": 0.007)", "RR RR"},
      {"broken off", R"("_IsFalling": 1, "_FallAmount": 1, "_cutoffPointsAmount": 5,
          "_CutoffPoints": [0.6, 0.6, 0.6, 0.6, 0.6])",
       "RR .."},
      {"second colour without a dye", R"("_ColorMid": "#0000FF")", "RR RR"},
      {"solid", R"("_Gradient": 1, "_Top": 2, "_Mid": 0.55, "_Bottom": 0.25,
          "_ColorMid": "#0000FF", "_ColorSpecular2": "#0000FF")",
       "RR RR"},
      {"balayage", R"("_Gradient": 1, "_Top": 2, "_Mid": 0.55, "_Bottom": 0.25,
          "_ColorMid": "#0000FF", "_ColorSpecular2": "#4040FF")",
       "RR MM", false},
      {"ombre", R"("_Gradient": 1, "_Top": 0.5, "_MiddleSpread": 0.5,
          "_ColorMid": "#0000FF", "_ColorSpecular2": "#4040FF")",
       "RR BB"},
      {"half and half", R"("_Gradient": 1, "_GradientMode": 1, "_Top": 0.5, "_MiddleSpread": 0.01,
          "_ColorBot": "#0000FF", "_ColorSpecular3": "#4040FF")",
       "BR BR"},
      {"roots of an extension", R"("_ColrorBot": "#0000FF")", "BB RR"},
      {"bands", R"("_Colors": ["#00FF00", "#0000FF"], "_ColorsAmount": 2)", "RR BG"},
      {"blinking", R"("_ShouldBlink": 1)", "WW WW"},
      {"content", R"("_BlinkingColorIndex": 1)", "GG GG"},
      {"cutter's mask", R"("_CUT_TEX": "grey.png")", "RR RR"},
      {"cutter under way", R"("_CUT_TEX": "grey.png", "_CutProgression": 0.6)", ".. .."},
      {"picture", R"("_MainTex": "green.png", "_ShouldBlink": 1)", "GG GG"},
  };
  // Textures of a single pixel, written before any material names them. The grey is about 0.5, so
  // a cut progression of 0.6 has passed it everywhere and hides all the hair, while the mask alone
  // hides none.
  for (const auto& [name, bytes] : {std::pair{"grey.png", std::vector<uint8_t>{128, 128, 128, 255}},
                                    std::pair{"green.png", std::vector<uint8_t>{0, 255, 0, 255}}}) {
    Image pixel({1, 1});
    pixel.bytes = bytes;
    content.Write(name, pixel.ToPng());
  }

  for (const Case& each : kCases) EXPECT_EQ(Look(each.properties), each.look) << each.name;
  // Replaces the mesh for the rest of the test, so the full style has to be looked at first.
  UseRibbon();
  for (const Case& each : kCases) {
    if (!each.alsoOnRibbons) continue;
    EXPECT_EQ(Look(each.properties), each.look) << each.name << ", on a ribbon";
  }
}

TEST_F(HairShaderTest, ShowsKtipsOnlyWhenToldAndOnlyWhereTheyArePainted) {
  // Both black with no alpha and opaque black have to count as unpainted.
  for (const Vec4 unpainted : {Vec4(0), Vec4(0, 0, 0, 1)}) {
    MeshData& data = hair->OwnMesh().Edit();
    // Without this the second round would add its colours behind those of the first, and there
    // would be more colours than vertices.
    data.colors.clear();
    for (const Vec3 position : data.positions)
      data.colors.push_back(position.x > 0 && position.y < -0.1f ? Vec4(0, 0, 1, 1) : unpainted);
    EXPECT_EQ(Look(R"("_UseKtips": 0)"), "RR RR");
    // Only the tips on the right were painted blue, so only the last letter changes.
    EXPECT_EQ(Look(R"("_UseKtips": 1)"), "RR RB");
  }
}

TEST_F(HairShaderTest, RipplesOnlyWhileItIsAnimated) {
  for (const bool animated : {false, true}) {
    // Called for the material it leaves on the hair; the letters are not needed.
    Look(fmt::format(R"("_AnimateHair": {})", animated ? 1 : 0));
    const Image before = Picture();
    host->Run(0.25f);
    // Without the animation, two pictures a quarter of a second apart must match byte for byte.
    EXPECT_EQ(Picture().bytes != before.bytes, animated);
  }
}

}  // namespace
}  // namespace tresses
