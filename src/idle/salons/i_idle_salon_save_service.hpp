#pragma once

#include "platform/content/codec.hpp"
#include "platform/core/event.hpp"
#include "platform/inject/container.hpp"

namespace tresses {

struct IdleSalonSaveData;

/// Which salons are unlocked. The save is loaded whenever the salons' scene is.
class IIdleSalonSaveService : public Service {
 public:
  /// With the index of the salon at which the interlude starts, and true.
  Event<int, bool> OnSalonDataInitialized;
  Event<> OnDataSaved;

  virtual void SaveData() = 0;
  /// Null for a salon without a record.
  virtual const IdleSalonSaveData* GetSalonData(std::string_view salonId) const = 0;
  virtual const NameMap<IdleSalonSaveData>& dataDictonary() const = 0;
  /// Unlocks that salon, and saves.
  virtual void UpdateSalonData(int salonIndex) = 0;
  /// 0 when none is unlocked.
  virtual int LastUnlockedSalonIndex() const = 0;
  /// A salon without a record is unlocked if it is so from the start, or the one before it is completed.
  virtual bool IsSalonUnlocked(int salonIndex) const = 0;
};

}  // namespace tresses
