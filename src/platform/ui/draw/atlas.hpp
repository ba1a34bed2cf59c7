#pragma once

#include <map>
#include <optional>
#include <vector>

#include "platform/render/texture.hpp"
#include "platform/ui/box.hpp"

namespace tresses {

/// Packs the pictures and glyphs that the interface shows into one texture as they first appear, so that one
/// draw call can take them all. It keeps only their places; the pixels go out as patches, with their colours
/// multiplied by alpha. Places are texture coordinates.
class Atlas {
 public:
  static constexpr int kSide = 2048;
  static constexpr int kLevels = 4;

  /// Pixels for one level of the texture.
  struct Patch {
    int level;
    glm::ivec2 corner;
    Image image;
  };

  Atlas() { Clear(); }

  /// None for a texture that is drawn from itself: one that is large, may change, or found no room.
  std::optional<Box> PlaceOf(const Asset<Texture>& picture);
  /// None for a blank, or when there is no room.
  std::optional<Box> PlaceOfGlyph(int glyph);
  /// A place that is white all over.
  Box White() const { return _white; }

  /// Whether something found no room since the last call. Once it has been turned away it is not tried again.
  bool TakeOverflow() { return std::exchange(_overflowed, false); }
  /// Forgets all places, to make room for what is needed now.
  void Clear();

  /// Whoever draws copies these into the texture, in order, and removes them.
  std::vector<Patch>& Patches() { return _patches; }

 private:
  /// A row of cells.
  struct Shelf {
    int y, height, used;
  };

  std::optional<glm::ivec2> Allocate(glm::ivec2 size, int ceiling);
  /// `image` has straight alpha. `gutter` pixels around it repeat its edges.
  std::optional<Box> Add(const Image& image, int gutter, int ceiling);

  std::vector<Shelf> _shelves;
  NameMap<std::optional<Box>> _pictures;
  std::map<int, std::optional<Box>> _glyphs;
  Box _white;
  std::vector<Patch> _patches;
  bool _overflowed = false;
};

}  // namespace tresses
