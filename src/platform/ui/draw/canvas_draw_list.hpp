#pragma once

#include <vector>

#include <glm/gtc/type_precision.hpp>

#include "platform/ui/draw/atlas.hpp"

namespace tresses {

/// A corner of a triangle. It carries its own mask and kind of texture, so that neither ends a batch.
struct CanvasVertex {
  Vec2 position;  ///< pixels
  Vec2 uv;
  Vec4 clip;  ///< the mask's centre and half size, in pixels
  float clipRadius;
  /// For a glyph, coverage = distance sample * x + y. For a picture x is 0, and y is 1 if its alpha is
  /// straight.
  Vec2 reading;
  glm::u8vec4 color;  ///< sRGB, multiplied by alpha
};

/// All that the canvases show, as triangles from back to front. It keeps its memory from frame to frame.
struct CanvasDrawList {
  /// What one draw call takes.
  struct Batch {
    const Texture* texture;  ///< null for the atlas; it lasts until the next step of the engine
    int firstVertex, vertexCount;
  };

  Atlas atlas;
  std::vector<CanvasVertex> vertices;
  std::vector<Batch> batches;

  /// Replaces the triangles with those of the canvases as they are now.
  void Collect();
};

}  // namespace tresses
