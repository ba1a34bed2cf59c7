/*
 * Paints K-tip colours into hair meshes on the CPU. `Initialize` copies each mesh into a record
 * that holds world positions, a grid over them and one linear colour per vertex. Painting
 * overwrites the colours of the vertices inside the boxes, blurs them along the triangles and
 * hands the result back to the meshes. It walks only those records, so without `Initialize` it
 * changes nothing. The one-to-one path is separate: it swaps materials on renderers and touches no
 * record.
 */
#include "hair/painting/vertex_painting.hpp"

#include "platform/render/color_space.hpp"

namespace tresses {
namespace {

const PropertyId kColors = "_Colors";
const PropertyId kColorsAmount = "_ColorsAmount";

/// A painter's box in the world, worked out once for the thousands of vertices that it is asked about.
class PaintBox {
 public:
  // The rotation's columns are unit axes, so the scale has to go into the size. A size of (0.005,
  // 0.1, 1) at world scale 2 becomes (0.01, 0.2, 2): 0.02 wide, 0.4 high and 2 deep.
  PaintBox(const Transform& transform, Vec3 size)
      : _origin(transform.Position()),
        _axes(glm::mat3_cast(transform.Rotation())),
        _size(size * transform.WorldScale()) {}

  // Projects the offset onto the box's axes. Width and height reach both ways from the origin,
  // depth only forwards, and points exactly on a face count as inside.
  bool Holds(Vec3 point) const {
    const Vec3 offset = point - _origin;
    if (std::abs(glm::dot(offset, _axes[1])) > _size.y) return false;
    const float depth = glm::dot(offset, _axes[2]);
    return std::abs(glm::dot(offset, _axes[0])) <= _size.x && depth >= 0 && depth <= _size.z;
  }

  /// Whether any point within `radius` of `centre` may lie in the box: true for all that do, and then some.
  bool MayReach(Vec3 centre, float radius) const {
    const Vec3 offset = centre - _origin;
    const Vec3 local(glm::dot(offset, _axes[0]), glm::dot(offset, _axes[1]), glm::dot(offset, _axes[2]));
    // Clamping the centre to the box gives the box's nearest point. With a depth of 1, a centre
    // 1.5 along the forward axis clamps to 1: the gap is 0.5, so a sphere of radius 0.4 is skipped
    // and one of 0.6 is kept.
    const Vec3 nearest = glm::clamp(local, Vec3(-_size.x, -_size.y, 0), Vec3(_size.x, _size.y, _size.z));
    const float reach = radius * 1.001f + 1e-5f;  // room for rounding
    return SqrLength(local - nearest) <= reach * reach;
  }

 private:
  Vec3 _origin;
  glm::mat3 _axes;
  Vec3 _size;
};

/// In place, so that a colour spreads further in one pass along the order of the triangles.
void AverageEachTriangle(std::span<const uint32_t> indices, std::span<Vec4> colors) {
  // Corners 1, 0, 0 all become 1/3. If the next triangle shares one of them and its others are 0,
  // it gets 1/9 within the same pass. Indices left over after the last full triple are ignored.
  for (size_t i = 0; i + 2 < indices.size(); i += 3) {
    Vec4 &a = colors[indices[i]], &b = colors[indices[i + 1]], &c = colors[indices[i + 2]];
    // Thirds of thirds would end as denormal numbers, which are many times slower to work with.
    constexpr float kFlush = 1e-20f;
    // Beside 1e-20 a value such as 1e-30 is lost to rounding, so the subtraction leaves 0, while
    // 0.5 comes through unchanged. The order matters: float maths that may be regrouped would
    // cancel the pair and flush nothing.
    const Vec4 average = (a + b + c) * (1.0f / 3) + kFlush - kFlush;
    a = b = c = average;
  }
}

}  // namespace

REGISTER_TYPE(VertexPeinting);

VertexPaintColorizebleObjects::VertexPaintColorizebleObjects(size_t vertexCount, SceneObject& objectTransform)
    : _objectTransform(objectTransform),
      _vertices(vertexCount),
      _verticesLocal(vertexCount),
      _verticesWorld(vertexCount),
      _colors(vertexCount),
      _triangles(vertexCount) {}

void VertexPaintColorizebleObjects::SetVerteices(const std::vector<Vec3>& vertices) {
  _vertices = vertices;
  _verticesWorld.resize(vertices.size());
  const Mat4 toWorld = _objectTransform->LocalToWorld();
  for (size_t i = 0; i < vertices.size(); ++i) _verticesWorld[i] = TransformPoint(toWorld, vertices[i]);
  // Has to follow the loop: the grid sorts the world positions, and the indices that it later
  // yields point into that same array.
  _grid.Build(_verticesWorld);
}

void VertexPeinting::Initialize() {
  // Starting from empty records means that a second call discards earlier paint and takes the
  // positions afresh.
  objectPaintingData.clear();
  for (const Ref<MeshRenderer>& filter : meshFilters) {
    const MeshData& mesh = filter->OwnMesh().Data();
    VertexPaintColorizebleObjects& record = objectPaintingData.emplace_back(mesh.positions.size(), Owner());
    record.SetVerteices(mesh.positions);
    record.Triangles() = mesh.indices;
    record.Colors().assign(mesh.positions.size(), ToLinear(materialColor));
  }
  HandColorsToMeshes();
}

// Removes the first match only, so a transform that was added twice keeps its other box.
void VertexPeinting::RemoveColliders(const SceneObject& ktipTransform) {
  const auto found = std::find_if(ktip.begin(), ktip.end(), [&](const VertexPeintingObjectPainter& painter) {
    return painter.ktipTransform.Get() == &ktipTransform;
  });
  if (found != ktip.end()) ktip.erase(found);
}

void VertexPeinting::PaintVertexPerCollider() {
  Log::Info("Painted vertex");
  // A box reaches few cubes of a grid, and only their vertices need asking: this frame also blurs.
  for (const VertexPeintingObjectPainter& painter : ktip) {
    const PaintBox box(*painter.ktipTransform, boundsSize);
    const Vec4 color = ToLinear(painter.colorChannel);
    for (VertexPaintColorizebleObjects& record : objectPaintingData) {
      const std::span<const Vec3> vertices = record.Verteices();
      record.Grid().ForEachNear([&](Vec3 centre, float radius) { return box.MayReach(centre, radius); },
                                [&](uint32_t i) {
                                  // The grid offers whole cubes, so each vertex still needs the
                                  // exact test. Paint replaces the old colour outright; soft edges
                                  // come from the blur alone.
                                  if (box.Holds(vertices[i])) record.Colors()[i] = color;
                                });
    }
  }
  BlurrOutline();
}

bool VertexPeinting::IsWithinBounds(Vec3 point, const SceneObject& collider) const {
  return PaintBox(collider, boundsSize).Holds(point);
}

// Works on the colours that the last blur left, so each further call softens more. With zero
// passes the colours stay as they are but still reach the meshes.
void VertexPeinting::BlurrOutline() {
  for (VertexPaintColorizebleObjects& record : objectPaintingData) {
    for (int pass = 0; pass < bluringIterations; ++pass)
      AverageEachTriangle(record.Triangles(), record.Colors());
  }
  HandColorsToMeshes();
}

void VertexPeinting::HandColorsToMeshes() {
  for (size_t i = 0; i < objectPaintingData.size(); ++i) {
    // Records and filters are paired by index. `meshFilters` must therefore keep its order after
    // `Initialize`, and `at` throws if it has become shorter than the records.
    meshFilters.at(i)->OwnMesh().Edit().colors = objectPaintingData[i].Colors();
  }
}

void VertexPeinting::AddOneToOneColorConfigs(std::vector<Asset<StrandConfig>> colors) {
  oneToOneColorConfigs = std::move(colors);
}

void VertexPeinting::PaintOneToOne() {
  // Also keeps `size() - 1` below from wrapping around on an empty list. With two colours and four
  // renderers the indices run 0, 1, 1, 1.
  if (oneToOneColorConfigs.empty()) return;
  for (size_t i = 0; i < oneToOneRends.size(); ++i) {
    oneToOneRends[i]->SetSharedMaterial(
        oneToOneColorConfigs[std::min(i, oneToOneColorConfigs.size() - 1)]->material);
    oneToOneRends[i]->OwnMaterial();
  }
}

void VertexPeinting::SendInfoToShader() {
  std::vector<Color> colors;
  // The array follows the order of `ktip`, and the amount tells how many entries count: with no
  // boxes it is 0.
  for (const VertexPeintingObjectPainter& painter : ktip) colors.push_back(painter.colorChannel);
  for (const Asset<Material>& material : mat) {
    material->SetColorArray(kColors, colors);
    material->SetFloat(kColorsAmount, static_cast<float>(colors.size()));
  }
}

void VertexPeinting::Reset() {
  meshFilters = Owner().GetAllInChildren<MeshRenderer>();
  // Takes the first mesh's materials only, so `SendInfoToShader` does not reach materials that
  // just the other meshes use.
  mat = meshFilters.empty() ? std::vector<Asset<Material>>() : meshFilters.front()->materials;
}

}  // namespace tresses
