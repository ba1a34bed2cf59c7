/*
 * Fades one part of an afro, first under the brush and then over a set time. OnFrame chooses the
 * phase: Paint works while there is a live brush, and once AutoComplete has set `_autoFill` later
 * frames run only StepFinalFade. Both change the working colours held by PaintingInfo and then
 * copy them to the mesh, so a change made to the mesh alone would be overwritten.
 */
#include "minigames/styling/braiding/afro/paintable.hpp"

#include <algorithm>

namespace tresses {
namespace {

constexpr Vec4 kUnpainted{0, 0, 1, 1};
constexpr float kFadedAlpha = 0.01f;
/// An alpha that only ever shrinks would end among the denormal numbers, which are slow.
constexpr float kLeastAlpha = 1e-6f;

}  // namespace

REGISTER_TYPE(Afro_PaintableObject);
REGISTER_TYPE(HairBraidingAfro);

void Afro_PaintableObject::OnFrame() {
  if (_autoFill) {
    // The step that passes the duration still runs, clamped to the end. With a duration of 0.5 and
    // frames of 0.2 the counter reaches 0.2, 0.4 and 0.6, then stops; a duration of 0 gives one
    // step.
    if (_autoCompleteCounter <= autoCompleteDuration) StepFinalFade();
  } else if (brush && brush->IsLive()) {
    if (FadedShare() > autoCompleteTreshold) AutoComplete();
    Paint();
  }
}

VertexPaintColorizebleObjects& Afro_PaintableObject::PaintingInfo() {
  if (_paintingInfo) return *_paintingInfo;
  MeshData& mesh = meshRenderer->OwnMesh().Edit();
  VertexPaintColorizebleObjects& info = _paintingInfo.emplace(mesh.positions.size(), Owner());
  info.SetVerteices(mesh.positions);
  info.VerticesLocal() = _scaledPos = mesh.positions;
  info.Triangles() = mesh.indices;
  for (Vec3& position : _scaledPos) position *= vertexOffset;
  // The lists filled here have one entry for each vertex, because Paint uses the same index for
  // all of them.
  mesh.colors.assign(mesh.positions.size(), kUnpainted);
  info.Colors() = mesh.colors;
  _colorsToAutoComplete.reserve(mesh.positions.size());
  return info;
}

float Afro_PaintableObject::FadedShare() {
  const std::vector<Vec4>& colors = PaintingInfo().Colors();
  const auto faded =
      std::count_if(colors.begin(), colors.end(), [](const Vec4& color) { return color.a <= kFadedAlpha; });
  // The floor of 1 avoids dividing by zero for an empty mesh, whose share is 0.
  return static_cast<float>(faded) / static_cast<float>(std::max<size_t>(colors.size(), 1));
}

void Afro_PaintableObject::Paint() {
  VertexPaintColorizebleObjects& info = PaintingInfo();
  std::vector<Vec3>& positions = info.VerticesLocal();
  std::vector<Vec4>& colors = info.Colors();
  const Vec3 center = brush->Owner().Position();
  // Squaring would turn a negative radius into a positive reach, so it counts as 0, which touches
  // nothing.
  const float reach = std::max(brush->radius, 0.0f);
  const float kept = 1 - Clamp01(disolveAmount), push = Clamp01(pushAmount);
  const auto isTouched = [&](uint32_t vertex) {
    return SqrLength(info.Verteices()[vertex] - center) < reach * reach;
  };

  const std::span<const uint32_t> indices = info.Triangles();
  for (size_t first = 0; first + 3 <= indices.size(); first += 3) {
    const auto corners = indices.subspan(first, 3);
    // One touched corner is enough: the other two change as well, even beyond the reach.
    if (std::none_of(corners.begin(), corners.end(), isTouched)) continue;
    for (const uint32_t vertex : corners) {
      float& alpha = colors[vertex].a;
      // With `disolveAmount` at 0.5, a vertex in two touched triangles goes from 1 to 0.5 to 0.25
      // in one frame.
      alpha = alpha > kLeastAlpha ? alpha * kept : 0;
      positions[vertex] += (_scaledPos[vertex] - positions[vertex]) * push;
    }
  }
  MeshData& mesh = meshRenderer->OwnMesh().Edit();
  mesh.positions = positions;
  mesh.colors = colors;
}

void Afro_PaintableObject::AutoComplete() {
  // Only the first call passes, so the list below is gathered once.
  if (std::exchange(_autoFill, true)) return;
  const std::vector<Vec4>& colors = PaintingInfo().Colors();
  for (size_t vertex = 0; vertex < colors.size(); ++vertex) {
    if (colors[vertex].a > 0) _colorsToAutoComplete.emplace_back(vertex, colors[vertex].a);
  }
  // OnFrame drives the fade, and the component may be disabled because no finger is down.
  SetEnabled(true);
}

void Afro_PaintableObject::StepFinalFade() {
  _autoCompleteCounter += Time::Delta();
  const float time = autoCompleteDuration > 0 ? Clamp01(_autoCompleteCounter / autoCompleteDuration) : 1;
  const float kept = 1 - Clamp01(autoCompleteCurve.Evaluate(time));
  std::vector<Vec4>& colors = PaintingInfo().Colors();
  // Scales the alpha from the start of the fade, not that of the last frame, so the curve holds at
  // any frame rate: 0.4 with half faded gives 0.2.
  for (const auto& [vertex, alpha] : _colorsToAutoComplete) colors[vertex].a = alpha * kept;
  meshRenderer->OwnMesh().Edit().colors = colors;
  // What has faded away would still cost its triangles.
  meshRenderer->SetEnabled(kept > 0);
}

void HairBraidingAfro::Reset() {
  transformCached = Owner();
  segmentViews.clear();
  if (Owner().Children().empty()) return;
  segmentViews = Owner().Children().front()->GetAllInChildren<Afro_PaintableObject>();
}

}  // namespace tresses
