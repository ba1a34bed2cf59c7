#pragma once

#include <cstddef>

namespace tresses {

/// What one frame cost, all cameras and passes together.
struct RenderStats {
  size_t drawCalls = 0;
  size_t triangles = 0;
  size_t meshesHeld = 0, texturesHeld = 0;  ///< copies on the GPU
  size_t scenePixels = 0;                   ///< drawn by the camera with the largest target
  /// What the GPU holds for textures, meshes and the targets drawn into, at the frame's end.
  size_t bytesHeld = 0;
};

}  // namespace tresses
