#pragma once

#include "hair/bezier/grid_based_mesh_creator.hpp"
#include "platform/editing/editable.hpp"

namespace tresses {

/// For designing a cross-section: the objects below it are the points of a ring round its forward axis.
class ShapeCreator final : public Component, public IEditable {
 public:
  /// Half the length of the shape, in metres.
  float _radius = 1;
  int _vertexAmount = 8;
  /// Rings along the shape, the two that close its ends included.
  int _edgeloopAmount = 16;
  /// Scales the ring, from the near end (0) to the far one (1).
  Curve thicknessOffset;
  float _shapeDegrees = 180;
  /// The closed ring in the world, as of the last edit.
  std::vector<Vec3> _vertices;
  Optional<Ref<SceneObject>> _vertController;

  /// The ring as it stands now, swept forward over the edge loops and scaled by the curve. It is always the
  /// same mesh, in this object's space.
  const Asset<Mesh>& UpdateShape();
  void SaveShape() {}
  void CreateCircle() {}
  /// Destroys `object` in the next frame.
  Routine Destroy(Ref<SceneObject> object);

  /// The next frame reads the ring.
  void OnEdited() override { validated = true; }
  bool RunsWhileEditing() const override { return true; }
  /// The ring.
  void OnDraw() const override;
  void Check(const Checker& check) const override;

  REFLECT(ShapeCreator, _radius, _vertexAmount, _edgeloopAmount, thicknessOffset, _shapeDegrees, _vertices,
          _vertController, SaveShape, CreateCircle)

 private:
  void OnCreated() override;
  void OnFrame() override;
  void GatherBelow(const SceneObject& object);

  std::optional<GridBasedMeshCreator> _meshCreator;
  std::vector<Ref<SceneObject>> _vert;  ///< ends with the first again
  std::vector<Vec3> _section;
  std::vector<PathPoint> _spine;
  bool validated = false;
};

/// Shows a creator's shape through the mesh renderer beside it.
class CreatorMeshDisplay final : public Component, public IEditable {
 public:
  Ref<ShapeCreator> creator;

  bool RunsWhileEditing() const override { return true; }

  REFLECT(CreatorMeshDisplay, creator)

 private:
  void OnFrame() override { Owner().Require<MeshRenderer>().mesh = creator->UpdateShape(); }
};

}  // namespace tresses
