/*
 * Sweeps a ring of objects into a mesh and scales it along its length. OnCreated collects the
 * ring's objects, while UpdateShape reads their current positions at each call, so moving them
 * changes the shape. An edit only sets a flag, on which the next OnFrame refreshes the ring's
 * world positions.
 */
#include "hair/shapes/shape_creator.hpp"

#include <utility>

namespace tresses {
namespace {

constexpr int kCaps = 2;
const Curve kUnscaled({{0, 1, 0, 0}});

}  // namespace

REGISTER_TYPE(ShapeCreator);
REGISTER_TYPE(CreatorMeshDisplay);

const Asset<Mesh>& ShapeCreator::UpdateShape() {
  if (!_meshCreator) _meshCreator.emplace(_edgeloopAmount, Owner());
  _section.clear();
  // The grid takes a section's points away from the spine.
  for (const Ref<SceneObject>& point : _vert) {
    if (point) _section.push_back(-Owner().InverseTransformPoint(point->Position()));
  }
  // The closing rings are not spine points, so 16 edge loops leave 14. The floor of 0 keeps a
  // smaller count from becoming a huge size.
  _spine.resize(std::max(_edgeloopAmount - kCaps, 0));
  for (size_t i = 0; i < _spine.size(); ++i)
    _spine[i] = {Owner().TransformPoint(kForward * (2 * _radius * ShareAlong(i, _spine.size()))),
                 Owner().Rotation()};
  _meshCreator->GenerateMeshOnCurve(_spine, _section, kUnscaled, kUnscaled, 0);

  // Vertices lie ring by ring: with 9 points in the section, vertex 20 is in ring 2. An empty
  // section skips the loop, and so the division by zero.
  for (size_t vertex = 0; vertex < _section.size() * (_spine.size() + kCaps); ++vertex) {
    const size_t ring = vertex / _section.size();
    const float scale = thicknessOffset.Evaluate(ShareAlong(ring, _edgeloopAmount + 1));
    _meshCreator->SetVertexPos(vertex, _meshCreator->GetVertexPos(vertex) * Vec3(scale, scale, 1));
  }
  return _meshCreator->GetMesh();
}

Routine ShapeCreator::Destroy(Ref<SceneObject> object) {
  co_await NextFrame{};
  // The reference is tested after the wait, as the object may have gone in the meantime.
  if (object) tresses::Destroy(*object);
}

void ShapeCreator::OnDraw() const {
  for (size_t i = 1; i < _vert.size(); ++i) {
    if (_vert[i - 1] && _vert[i])
      DebugDraw::Line(_vert[i - 1]->Position(), _vert[i]->Position(), DebugDraw::kBlue);
  }
}

void ShapeCreator::Check(const Checker& check) const {
  check.That(_edgeloopAmount >= kCaps + 2, "_edgeloopAmount", "must be at least 4");
}

void ShapeCreator::OnCreated() {
  GatherBelow(Owner());
  if (!_vert.empty()) _vert.push_back(_vert.front());
}

void ShapeCreator::OnFrame() {
  if (!std::exchange(validated, false)) return;
  _vertices.clear();
  for (const Ref<SceneObject>& point : _vert) {
    if (point) _vertices.push_back(point->Position());
  }
}

// Each child comes before its own children, and this order becomes the order of the ring.
void ShapeCreator::GatherBelow(const SceneObject& object) {
  for (const auto& child : object.Children()) {
    _vert.emplace_back(*child);
    GatherBelow(*child);
  }
}

}  // namespace tresses
