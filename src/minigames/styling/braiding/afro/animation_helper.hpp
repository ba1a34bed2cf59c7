#pragma once

#include <vector>

#include "platform/render/mesh_renderer.hpp"

namespace tresses {

/// Gives a shader the way that each card of an afro runs, in the mesh's `uv7`.
class Afro_AnimationHelper final : public Component {
 public:
  Ref<MeshRenderer> filter;
  /// One for each vertex.
  std::vector<Vec3> dirctionUV;

  /// For authoring: takes each direction from an edge that runs the length of the picture.
  void Reset();

  REFLECT(Afro_AnimationHelper, filter, dirctionUV, Reset)

 private:
  void OnFirstFrame() override;
};

}  // namespace tresses
