/*
 * Declares the service that takes a stage's customer from her entrance to her exit, and the
 * installer that binds it. The getters hand out the references kept here, while the private
 * handlers are driven by the events that Construct subscribes to, so Construct has to run before
 * anything else is called. The handlers share the current customer, her path and a few countdowns.
 */
#pragma once

#include "core/frame_tick/player_loop.hpp"
#include "flow/customers/customers_config.hpp"
#include "flow/customers/i_customers_service.hpp"

namespace tresses {

// Declarations are enough, as this header uses these types only through pointers and references.
class IComparisonService;
class IGameplayStatesService;
class IIdleService;
class ISfxService;
class IStagesService;
class IStarsService;

// One customer at a time is current. The one before her may still be walking out, but can no
// longer be reached from here.
class CustomersService final : public ICustomersService {
 public:
  // Keeps plain pointers and owns none of the services, so they must outlive this one. The player
  // loop, the comparison and the idle service are needed only for subscribing and are not stored.
  void Construct(CustomersConfig& config, IStagesService& stagesService, IPlayerLoop& playerLoop,
                 IGameplayStatesService& gameplayStatesService, IComparisonService& comparisonService,
                 IStarsService& starsService, ISfxService& sfxService, IIdleService& idleService);

  Ref<CustomerView> CurrentCustomer() const override { return _currentCustomer; }
  Ref<CustomerView> CurrentCustomerCopy() const override { return _currentCustomerCopy; }
  const Asset<CustomerConfig>& CurrentCustomerConfig() const override { return _currentCustomerConfig; }
  Ref<CustomersPath> CurrentPath() const override { return _currentPath; }
  Ref<CustomerChair> Chair() const override { return _chair; }

  void SpawnCustomer(std::string_view id) override { SpawnCustomer(_config->GetCustomerConfig(id)); }
  void SpawnCustomer(Asset<CustomerConfig> config) override;
  /// Spawns the current stage's customer, unless there has been one.
  void SpawnFirstCustomer();
  void SetCustomersPath(std::string_view pathId) override;
  CustomerView& SpawnCustomerCopy() override;

  void ShowFaceAnimationSuccess() override;
  void ShowFaceAnimationFailure() override;
  void ChangeLookPosition(Vec2 direction) override;
  void ChangeLookPosition(Vec3 worldPosition) override;

 private:
  void CreateFurnishings();
  CustomerView& CreateCustomer();
  void SendCustomerAway();
  void SitCharacterOnChair();
  void HandlePathEnded(const CustomersPath& path);
  void ResetLoopedAnimations();
  void CheckChairRotation(EGameplayState state);
  void PlayFinalAnimation();
  void HandleStandUp();
  void HandleTimers();
  void HideCharacter();
  void ShowCharacter() { SetCharacterShown(true); }
  void SetCharacterShown(bool shown);

  // Needs a current customer and does not check for one; HandleTimers and CanReact do so first.
  CustomerAnimationController& Animation() const { return *_currentCustomer->animationController; }
  bool CanReact() const { return _currentCustomer && _faceAnimationDelay <= 0; }
  void React(const std::vector<std::string>& triggers);
  bool SkipsChairRotation(EGameplayState state) const;
  // Starts without delay. The speed is the caller's choice, because the chair returns at the
  // configured speed when she gets up and at a fixed one otherwise.
  void ReturnChair(float speed) { _chair->RotateChair(FromEuler(_config->chairRotationIdle), speed, 0); }
  /// None unless the current stage's request is shown on a phone.
  Asset<Texture> PhonePicture() const;

  const CustomersConfig* _config = nullptr;
  IStagesService* _stagesService = nullptr;
  IGameplayStatesService* _gameplayStatesService = nullptr;
  IStarsService* _starsService = nullptr;
  ISfxService* _sfxService = nullptr;

  Ref<CustomerView> _currentCustomer, _currentCustomerCopy;
  Asset<CustomerConfig> _currentCustomerConfig;
  // Null until the first customer is given a path.
  Ref<CustomersPath> _currentPath;
  Ref<CustomerChair> _chair;
  Ref<SceneObject> _rootTransform;
  // Keyed by each path's own id and filled once, in CreateFurnishings.
  NameMap<Ref<CustomersPath>> _customersPaths;
  /// Seconds left.
  float _faceAnimationDelay = 0, _standUpDelay = 0, _lookRandomDelay = 0;
  // True from the stage's finish until she reacts or is sent away; _standUpDelay has no meaning
  // outside that time.
  bool _standUpPending = false;
  // Belongs to the service and not to the customer, so it carries over from one customer to the
  // next.
  bool _hideCharacter = false;
};

struct CustomersInstaller : Installer {
  Asset<CustomersConfig> config;

  void InstallBindings(Container& container) override;

  REFLECT(CustomersInstaller, config)
};

}  // namespace tresses
