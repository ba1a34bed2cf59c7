#pragma once

#include "platform/scene/component.hpp"
#include "services/lighting/lighting_setting.hpp"

namespace tresses {

class IIdleSalonService;
struct IdleSalonData;
struct IdleSalonNamesConfig;

/// The root of a name sign.
class IdleSalonNameView final : public Component {
 public:
  int _nameId = 0;

  /// Shows the sign only when it stands for that name.
  void ShowNameView(int nameIndex) { Owner().SetActive(nameIndex == _nameId); }

  REFLECT(IdleSalonNameView, _nameId)
};

/// The root of a salon: its room without the decorations.
class IdleSalonSetView final : public Component {
 public:
  Ref<SceneObject> currSalonTransform;
  /// Holds the name sign.
  Ref<SceneObject> salonNameTransform;
  Ref<LightingSettingView> lightingView;
  Ref<SceneObject> salonLockedState, salonUnlockedState;
  /// Set when the salon is placed.
  const IdleSalonData* currSalonData = nullptr;

  /// From now on it carries the sign that the player has chosen, if any.
  void SpawnName(const IdleSalonNamesConfig& config, IIdleSalonService& salonService);
  void ActivateLockedState(bool isUnlocked);
  void ToggleLights(bool on) { lightingView->ToggleLights(on); }

  void Reset() { currSalonTransform = Owner(); }

  REFLECT(IdleSalonSetView, currSalonTransform, salonNameTransform, lightingView, salonLockedState,
          salonUnlockedState, Reset)

 private:
  void PlaceSign(int nameIndex);

  const IdleSalonNamesConfig* _config = nullptr;
  Ref<IdleSalonNameView> _sign;
};

}  // namespace tresses
