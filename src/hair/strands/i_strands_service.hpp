#pragma once

#include "hair/strands/strand_view.hpp"
#include "hair/strands/strands_config.hpp"

namespace tresses {

/// An entry reads as none once its strand is gone.
using StrandList = std::vector<Ref<StrandView>>;

/// Makes the strands that mini-games add to the customer's hair. Those that it handles are wiped out shortly
/// after any state has finished.
class IStrandsService : public Service {
 public:
  Event<StrandView&> OnStrandSpawned;
  /// Before the strand is destroyed.
  Event<Ref<StrandView>> OnStrandDeleted;
  /// A state has finished, and these were spawned during it.
  Event<const StrandList&> OnStrandsForPhaseDefined;

  virtual const StrandList& SpawnedStrands() const = 0;

  /// The strand is a child of the hair, out of sight until the caller places it. It can take the stage hair's
  /// material, or only its colour. One that the service handles must be spawned while a state is played.
  virtual StrandView& SpawnStrand(std::string_view id, bool matchBaseMaterial, bool matchBaseColor,
                                  bool handledByService) = 0;
  virtual StrandView& SpawnStrand(const StrandConfig& config, bool matchBaseMaterial, bool matchBaseColor,
                                  bool handledByService) = 0;
  virtual void DeleteStrand(Ref<StrandView> strand) = 0;
  /// Deletes the strands of the states that the config lists, and forgets the rest.
  virtual void ClearAllStrands() = 0;

  /// Gives each final-look strand the material of the nearest K-tip.
  virtual void ApplyLookToFinalStrands() = 0;
  /// Fails for an unknown id.
  virtual const Asset<StrandConfig>& GetStrandConfig(std::string_view id) const = 0;
  /// Deletes each strand that stands in the same place as one of a higher priority.
  virtual void RemoveDuplicateStrands() = 0;
};

}  // namespace tresses
