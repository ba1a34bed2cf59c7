/*
 * Fills the ribbons' texture channels when the controller beside it asks for them. OnCreated
 * subscribes SetUvs to the controller's event, which hands over the ribbons. The colour range of
 * one ribbon depends on all the others, so the whole list has to be passed together.
 */
#include "hair/authoring/hair_style_uv_generator.hpp"

#include <limits>

#include "hair/bezier/angles.hpp"

namespace tresses {
namespace {

/// Leaves out ribbons that are not built, or that have too few anchors for a path.
template <class Visit>
void ForEachBuilt(const RibbonList& generators, Visit visit) {
  for (const Ref<BezierMeshGenerator>& ribbon : generators) {
    if (!ribbon->ReturnPathPoints().empty()) visit(*ribbon);
  }
}

}  // namespace

REGISTER_TYPE(HairStyleUvGenerator);

void HairStyleUvGenerator::SetUvs(const RibbonList& generators) {
  SetColorUvs(generators);
  SetPaintingUvs(generators);
  ForEachBuilt(generators, [](BezierMeshGenerator& ribbon) { ribbon.CalculateUV(); });
}

void HairStyleUvGenerator::SetPaintingUvs(const RibbonList& generators) {
  ForEachBuilt(generators, [](BezierMeshGenerator& ribbon) { ribbon.SetPaintingUv({0, 1, 0, 1}); });
}

Vec2 HairStyleUvGenerator::GetColorVRange(float startPosY, float highesY, float length, float yRange) {
  // The range is 0 when no ribbon has any length, and dividing by it would give no usable number.
  if (yRange == 0) return Vec2(0);
  // With the highest root at 1.8, this root at 1.7, a length of 0.2 and a range of 0.4, the drop
  // is 0.1 and v runs from 0.25 to 0.75.
  const float drop = highesY - startPosY;
  return {drop / yRange, Clamp01((drop + length) / yRange)};
}

Vec2 HairStyleUvGenerator::GetColorURange(Vec3 pos, Quat rot, float width, float range) const {
  const Vec3 toEdge = rot * kRight * (width / 2);
  return EdgeAnglesRound(Owner(), Owner().Forward(), pos + toEdge, pos - toEdge) / range;
}

void HairStyleUvGenerator::Check(const Checker& check) const {
  check.That(Owner().Get<HairStyleController>(), "", "needs a HairStyleController beside it");
}

void HairStyleUvGenerator::OnCreated() {
  _controller = Owner().Require<HairStyleController>();
  _controller->OnSetUvs.Add(this, &HairStyleUvGenerator::SetUvs);
}

void HairStyleUvGenerator::SetColorUvs(const RibbonList& generators) const {
  // The highest root starts from the lowest float, so that roots below the floor count too. Both
  // values must be final before the second pass works out a range.
  float highest = std::numeric_limits<float>::lowest(), longest = 0;
  ForEachBuilt(generators, [&](const BezierMeshGenerator& ribbon) {
    highest = std::max(highest, ribbon.StartPos().y);
    longest = std::max(longest, std::sqrt(ribbon.SqrLength()));
  });
  ForEachBuilt(generators, [&](BezierMeshGenerator& ribbon) {
    const Vec2 v = GetColorVRange(ribbon.StartPos().y, highest, std::sqrt(ribbon.SqrLength()), longest);
    // SetColorUv looks only at the sign of x, where -1 measures from the back.
    ribbon.SetColorUv({flipForward ? -1 : 0, 1, v.x, v.y});
  });
}

}  // namespace tresses
