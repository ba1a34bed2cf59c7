#pragma once

#include <optional>

#include "hair/physics/hair_strand_data.hpp"
#include "hair/strands/i_strands_service.hpp"

namespace tresses {

class HairView;

/// Lets many strands hang and swing. Their roots are held in this object's space, so it belongs on the head.
class HairSolver final : public Component {
 public:
  Asset<HairSolverConfig> _config;

  /// Starts afresh with the strands of the hair's three styles, and takes on those of each finished state.
  void Initialize(IStrandsService& strandService, const HairView& preSpawnedHair);
  /// Takes on those that still exist and use physics, in the shape that they have now.
  void AddStrands(const StrandList& strands);

  /// Those without collisions, and those with.
  std::span<HairStrandData> Strands() { return _strands; }
  std::span<HairStrandData> Colliders() { return _colliders; }

  /// One frame's work.
  void Solve();

  REFLECT(HairSolver, _config)

 private:
  void OnFrame() override { Solve(); }
  void RemoveStrand(Ref<StrandView> strand);
  /// The strands without collisions whose turn it is.
  std::span<HairStrandData> NextWindow();

  std::vector<HairStrandData> _strands, _colliders;
  IStrandsService* _strandService = nullptr;
  size_t _currentStartingIndex = 0;
};

/// Simulates the strand beside it alone, in the fixed step, with its root held in the strand's own space.
class SingleStrandSolver final : public Component {
 public:
  Asset<HairSolverConfig> _config;
  /// There from the created step on.
  std::optional<HairStrandData> strand;

  void Check(const Checker& check) const override;

  REFLECT(SingleStrandSolver, _config)

 private:
  void OnCreated() override;
  void OnFixedStep() override;

  Ref<BezierPathController> _bezierController;
};

}  // namespace tresses
