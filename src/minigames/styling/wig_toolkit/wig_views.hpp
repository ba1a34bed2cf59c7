#pragma once

#include "platform/render/mesh_renderer.hpp"
#include "platform/scene/template.hpp"

namespace tresses {

struct WigHairStrandConfig;

/// From the root bone on.
using BoneChain = std::vector<Ref<SceneObject>>;

/// Keeps a strand between its two neighbours.
class WigHairStrandAutoPosition final : public Component {
 public:
  /// 0 is at the previous neighbour, and 1 at the next.
  float lerpValue = 0;
  /// Seconds that it takes to catch up.
  float lerpTime = 0;
  Optional<Ref<SceneObject>> _previous, _next;
  Vec3 lerpToPosition = kZero;

  void AssingPrevious(SceneObject& previous) { _previous = Ref(previous); }
  void AssingNext(SceneObject& next) { _next = Ref(next); }

  REFLECT(WigHairStrandAutoPosition, lerpValue, lerpTime, _previous, _next, lerpToPosition)

 private:
  void OnFrame() override;
};

/// The root of one strand of a wig.
class WigStrandView final : public Component {
 public:
  Ref<SceneObject> transformCached;
  Optional<Ref<SceneObject>> tipTransform;
  Ref<MeshRenderer> meshRenderer;
  Ref<WigHairStrandAutoPosition> autoPositioner;

  /// Takes the material, and stays where it is put.
  void SetUp(const WigHairStrandConfig& config);
  /// For authoring: fills the references from the objects here and below.
  void Reset();

  REFLECT(WigStrandView, transformCached, tipTransform, meshRenderer, autoPositioner, Reset)
};

struct WigHairStrandConfig : Config {
  Template<WigStrandView> hairView;
  Asset<Material> material;

  REFLECT(WigHairStrandConfig, hairView, material)
};

class WigHairStrandList final : public Component {
 public:
  std::vector<Ref<WigStrandView>> hairStrands;
  BoneChain bones;

  REFLECT(WigHairStrandList, hairStrands, bones)
};

/// The root of a wig.
class WigView final : public Component {
 public:
  Ref<WigHairStrandList> hairStrandList;

  /// For authoring: finds the list.
  void Reset() { hairStrandList = Owner().GetInChildren<WigHairStrandList>(); }

  REFLECT(WigView, hairStrandList, Reset)
};

}  // namespace tresses
