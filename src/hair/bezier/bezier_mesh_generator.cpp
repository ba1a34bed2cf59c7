/*
 * Builds a ribbon with two vertices for each drawn path point and lays its texture coordinates.
 * Build sizes the lists and writes triangles and channel 0, then leaves positions and tangents to
 * MoveVertices, which relies on those sizes. MoveVertices also empties the colour and painting
 * channels, so SetColorUv and SetPaintingUv have to come after it. The coordinate methods take
 * their rows from the vertex count, two to a row.
 */
#include "hair/bezier/bezier_mesh_generator.hpp"

#include "hair/bezier/angles.hpp"
#include "platform/core/random.hpp"

namespace tresses {

REGISTER_TYPE(BezierMeshGenerator);

void BezierMeshGenerator::UpdatePercentageDrawn(float percentage) {
  PrecentDrawn = percentage;
  ResetMesh();
}

void BezierMeshGenerator::CalculateUV() {
  MeshData& data = _mesh->Edit();
  const size_t rows = data.positions.size() / 2;
  data.uv0.clear();
  for (size_t row = 0; row < rows; ++row) {
    // Column 2 spans u from 0.4 to 0.6.
    for (const int column : {_uvAtlasPosition, _uvAtlasPosition + 1})
      data.uv0.emplace_back(static_cast<float>(column) * _uvSize, 1 - ShareAlong(row, rows), 0);
  }
}

void BezierMeshGenerator::SetUVAtlasPosition(int position) {
  _uvAtlasPosition = position;
  CalculateUV();
}

void BezierMeshGenerator::SetColorUv(Vec4 uvRange) {
  const SceneObject* head = Owner().Parent();
  if (!head) Fail("{} has no parent to wrap its colours round", Owner().Path());
  const Vec3 front = uvRange.x < 0 ? -head->Forward() : head->Forward();
  MeshData& data = _mesh->Edit();
  const size_t rows = data.positions.size() / 2;
  data.uv1.clear();
  for (size_t row = 0; row < rows; ++row) {
    // Positions are in the strand's space, but the angles are measured in the world. Edges at 9
    // and -9 degrees become 0.025 and -0.025, which keeps a ribbon across the front narrow.
    const Vec2 degrees = EdgeAnglesRound(*head, front, Owner().TransformPoint(data.positions[2 * row]),
                                         Owner().TransformPoint(data.positions[2 * row + 1]));
    const float v = Remap(ShareAlong(row, rows), 0, 1, uvRange.z, uvRange.w);
    data.uv1.emplace_back(degrees.x / 360, v);
    data.uv1.emplace_back(degrees.y / 360, v);
  }
}

void BezierMeshGenerator::SetPaintingUv(Vec4 uvRange) {
  MeshData& data = _mesh->Edit();
  const size_t rows = data.positions.size() / 2;
  data.uv2.clear();
  for (size_t row = 0; row < rows; ++row) {
    for (const float u : {uvRange.x, uvRange.y}) data.uv2.emplace_back(u, ShareAlong(row, rows));
  }
}

float BezierMeshGenerator::Remap(float value, float fromMin, float fromMax, float toMin, float toMax) {
  // 0.5 taken from 0..1 to 0.25..0.75 gives 0.5. An empty source range divides by zero, and the
  // result is then 0, not `toMin`.
  const float result = (value - fromMin) / (fromMax - fromMin) * (toMax - toMin) + toMin;
  return std::isfinite(result) ? result : 0;
}

void BezierMeshGenerator::OnEnabled() {
  // Picked before the mesh is built, since the build lays channel 0 from it.
  _uvAtlasPosition = Random::Range(0, kAtlasColumns);
  ResetMesh();
}

void BezierMeshGenerator::Build() {
  const auto count = static_cast<uint32_t>(2 * DrawnPoints().size());
  MeshData& data = _mesh->Edit();
  data.Clear();
  data.positions.resize(count);
  data.tangents.resize(count);
  // Adding to j, not subtracting from the unsigned count, avoids wrapping round when nothing is
  // drawn. Two points make one quad of 6 indices, which the resize below pads with zeros to 12.
  for (uint32_t j = 0; j + 2 < count; j += 2)
    data.indices.insert(data.indices.end(), {j, j + 1, j + 3, j, j + 3, j + 2});
  data.indices.resize(size_t{3} *
                      count);  // ends in two empty triangles, so that even a single point has some
  // This needs only the number of positions, so it can run before they are filled in.
  CalculateUV();
  MoveVertices();
}

void BezierMeshGenerator::MoveVertices() {
  const std::span<const PathPoint> points = DrawnPoints();
  const LocalSpace local(Owner());
  MeshData& data = _mesh->Edit();
  for (size_t k = 0; k < points.size(); ++k) {
    // Measured against the whole path, not the drawn part, so a point keeps its width while the
    // ribbon grows.
    const float t = ShareAlong(k, ReturnPathPoints().size());
    const float halfWidth = BlendProfiles(widthOverLength, animateWidth, animateThickness, t) * width / 2;
    const Vec3 center = local.Position(points[k].pos);
    const glm::mat3 axes = glm::mat3_cast(local.Rotation(points[k].rot));
    data.positions[2 * k] = center + axes[0] * halfWidth;
    data.positions[2 * k + 1] = center - axes[0] * halfWidth;
    data.tangents[2 * k] = Vec4(axes[2], halfWidth);
    data.tangents[2 * k + 1] = Vec4(axes[2], -halfWidth);
  }
  data.colors.clear();
  data.uv1.clear();
  data.uv2.clear();
  data.RecalculateNormals();
  UpdateCollider();
}

void BezierMeshGenerator::UpdateCollider() {
  if (!_meshCollider) return;
  // Three points or more hand the mesh to the collider, fewer than two switch it off, and exactly
  // two change nothing.
  const size_t count = _mesh->Data().positions.size();
  if (count > 4) _meshCollider->mesh = _mesh;
  if (count < 4) _meshCollider->SetEnabled(false);
}

}  // namespace tresses
