#pragma once

#include <string>

#include "platform/core/event.hpp"
#include "platform/inject/container.hpp"

namespace tresses {

struct IdleSalonData;

/// How the camera sees the salons. Only `ZoomIn` is ever entered.
enum class IdleEStates { ZoomIn, ZoomOut };

/// The chain of salons, of which the player looks at one at a time.
class IIdleSalonService : public Service {
 public:
  /// The salons' scene has loaded and is the active one.
  Event<> OnSalonSceneLoaded;
  /// The choice of a name should be offered.
  Event<> OnSalonNameChangeStarted;
  /// With the index of the chosen sign.
  Event<int> OnSalonNameChanged;
  /// With the new index and false, before the current salon changes.
  Event<int, bool> OnNextSalonPressed, OnPrevSalonPressed;
  /// With whether the salon is unlocked, and whether an arrow led to it.
  Event<bool, bool> OnSalonSelected;
  Event<const std::string&> OnSalonDeselected;
  /// The map should open; true when a salon has just been unlocked.
  Event<bool> OnSalonStaticWindowOpened;
  /// The current salon's bar is full.
  Event<> OnSalonProgressComplete;

  /// Swap the stage's scene for the salons', and back.
  virtual void SpawnCurrentSalon() = 0;
  virtual void DespawnCurrentSalon() = 0;
  virtual void SelectSalonName(int nameIndex) = 0;
  /// Chooses the saved name once more, if there is one.
  virtual void LoadSavedName() = 0;
  virtual void StartSalonNameChange() = 0;
  /// These do nothing at the ends of the chain.
  virtual void MoveToNextSalon() = 0;
  virtual void MoveToPreviousSalon() = 0;

  /// Null before a run's first interlude.
  virtual const IdleSalonData* CurrentSalon() const = 0;
  virtual int CurrentSalonIndex() const = 0;
  virtual IdleEStates currentIdleState() const = 0;

  /// Selects the current salon.
  virtual void EnterZoomInState() = 0;
  /// Sends the camera to the current salon.
  virtual void ChangeCam() = 0;
  virtual void OpenStaticWindow() = 0;
  virtual void InvokeSalonProgressComplete() = 0;
  /// Deselects the last salon and selects the new one, which must be placed.
  virtual void UpdateCurrentSalon(int salonIndex, int lastSalonIndex, bool calledAfterArrowPress) = 0;
  /// Makes a salon the current one without any event.
  virtual void UpdateCurrent(int salonIndex) = 0;
  virtual const IdleSalonData& GetSalonByIndex(int index) const = 0;
};

}  // namespace tresses
