/*
 * Finds the direction in which each hair card runs and hands it to the mesh per vertex. Reset does
 * the search and keeps the result in the component; OnFirstFrame only copies that list into the
 * mesh, so both must see the same number of vertices.
 */
#include "minigames/styling/braiding/afro/animation_helper.hpp"

namespace tresses {
namespace {

/// As a share of the picture's height.
constexpr float kLongEdge = 0.75f;

}  // namespace

REGISTER_TYPE(Afro_AnimationHelper);

void Afro_AnimationHelper::Reset() {
  filter = Owner().Require<MeshRenderer>();
  const MeshData& mesh = filter->mesh->Data();
  dirctionUV.assign(mesh.uv0.size(), kZero);
  if (mesh.uv0.empty()) return;
  for (size_t first = 0; first + 3 <= mesh.indices.size(); first += 3) {
    const uint32_t a = mesh.indices[first], b = mesh.indices[first + 1], c = mesh.indices[first + 2];
    for (const auto& [from, to] : {std::pair(a, b), std::pair(b, c), std::pair(a, c)}) {
      // An edge whose v goes from 0.1 to 0.9 spans 0.8 and counts; one from 0.1 to 0.5 does not.
      if (std::abs(mesh.uv0[from].y - mesh.uv0[to].y) <= kLongEdge) continue;
      dirctionUV[a] = dirctionUV[b] = dirctionUV[c] = mesh.positions[to] - mesh.positions[from];
    }
  }
}

void Afro_AnimationHelper::OnFirstFrame() {
  MeshData& mesh = filter->OwnMesh().Edit();
  if (!dirctionUV.empty() && dirctionUV.size() != mesh.positions.size())
    Fail("there are {} directions for {} vertices", dirctionUV.size(), mesh.positions.size());
  mesh.uv7 = dirctionUV;
}

}  // namespace tresses
