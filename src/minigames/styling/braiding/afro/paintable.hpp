#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "hair/painting/vertex_painting.hpp"
#include "minigames/styling/braiding/tool/tool_parts.hpp"
#include "platform/content/curve.hpp"

namespace tresses {

/// The part of an afro that becomes one braid. While it is enabled, its vertices fade and shrink under the
/// brush; a final fade takes the rest.
class Afro_PaintableObject final : public Component {
 public:
  Ref<MeshRenderer> meshRenderer;
  /// Nothing is painted without one, or while it is hidden between two segments.
  Optional<Ref<Afro_Brush>> brush;
  /// Painted vertices head for their position times this.
  float vertexOffset = 0;
  /// The share of the remaining way that a vertex goes in a frame, once for each touched triangle that it
  /// has.
  float disolveAmount = 0, pushAmount = 0;
  /// The share of faded vertices above which the final fade begins by itself.
  float autoCompleteTreshold = 0;
  /// From the share of the final fade's time to the share that has faded.
  Curve autoCompleteCurve;
  float autoCompleteDuration = 0;  ///< seconds

  /// Begins the final fade, unless it has begun. It enables the component.
  void AutoComplete();
  /// Starts or stops the brush's work. A final fade plays on regardless.
  void SetPainting(bool painting) { SetEnabled(painting || _autoFill); }

  /// For authoring: takes the mesh of its object.
  void Reset() { meshRenderer = Owner().Get<MeshRenderer>(); }

  REFLECT(Afro_PaintableObject, meshRenderer, brush, vertexOffset, disolveAmount, pushAmount,
          autoCompleteTreshold, autoCompleteCurve, autoCompleteDuration, AutoComplete, Reset)

 private:
  void OnFrame() override;

  /// Made on first use, when she sits in the chair: it keeps the vertices' places in the world of that
  /// moment.
  VertexPaintColorizebleObjects& PaintingInfo();
  float FadedShare();
  void Paint();
  void StepFinalFade();

  std::optional<VertexPaintColorizebleObjects> _paintingInfo;
  std::vector<Vec3> _scaledPos;
  /// Each vertex that still showed when the final fade began, with its alpha then.
  std::vector<std::pair<size_t, float>> _colorsToAutoComplete;
  float _autoCompleteCounter = 0;  ///< seconds of the final fade
  bool _autoFill = false;
};

/// Hair that can be braided.
class HairBraidingAfro final : public Component {
 public:
  Ref<SceneObject> transformCached;
  /// What lies under the afro before the game, and from then on.
  Ref<SceneObject> scalpHair, braidedHair;
  /// One for each segment of its path, in order.
  std::vector<Ref<Afro_PaintableObject>> segmentViews;

  /// For authoring: gathers the paintables below its first child.
  void Reset();

  REFLECT(HairBraidingAfro, transformCached, scalpHair, braidedHair, segmentViews, Reset)
};

}  // namespace tresses
