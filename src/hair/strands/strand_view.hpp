#pragma once

#include "flow/gameplay_states/gameplay_state.hpp"
#include "hair/bezier/bezier_path_controller.hpp"
#include "platform/physics/collider.hpp"
#include "platform/render/mesh_renderer.hpp"

namespace tresses {

struct StrandConfig;

/// The root of a single strand of hair. art/models/tools/README.md says how one is oriented.
class StrandView final : public Component {
 public:
  Ref<SceneObject> transformCached;
  Ref<SceneObject> tipTransform;
  Ref<MeshRenderer> meshRenderer;
  Ref<BezierPathController> pathController;
  Optional<Asset<Material>> _secondayMaterial;
  Optional<Ref<Collider>> vertexPaintCollider;
  /// `None` is never.
  EGameplayState deleteOnStateStart = EGameplayState::None;
  bool usePhysics = true;
  bool useCollisions = false;
  /// Of two strands in one place, the lower gives way.
  int priority = 0;
  /// Which of two dyes it takes when the hair is coloured half and half. Left is +x, as one sees it who
  /// faces her.
  bool isOnLeft = false;

  void SetUp(const StrandConfig& config);
  void SetUp(Asset<Material> primaryMaterial, const Asset<Material>& secondaryMaterial);
  void OverrideMaterial(Asset<Material> material);
  /// A strand that has none keeps its material.
  void ApplySecondaryMaterial();

  /// These colour this strand alone; the last two only if it is on that side.
  void OverrideBaseColor(Color customColor);
  void OverrideLeftColor(Color color);
  void OverrideRightColor(Color color);

  /// Wipes the strand in or out over a third of a second. `direction` is passed on to its shader.
  void SetIsRevealed(bool isReveled, bool direction);
  void HideInstantly();
  /// False switches the strand off; true does not bring it back.
  void SetStitchState(bool state);
  void ToggleCollisions(bool shouldCollide) { useCollisions = shouldCollide; }

  /// For authoring: fills the references from the objects here and below.
  void Reset();

  REFLECT(StrandView, transformCached, tipTransform, meshRenderer, pathController, _secondayMaterial,
          vertexPaintCollider, deleteOnStateStart, usePhysics, useCollisions, priority, isOnLeft, Reset)

 private:
  void OnFrame() override { StepReveal(); }
  void StepReveal();

  bool _isRevealed = true;
  float _revealAmount = 1;
};

/// Marks a strand of a style that can take on the look of the K-tip nearest to it.
class FinalLookStrandView final : public Component {
 public:
  Ref<StrandView> strandView;

  void Initialize(const Asset<Material>& /*finishLookMaterial*/) {}
  /// The roots blend into `baseColor`.
  void CopyDesignFromStrand(const StrandView& strand, Color baseColor);

  /// For authoring: finds the strand.
  void Reset() { strandView = Owner().Get<StrandView>(); }

  REFLECT(FinalLookStrandView, strandView, Reset)
};

}  // namespace tresses
