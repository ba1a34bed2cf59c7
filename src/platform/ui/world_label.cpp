/*
 * Shows a text in the scene as a single rectangle with a single distance field for all its glyphs.
 * The renderer added on creation asks the label for its geometry, which lays the text out and
 * composes the field anew only if the layout or the number of visible characters has changed.
 * Colours, weight, outline and drop travel as property overrides, so changing them leaves the
 * field alone.
 */
#include "platform/ui/world_label.hpp"

#include "platform/ui/text/font.hpp"

namespace tresses {
namespace {

constexpr std::string_view kMaterial = "materials/world_label.json";
const PropertyId kOutlineColorProperty = "_OutlineColor";
const PropertyId kStyleProperty = "_Style";
const PropertyId kFieldProperty = "_Field";

/// Ems of room under the text, for its drop.
constexpr float kRoomBelow = 0.2f;

class WorldLabelRenderer final : public Renderer {
 public:
  Ref<WorldLabel> label;

  Geometry GeometryFor(const Camera&) override {
    return label && label->IsLive() ? label->CurrentGeometry() : Geometry{};
  }
};

/// Where two glyphs' fields overlap, the nearer edge counts.
void Stamp(const GlyphField& glyph, glm::ivec2 corner, Image& image) {
  // The image may have been cut to its longest side, so a glyph can reach past its end. One that
  // lies wholly outside gets a size of 0 or less, and the loops do nothing.
  const glm::ivec2 size = glm::min(glyph.size, image.size - corner);
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) {
      uint8_t& value = image.Row(corner.y + y)[corner.x + x];
      // Rows are found by the glyph's full width, not by the clipped one.
      value = std::max(value, glyph.values[y * glyph.size.x + x]);
    }
  }
}

}  // namespace

REGISTER_TYPE(WorldLabel);

void WorldLabel::OnCreated() {
  _field = Asset<Texture>::Create();
  _field->mipmaps = true;
  auto& renderer = Owner().Add<WorldLabelRenderer>();
  renderer.label = this;
  renderer.materials = {LoadAsset<Material>(kMaterial)};
}

Geometry WorldLabel::CurrentGeometry() {
  const TextLayout& layout = LayOut({-extent / 2.0f, extent / 2.0f});
  const auto characters = Visible(layout);
  // Leaves before composing, so a text that is hidden or fully transparent costs no new field.
  if (characters.empty() || color.a <= 0) return {};
  const std::pair wanted{layout.Version(), characters.size()};
  // The pair starts as {0, 0}, while the version is at least 1 after laying out, so the first
  // visible text is sure to be composed.
  if (std::exchange(_composed, wanted) != wanted) Compose(characters, layout.Size());

  // The field's extent in ems: 112 samples make 2.
  const Vec2 ems = Vec2(_field->Size()) / Font::kSamplesPerEm;
  _overrides.SetTexture(kMainTextureProperty, _field);
  _overrides.SetVector(kFieldProperty, {ems, Font::kEdge, Font::kSpan});
  _overrides.SetVector(kStyleProperty, {weight, outline, drop, 0});
  _overrides.SetColor(kColorProperty, color);
  _overrides.SetColor(kOutlineColorProperty, outline > 0 || drop > 0 ? outlineColor : kClear);
  return {.mesh = &_quad, .toWorld = Owner().LocalToWorld(), .overrides = &_overrides};
}

void WorldLabel::Compose(std::span<const TextLayout::Character> characters, float em) {
  const auto fieldOf = [](const TextLayout::Character& character) -> const GlyphField& {
    return Font::Get().FieldOf(character.glyph);
  };
  // The glyph's lower left in whole samples, since fields are copied sample by sample. A pen at
  // 0.4 with an em of 0.2 stands at 2 ems; with bounds from -0.25 that makes 1.75 * 56 = 98.
  const auto cornerOf = [&](const TextLayout::Character& character) {
    return glm::ivec2(glm::round((character.pen / em + fieldOf(character).bounds.min) * Font::kSamplesPerEm));
  };

  // The extra 1 keeps the image from being empty when only blanks show.
  glm::ivec2 low = cornerOf(characters.front()), high = low + 1;
  for (const TextLayout::Character& character : characters) {
    low = glm::min(low, cornerOf(character));
    high = glm::max(high, cornerOf(character) + fieldOf(character).size);
  }
  // 0.2 * 56 is 11.2, so 11 rows are added.
  low.y -= static_cast<int>(kRoomBelow * Font::kSamplesPerEm);

  Image& image = _field->Edit() = Image(glm::min(high - low, Image::kLongestSide), EPixelFormat::R8);
  for (const TextLayout::Character& character : characters)
    Stamp(fieldOf(character), cornerOf(character) - low, image);

  MeshData& quad = _quad.Edit();
  // The unit square serves as texture coordinates as it is; the loop below then moves the
  // positions to their place.
  quad.positions = quad.uv0 = {{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}};
  quad.indices = {0, 1, 2, 0, 2, 3};
  // Goes by the image's real size, which may be cut, so that a sample keeps its scale. Samples
  // become ems, and ems become the object's units.
  for (Vec3& corner : quad.positions)
    corner = Vec3((Vec2(low) + Vec2(corner) * Vec2(image.size)) * em / Font::kSamplesPerEm, 0);
}

}  // namespace tresses
