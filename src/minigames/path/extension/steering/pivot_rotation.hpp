#pragma once

#include "minigames/path/extension/config/rotation_configs.hpp"
#include "minigames/path/extension/i_extension_services.hpp"
#include "platform/scene/component.hpp"
#include "platform/tween/tweens.hpp"

namespace tresses {

class IPlayerControlService;
class IStagesService;
struct HairExtensionPathConfig;

/// Lets the stick turn its object about two axes, from the start of the placing on.
class HairExtensionPivotRotation final : public Component {
 public:
  /// For whoever ends the steering.
  Event<> OnRotationEnd;
  Optional<Ref<SceneObject>> transformCached;
  /// Chosen by the hairstyle when the placing starts.
  Optional<Asset<HairExtensionRotationPresetConfig>> rotationPresetConfig;
  float directionMagnitude = 0;                        ///< of the stick
  float _lerpTime = 0;                                 ///< seconds that the object takes to catch up
  float rotationVertical = 0, rotationHorizontal = 0;  ///< degrees

  void Construct(IStagesService& stagesService, IHairExtensionPathService& service,
                 IPlayerControlService& playerControlService, HairExtensionPathConfig& config);

  REFLECT(HairExtensionPivotRotation, transformCached, rotationPresetConfig, directionMagnitude, _lerpTime,
          rotationVertical, rotationHorizontal)

 private:
  void OnEnabled() override;
  void OnDisabled() override;
  void MyStart();
  void MoveObject(Vec3 stick);
  void MoveObjectVertical();
  void LetGoOfStick();

  IStagesService* _stagesService = nullptr;
  IHairExtensionPathService* _service = nullptr;
  IPlayerControlService* _playerControlService = nullptr;
  const HairExtensionPathConfig* _config = nullptr;
  int _rotationHorizontalSign = 0, _rotationVerticalSign = 0;
  Vec3 _setToRotation = kZero;  ///< Euler degrees
  Vec3 _direction = kZero;      ///< of the stick
  Tween _turn;
};

}  // namespace tresses
