#pragma once

#include <vector>

#include "hair/painting/vertex_grid.hpp"
#include "hair/strands/strands_config.hpp"
#include "platform/render/mesh_renderer.hpp"

namespace tresses {

/// A working copy of one mesh that is being painted.
class VertexPaintColorizebleObjects {
 public:
  /// The vertices count in the space of `objectTransform`.
  VertexPaintColorizebleObjects(size_t vertexCount, SceneObject& objectTransform);

  /// In the world, where they were when they were set.
  const std::vector<Vec3>& Verteices() const { return _verticesWorld; }
  /// Over those, laid when they are set: in the frame that paints, it would allocate.
  const VertexGrid& Grid() const { return _grid; }
  void SetVerteices(const std::vector<Vec3>& vertices);
  std::vector<Vec3>& VerticesLocal() { return _verticesLocal; }
  /// Linear, as a mesh holds them.
  std::vector<Vec4>& Colors() { return _colors; }
  std::vector<uint32_t>& Triangles() { return _triangles; }

 private:
  Ref<SceneObject> _objectTransform;
  std::vector<Vec3> _vertices, _verticesLocal, _verticesWorld;
  std::vector<Vec4> _colors;
  std::vector<uint32_t> _triangles;
  VertexGrid _grid;
};

/// A box that paints what lies in it. It begins at a K-tip's origin and runs along its forward axis.
struct VertexPeintingObjectPainter {
  Ref<SceneObject> ktipTransform;
  Color colorChannel;
};

/// Carries the colours of K-tips over into a hairstyle: into its vertices, or lock by lock as materials.
class VertexPeinting final : public Component {
 public:
  int bluringIterations = 10;
  /// Their meshes must lie in this object's space.
  std::vector<Ref<MeshRenderer>> meshFilters;
  /// What unpainted vertices hold.
  Color materialColor = kBlack;
  Color paintedColor = kWhite;  ///< not read
  /// Half the width, half the height and the whole depth of a box.
  Vec3 boundsSize{0.005f, 0.1f, 1};
  /// Where two overlap, the later wins.
  std::vector<VertexPeintingObjectPainter> ktip;
  std::vector<Asset<StrandConfig>> oneToOneColorConfigs;
  /// In the order in which their K-tips are attached.
  std::vector<Ref<Renderer>> oneToOneRends;
  bool CheckCollisions = false;  ///< not read
  /// One for each of `meshFilters`.
  std::vector<VertexPaintColorizebleObjects> objectPaintingData;
  std::vector<Asset<Material>> mat;
  std::vector<float> CutoffPoint;  ///< not read

  /// Unpaints the meshes and notes where they are. They must stay there until they are painted.
  void Initialize();
  void AddColliders(SceneObject& ktipTransform, Color color) { ktip.push_back({ktipTransform, color}); }
  /// Does nothing unless a box stands at that transform.
  void RemoveColliders(const SceneObject& ktipTransform);
  /// Paints with every box, then blurs.
  void PaintVertexPerCollider();
  bool IsWithinBounds(Vec3 point, const SceneObject& collider) const;
  void BlurrOutline();

  void AddOneToOneColorConfigs(std::vector<Asset<StrandConfig>> colors);
  /// Renderers beyond the colours take the last. Without colours nothing changes.
  void PaintOneToOne();

  /// Writes the boxes' colours into `mat`, as bands.
  void SendInfoToShader();
  /// For authoring: gathers the meshes and materials below.
  void Reset();

  REFLECT(VertexPeinting, bluringIterations, meshFilters, materialColor, paintedColor, boundsSize,
          oneToOneColorConfigs, oneToOneRends, CheckCollisions, mat, CutoffPoint, Initialize,
          PaintVertexPerCollider, BlurrOutline, PaintOneToOne, SendInfoToShader, Reset)

 private:
  void HandColorsToMeshes();
};

}  // namespace tresses
