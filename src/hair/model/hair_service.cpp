/*
 * Creates the hair of each customer and passes on what the rest of the game wants done to it.
 * Construct subscribes to the game's events; a spawned customer leads to SpawnHairForCustomer,
 * which reads the current stage and stores the new hair. Later calls and sways act on that stored
 * hair, so they need a spawn before them. The installer at the end indexes the styles and binds
 * the services.
 */
#include "flow/camera/i_camera_service.hpp"
#include "flow/comparison/comparison_service.hpp"
#include "flow/customers/i_customers_service.hpp"
#include "flow/gameplay_states/i_gameplay_states_service.hpp"
#include "flow/stages/i_stages_service.hpp"
#include "hair/model/hair_installer.hpp"
#include "hair/model/i_hair_service.hpp"
#include "hair/painting/vertex_painting.hpp"
#include "hair/tying/hair_tying_service.hpp"
#include "services/audio/i_sfx_service.hpp"

namespace tresses {
namespace {

/// The finished hair sways this many seconds longer, to last until she has got up.
constexpr float kFinalSwayExtra = 2;

// The configs and the stages service are held as plain pointers, so they must outlive this object.
class HairService final : public IHairService {
 public:
  void Construct(HairConfig& config, HairTyingConfig& tyingConfig, ICustomersService& customersService,
                 IStagesService& stagesService, IGameplayStatesService& gameplayStatesService,
                 IComparisonService& comparisonService) {
    _config = &config;
    _tyingConfig = &tyingConfig;
    _stagesService = &stagesService;
    // The customer is looked up when the event comes, not now. The service is captured by
    // reference and must still exist then.
    customersService.OnCustomerSpawned.Add(
        this, [this, &customersService] { SpawnHairForCustomer(*customersService.CurrentCustomer()); });
    customersService.OnCustomerWalkOut.Add(this, &HairService::StartSway);
    // After the untying, whose push, when it is not delayed, starts a shorter sway: this one must last.
    gameplayStatesService.OnAllStatesFinished.Add(this, &HairService::StartFinalSway, EReaction::Late);
    // The sway is limited in time, so each of these moments has to start it again.
    stagesService.OnStageStarted.Add(this, &HairService::StartSway);
    comparisonService.OnComparisonStarted.Add(this, &HairService::StartSway);
  }

  Ref<HairView> Hair() const override { return _hair; }
  // This and the next three are none until the first customer has been spawned.
  const Asset<HairBaseConfig>& HairStartingConfig() const override { return _starting; }
  const Asset<HairBaseConfig>& HairLiftedConfig() const override { return _lifted; }
  const Asset<HairBaseConfig>& HairFinalConfig() const override { return _final; }
  // The type needs its namespace here, because inside the class this method hides it.
  const Asset<tresses::HairColorConfig>& HairColorConfig() const override { return _color; }

  Asset<HairBaseConfig> GetHairBase(const HairBaseConfig& hairBaseConfig) const override {
    return _config->GetHairBase(hairBaseConfig);
  }

  // Unlike the lookup above, which returns none, this one fails for an unknown id.
  Asset<HairBaseConfig> GetFinalHairBase(std::string_view id) const override {
    return _config->GetHairBase(EHairType::Final, id);
  }

  // The stage is read once per spawn. If it changes afterwards, the stored configs stay as they
  // are until the next customer.
  void SpawnHairForCustomer(CustomerView& customer) override {
    const StageConfig& stage = *_stagesService->CurrentStage();
    _starting = stage.hairInitial;
    _lifted = stage.hairLifted;
    _final = stage.hairFinal;
    _color = stage.hairColor;
    // First, because the renderers take their own copies of the material as the hair is made.
    _color->material->SetFloat(kUseKtipsProperty, 0);
    // CreateHair reads the four configs stored above, so they come first. The hair is stored
    // before the event, so that listeners find the new one through Hair().
    _hair = CreateHair(customer);
    OnHairSpawned.Raise();
  }

  // Uses the configs of the last spawn, so there must have been one. The result is not stored and
  // no event is raised: Hair() still returns the original.
  void SpawnHairCopyForCustomer(CustomerView& customer) override { CreateHair(customer); }

  void ChangeHairColor(const tresses::HairColorConfig& colorConfig) override {
    _hair->ChangeFinalHairColor(colorConfig);
  }

  void HideFrontHair() override { _hair->HideFrontHair(); }

  void AddVertexPainter(SceneObject& ktipTransform, Color color) override {
    // Painter() fails if the hair has no vertex painting, so nothing is set up in that case.
    Painter().Initialize();
    Painter().AddColliders(ktipTransform, color);
  }

  void AddOneToOneColors(std::vector<Asset<StrandConfig>> colors) override {
    Painter().AddOneToOneColorConfigs(std::move(colors));
  }

  void RemovePainter(const SceneObject& ktipTransform) override { Painter().RemoveColliders(ktipTransform); }

  void DoVertexPainting(bool oneToOne) override {
    if (oneToOne) {
      Painter().PaintOneToOne();
      Log::Info("ONE TO ONE");
    } else {
      Painter().PaintVertexPerCollider();
      Log::Info("Vertex painting");
    }
  }

  void SetHairColorArray(std::vector<Color> hairColors) override {
    _hairColorArray = std::move(hairColors);
    for (size_t i = 0; i < _hairColorArray.size(); ++i) {
      Log::Info("Index: {} Color: {}", i, Codec<Color>::Write(_hairColorArray[i]).Dump());
    }
  }

 private:
  // Asked anew at each call, because every customer brings another hair, and not each style has to
  // support painting.
  VertexPeinting& Painter() const {
    if (!_hair->vertexPainting) Fail("K-tips cannot be painted into the hairstyle \"{}\"", _final->id);
    return *_hair->vertexPainting;
  }

  HairView& CreateHair(CustomerView& customer) const {
    const auto* spawnPoint = customer.Owner().GetInChildren<HairSpawnPoint>();
    // Without a spawn point there is no parent to create the hair under, so this stops before
    // anything is made.
    if (!spawnPoint) Fail("{} has no HairSpawnPoint", customer.Owner().Path());
    HairView& hair = Instantiate(_config->prefab, spawnPoint->transformCached.Get());
    // The hair gets its configs before the first sway starts.
    hair.Initialize(*_config, *_tyingConfig, *_starting, *_lifted, *_final, *_color);
    // Started here rather than by the caller, so that a copy sways as well.
    hair.ToggleDisplacement(true, _config->displacementTimeLimit);
    return hair;
  }

  void StartSway() { _hair->ToggleDisplacement(true, _config->displacementTimeLimit); }

  void StartFinalSway() {
    _hair->RefreshPhysicalMaterials();
    // With a limit of 4 seconds this sway lasts 6.
    _hair->ToggleDisplacement(true, _config->displacementTimeLimit + kFinalSwayExtra);
  }

  const HairConfig* _config = nullptr;
  const HairTyingConfig* _tyingConfig = nullptr;
  IStagesService* _stagesService = nullptr;
  Ref<HairView> _hair;
  Asset<HairBaseConfig> _starting, _lifted, _final;
  Asset<tresses::HairColorConfig> _color;
  std::vector<Color> _hairColorArray;
};

}  // namespace

void HairInstaller::InstallBindings(Container& container) {
  // The index has to be filled before anyone asks for a final style by id, since a lookup in an
  // empty one fails.
  config->Initialize();
  container.BindInstance(*config);
  container.BindInstance(*tyingConfig);
  // Created without waiting to be asked for, because the service does its part by listening: a
  // customer spawned before it has subscribed would get no hair.
  container.Bind<IHairService, HairService>(ECreation::NonLazy);
  container.Bind<IHairTyingService, HairTyingService>(ECreation::NonLazy);
}

}  // namespace tresses
