#include "platform/ui/draw/atlas.hpp"

#include "platform/ui/text/font.hpp"

namespace tresses {
namespace {

/// Cells start and end on whole pixels of the smallest level, so that no level mixes two of them.
constexpr int kGrid = 1 << (Atlas::kLevels - 1);
/// Filtering reaches this far beyond a picture or a glyph, and must not find its neighbour there.
constexpr int kGutter = kGrid / 2;
constexpr int kLargestPicture = 600 * 600;  // pixels
/// A picture can be drawn from its own texture, but a glyph cannot, so pictures leave them some room.
constexpr int kPictureCeiling = Atlas::kSide - 192;

Image MakeCell(const Image& image, glm::ivec2 size, int gutter) {
  Image cell(size);
  for (int y = 0; y < size.y; ++y) {
    const uint8_t* row = image.Row(std::clamp(y - gutter, 0, image.size.y - 1));
    uint8_t* out = cell.Row(y);
    for (int x = 0; x < size.x; ++x) {
      const uint8_t* pixel = row + ptrdiff_t{4} * std::clamp(x - gutter, 0, image.size.x - 1);
      for (int channel = 0; channel < 3; ++channel) *out++ = (pixel[channel] * pixel[3] + 127) / 255;
      *out++ = pixel[3];
    }
  }
  return cell;
}

Image Halve(const Image& image) {
  Image half(image.size / 2);
  for (int y = 0; y < half.size.y; ++y) {
    const uint8_t *lower = image.Row(2 * y), *upper = image.Row(2 * y + 1);
    uint8_t* out = half.Row(y);
    for (int i = 0; i < half.size.x * 4; ++i) {
      const int left = i + (i & ~3), right = left + 4;
      out[i] = (lower[left] + lower[right] + upper[left] + upper[right] + 2) / 4;
    }
  }
  return half;
}

glm::ivec2 CellSize(glm::ivec2 size, int gutter) { return (size + 2 * gutter + kGrid - 1) / kGrid * kGrid; }

Box BoxOf(glm::ivec2 corner, glm::ivec2 size, int gutter) {
  return Box{Vec2(corner + gutter) / float{Atlas::kSide}, Vec2(corner + gutter + size) / float{Atlas::kSide}};
}

Image WhiteImage(glm::ivec2 size) {
  Image image(size);
  std::fill(image.bytes.begin(), image.bytes.end(), 255);
  return image;
}

}  // namespace

void Atlas::Clear() {
  _shelves.clear();
  _pictures.clear();
  _cells.clear();
  _kept.clear();
  _glyphs.clear();
  _patches.clear();
  _moves.clear();
  const Vec2 middle = Add(WhiteImage({kGrid, kGrid}), 0, kSide)->Center();
  _white = {middle, middle};
}

void Atlas::Repack() {
  NameMap<Kept> kept;
  for (const auto& [path, cell] : _cells) kept.emplace(path, KeepCell(cell));
  Clear();
  _kept = std::move(kept);
}

Atlas::Kept Atlas::KeepCell(const Cell& cell) {
  if (cell.firstPatch < _patches.size() && _patches[cell.firstPatch].corner == cell.corner &&
      _patches[cell.firstPatch].level == 0) {
    Kept kept{cell.corner, {}};
    for (int level = 0; level < kLevels; ++level)
      kept.levels.push_back(std::move(_patches[cell.firstPatch + level].image));
    return kept;
  }
  const bool moving = cell.move < _moves.size() && _moves[cell.move].to == cell.corner;
  return {moving ? _moves[cell.move].from : cell.corner, {}};
}

std::optional<Box> Atlas::PlaceOf(const Asset<Texture>& picture) {
  if (picture.Path().empty()) return {};
  if (const auto known = _pictures.find(picture.Path()); known != _pictures.end()) return known->second;
  const std::optional<Box> place = PlacePicture(picture);
  _pictures.emplace(picture.Path(), place);
  return place;
}

std::optional<Box> Atlas::PlacePicture(const Asset<Texture>& picture) {
  const size_t firstPatch = _patches.size(), move = _moves.size();
  // Its measures first: a picture that is drawn from itself need not read its file again.
  const glm::ivec2 size = picture->Size();
  std::optional<glm::ivec2> corner;
  if (const auto kept = _kept.find(picture.Path()); kept != _kept.end()) {
    corner = Reserve(size, kGutter, kPictureCeiling);
    if (corner && kept->second.levels.empty())
      _moves.push_back({kept->second.from, *corner, CellSize(size, kGutter)});
    for (int level = 0; corner && level < static_cast<int>(kept->second.levels.size()); ++level)
      _patches.push_back({level, *corner >> level, std::move(kept->second.levels[level])});
    _kept.erase(kept);
  } else {
    if (picture->Format() != EPixelFormat::Rgba8 || size.x * size.y > kLargestPicture) return {};
    // A file's pixels are read only once they have a place: a picture turned away again reads nothing.
    if (!picture->IsFromFile() && picture->Pixels().bytes.empty()) return {};
    corner = Reserve(size, kGutter, kPictureCeiling);
    if (!corner) return {};
    const Image& image = picture->Pixels();
    _patches.push_back({0, *corner, MakeCell(image, CellSize(size, kGutter), kGutter)});
    for (int level = 1; level < kLevels; ++level)
      _patches.push_back({level, *corner >> level, Halve(_patches.back().image)});
    // The patches hold the pixels now; a repack takes them from the texture, not from the file.
    picture->PutAwayPixels();
  }
  if (!corner) return {};
  _cells.emplace(picture.Path(), Cell{*corner, CellSize(size, kGutter), firstPatch, move});
  return BoxOf(*corner, size, kGutter);
}

std::optional<Box> Atlas::PlaceOfGlyph(int glyph) {
  const auto [entry, isNew] = _glyphs.try_emplace(glyph);
  if (!isNew) return entry->second;

  const GlyphField& field = Font::Get().FieldOf(glyph);
  if (field.values.empty()) return {};
  Image image = WhiteImage(field.size);
  for (size_t i = 0; i < field.values.size(); ++i) image.bytes[4 * i + 3] = field.values[i];
  return entry->second = Add(image, kGutter, kSide);
}

std::optional<glm::ivec2> Atlas::Reserve(glm::ivec2 size, int gutter, int ceiling) {
  const std::optional<glm::ivec2> corner = Allocate(CellSize(size, gutter), ceiling);
  _overflowed |= !corner;
  return corner;
}

std::optional<Box> Atlas::Add(const Image& image, int gutter, int ceiling) {
  const std::optional<glm::ivec2> corner = Reserve(image.size, gutter, ceiling);
  if (!corner) return {};
  _patches.push_back({0, *corner, MakeCell(image, CellSize(image.size, gutter), gutter)});
  for (int level = 1; level < kLevels; ++level)
    _patches.push_back({level, *corner >> level, Halve(_patches.back().image)});
  return BoxOf(*corner, image.size, gutter);
}

/// Takes the lowest shelf that the cell fits, but opens a new one rather than waste much of its height.
std::optional<glm::ivec2> Atlas::Allocate(glm::ivec2 size, int ceiling) {
  Shelf* best = nullptr;
  for (Shelf& shelf : _shelves) {
    const bool fits = shelf.height >= size.y && shelf.used + size.x <= kSide && shelf.y + size.y <= ceiling;
    if (fits && (!best || shelf.height < best->height)) best = &shelf;
  }
  const int top = _shelves.empty() ? 0 : _shelves.back().y + _shelves.back().height;
  const bool canOpen = top + size.y <= ceiling && size.x <= kSide;
  if (canOpen && (!best || best->height > size.y * 3 / 2))
    best = &_shelves.emplace_back(Shelf{top, size.y, 0});
  if (!best) return {};
  return glm::ivec2(std::exchange(best->used, best->used + size.x), best->y);
}

}  // namespace tresses
