#pragma once

#include <string>
#include <string_view>

#include "platform/store/saved_keys.hpp"

namespace tresses {

struct IdleSalonPrefsStrings {
  /// The index of the chosen name sign.
  static constexpr std::string_view SalonName = "SalonName";
  static constexpr std::string_view CURR_SALON_INDEX = "curr_salon_id";
  static constexpr std::string_view NEWYORK_ONBOARDING = "newyork_onboarding";
  static constexpr std::string_view IDLE_SAVEDATA = "idle_save_data";
  /// The next-customer button has been pressed.
  static constexpr std::string_view FTUE_NEXT_CUSTOMER = "ftue_next_customer";
  /// An interlude has been finished.
  static constexpr std::string_view IDLE_FTUE_DONE = "idle_ftue_done";
  static inline const SavedKeys::Known indices{SavedKeys::Kind::Int(0), {SalonName, CURR_SALON_INDEX}};
  static inline const SavedKeys::Known flags{SavedKeys::Kind::Flag(),
                                             {NEWYORK_ONBOARDING, FTUE_NEXT_CUSTOMER, IDLE_FTUE_DONE}};
  // `IDLE_SAVEDATA` is made known where its document is read.
};

/// Both hold a stage id.
struct IdlePrefsStrings {
  static constexpr std::string_view LastFinishedLevelId = "IdleLastFinishedLevelId";
  static constexpr std::string_view LastFinishedNarrationOnStage = "IdleLastFinishedNarrationOnStage";
  static inline const SavedKeys::Known known{SavedKeys::Kind::Int(-1),
                                             {LastFinishedLevelId, LastFinishedNarrationOnStage}};
};

struct IdleStationsPrefsStrings {
  /// The ids of the spots that carry a station, joined by ';'.
  static constexpr std::string_view SpotsBuiltIds = "SpotsBuiltIds";
  static inline const SavedKeys::Known known{SavedKeys::Kind::Text(), {SpotsBuiltIds}};
};

/// The flags that make each salon's completion happen once.
struct IdleSalonCompletion {
  /// Followed by the salon's id.
  static constexpr std::string_view SalonCompleteNarrationKey = "IdleSalonCompleted";
  static inline const SavedKeys::KnownPrefix known{SavedKeys::Kind::Flag(), SalonCompleteNarrationKey};

  static bool IsStored(std::string_view salonId);
  static void Save(std::string_view salonId);
};

}  // namespace tresses
