#pragma once

#include "platform/render/gl/gl_painter.hpp"
#include "platform/ui/draw/canvas_draw_list.hpp"

namespace tresses {

/// Draws the canvases over what the bound framebuffer holds, which has the screen's size.
class GlCanvasPass {
 public:
  GlCanvasPass();

  void Draw(GlPainter& painter);
  /// What its atlas holds on the GPU.
  size_t Bytes() const;

 private:
  void RefreshAtlas();
  /// The cells that the atlas moves, as patches at their new places.
  std::vector<Atlas::Patch> ReadMovedCells();
  void BindTexture(const CanvasDrawList::Batch& batch, GlPainter& painter);

  CanvasDrawList _list;
  GlView _view;
  Asset<Material> _material;  ///< loaded on first use, like the atlas's memory
  GlVertexArray _vertexArray;
  GlBuffer _vertices;
  GlTextureName _atlas;
  GlFramebuffer _reader;  ///< reads the atlas's cells that move
  bool _hasAtlas = false;
  GlSampler _samplers[2];  ///< by whether there are mipmaps
};

}  // namespace tresses
