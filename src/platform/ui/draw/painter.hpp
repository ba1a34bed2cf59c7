#pragma once

#include <span>

#include "platform/ui/draw/canvas_draw_list.hpp"
#include "platform/ui/element.hpp"

namespace tresses {

/// Adds one object's rectangles to a draw list. Rectangles and points are in that object's space.
class Painter {
 public:
  /// A picture as the list has it.
  struct Source {
    const Texture* texture;  ///< null for the atlas
    Box place;
  };

  Painter(CanvasDrawList& list, const Look& look, const Mat4& toScreen)
      : _list(list), _look(look), _toScreen(toScreen) {}

  /// No picture gives plain white.
  Source SourceOf(const Asset<Texture>& picture);

  /// `part` is in fractions of the picture.
  void DrawPicture(const Box& box, const Source& source, const Box& part, Color color);
  /// The `share` of a whole picture that a clock's hand has swept from the top.
  void DrawSector(const Box& box, const Source& source, float share, Color color);
  /// `size` is the em, and `thickening` is in ems on each side.
  void DrawGlyph(int glyph, Vec2 pen, float size, float thickening, Color color);

 private:
  /// `corners` are fractions of `box` and of `uv`, three for each triangle.
  void AddTriangles(std::span<const Vec2> corners, const Box& box, const Texture* texture, const Box& uv,
                    Color color, Vec2 reading);

  CanvasDrawList& _list;
  const Look& _look;
  Mat4 _toScreen;
};

}  // namespace tresses
