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
  /// A cell that the texture holds and that goes elsewhere in it, at every level; sizes and corners are those
  /// of the largest level.
  struct Move {
    glm::ivec2 from, to, size;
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
  /// The same, but a picture placed again before `EndRepack` takes its pixels from its old cell rather than
  /// from its file, so that a full atlas reads no file.
  void Repack();
  void EndRepack() { _kept.clear(); }

  /// Whoever draws first reads the cells of all moves, then writes them and the patches, in order, and
  /// removes both.
  std::vector<Move>& Moves() { return _moves; }
  std::vector<Patch>& Patches() { return _patches; }

 private:
  /// A row of cells.
  struct Shelf {
    int y, height, used;
  };

  /// Where a picture's cell is, and the patches or the move that still have to put it there.
  struct Cell {
    glm::ivec2 corner, size;
    size_t firstPatch, move;  ///< valid while they are there and name this corner
  };
  /// The pixels of a cell that a repack let go of: all its levels, or else its place in the texture.
  struct Kept {
    glm::ivec2 from;
    std::vector<Image> levels;
  };

  std::optional<glm::ivec2> Allocate(glm::ivec2 size, int ceiling);
  /// A cell for `size` pixels with `gutter` around them, or none, and then the atlas has overflowed.
  std::optional<glm::ivec2> Reserve(glm::ivec2 size, int gutter, int ceiling);
  /// `image` has straight alpha. `gutter` pixels around it repeat its edges.
  std::optional<Box> Add(const Image& image, int gutter, int ceiling);
  std::optional<Box> PlacePicture(const Asset<Texture>& picture);
  Kept KeepCell(const Cell& cell);

  std::vector<Shelf> _shelves;
  NameMap<std::optional<Box>> _pictures;
  NameMap<Cell> _cells;  ///< of the pictures placed since the last clear
  NameMap<Kept> _kept;
  std::map<int, std::optional<Box>> _glyphs;
  Box _white;
  std::vector<Patch> _patches;
  std::vector<Move> _moves;
  bool _overflowed = false;
};

}  // namespace tresses
