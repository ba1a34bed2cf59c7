#pragma once

#include <utility>
#include <vector>

#include "platform/physics/collider.hpp"
#include "platform/render/mesh_renderer.hpp"

namespace tresses {

/// The strands of the segment being braided that the tool has yet to touch.
class IHairBraidingStrandsService : public Service {
 public:
  /// Each volume with its strand, in the order of adding.
  using Strands = std::vector<std::pair<Ref<Collider>, Ref<Renderer>>>;

  virtual const Strands& strandsList() const = 0;
  virtual int GetCount() const = 0;
  virtual void ClearList() = 0;
  /// A volume that is listed already keeps its first strand.
  virtual void AddStrand(Collider& volume, Renderer& strand) = 0;
  /// None for a volume that is not listed.
  virtual Ref<Renderer> GetStrand(const Collider& volume, bool remove) = 0;
  virtual void RemoveStrand(const Collider& volume) = 0;
};

/// The strands that make way for one braid.
class HairBraidingSegmentView final : public Component {
 public:
  IHairBraidingStrandsService* strandsService = nullptr;
  Ref<SceneObject> transformCached;
  /// These pair up by position.
  std::vector<Ref<Renderer>> hairStrands;
  std::vector<Ref<Collider>> colliders;

  /// Makes its strands the only ones listed.
  void Initialize();
  void ColliderActiveState(bool enabled);

  /// For authoring: gathers a strand and a volume from each child.
  void Reset();
  void Check(const Checker& check) const override;

  REFLECT(HairBraidingSegmentView, transformCached, hairStrands, colliders, Reset)
};

/// Hair that is braided strand by strand.
class HairBraidingAfroView final : public Component {
 public:
  Ref<SceneObject> transformCached;
  Ref<SceneObject> scalpHair, braidedHair;
  /// One for each segment of its path, in order.
  std::vector<Ref<HairBraidingSegmentView>> segmentViews;

  /// For authoring: gathers the segments below.
  void Reset();

  REFLECT(HairBraidingAfroView, transformCached, scalpHair, braidedHair, segmentViews, Reset)
};

}  // namespace tresses
