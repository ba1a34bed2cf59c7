/*
 * Runs the colouring game: a pointer that enters a swatch dyes the customer's final hair and her
 * bangs at once. The pointer's event carries the swatch's collider, the button service turns that
 * into a view, and the view's colour goes into the materials of each final renderer. Which pair of
 * material properties takes the second colour depends on the gradient that was assigned last. The
 * chosen colours are kept as well, for others to read through the getters. The pointers have to be
 * assigned before `Begin` subscribes to them, and a gradient before a second colour can go to the
 * right place.
 */
#include "flow/camera/i_camera_service.hpp"
#include "flow/gameplay_states/i_gameplay_states_service.hpp"
#include "flow/gameplay_states/mini_games.hpp"
#include "hair/model/i_hair_service.hpp"
#include "minigames/styling/coloring/coloring_config.hpp"
#include "minigames/styling/coloring/window/coloring_buttons.hpp"
#include "minigames/styling/coloring/window/coloring_pointer.hpp"
#include "minigames/styling/wig_master/i_wig_master_service.hpp"
#include "services/audio/audio_installer.hpp"
#include "services/audio/i_sfx_service.hpp"

namespace tresses {
namespace {

const auto kCamera = RequiredId<CameraStateConfig>("HairColoring");
const auto kTriggerSound = RequiredId<SfxClipConfig>("ColorTrigger");

/// The two properties that hold one of the hair's colours.
struct DyeSlot {
  PropertyId body, shine;
};

const DyeSlot kMainDye{"_Color", "_ColorSpecular"};
const DyeSlot kLowerDye{"_ColorMid", "_ColorSpecular2"};
const DyeSlot kRightDye{"_ColorBot", "_ColorSpecular3"};
const PropertyId kGradientMode = "_GradientMode", kMiddleSpread = "_MiddleSpread";
const PropertyId kTop = "_Top", kMid = "_Mid", kBottom = "_Bottom";

class HairColoringService final : public IHairColoringService, public IGameplayState {
 public:
  void Construct(ICameraService& cameraService, IGameplayStatesService& gameplayStatesService,
                 IHairColorButtonService& buttonService, IHairService& hairService,
                 IWigMasterService& wigMasterService, ISfxService& sfxService) {
    _cameraService = &cameraService;
    _gameplayStatesService = &gameplayStatesService;
    _buttonService = &buttonService;
    _hairService = &hairService;
    _wigMasterService = &wigMasterService;
    _sfxService = &sfxService;
  }

  void Begin() override {
    // The pointers are used a few lines below, so `AssignTriigerPointers` has to have run by the
    // time this event returns.
    OnBegin.Raise();
    _cameraService->ChangeCameraState(kCamera, false);
    _currentColorConfig = nullptr;
    // Until a swatch is touched, both getters report the colour that the hair already has, so a
    // part left undyed still has a colour to compare.
    _topColor = _bottomColor = _hairService->HairColorConfig();
    // All three are subscribed whatever the style, so a change of style needs no new subscription.
    _topPointer->OnSwatchEntered.Add(this, &HairColoringService::OnColorChangeTop);
    _bottomPointer->OnSwatchEntered.Add(this, &HairColoringService::OnColorChangeBottom);
    _soloPointer->OnSwatchEntered.Add(this, &HairColoringService::OnColorChangeSolo);
  }

  void End() override {
    for (const auto& pointer : {_topPointer, _bottomPointer, _soloPointer}) {
      // Reaches only the pointers held now. Replacing them between `Begin` and `End` would leave
      // the old ones subscribed.
      pointer->OnSwatchEntered.RemoveAll(this);
    }
    OnEnd.Raise();
  }

  void GameEnd() { _gameplayStatesService->WinCurrentState(); }

  void AssignTriigerPointers(HairColoringTriggerPointer& top, HairColoringTriggerPointer& bottom,
                             HairColoringTriggerPointer& solo) override {
    _topPointer = top;
    _bottomPointer = bottom;
    _soloPointer = solo;
  }

  void AssignColorData(const HairColorGradientConfig& gradient) override {
    // Only the address is kept, so the gradient has to outlive its use here. It is set before the
    // loop because `LayGradient` reads it.
    _gradient = &gradient;
    for (const Ref<Renderer>& renderer : FinalRenderers()) LayGradient(renderer->OwnMaterial());
  }

  void PlayTriggerSound() override { _sfxService->PlaySfx(kTriggerSound); }

  Color FirstColor() const override { return _firstColor; }
  Color SecondColor() const override { return _secondColor; }
  const Asset<HairColorConfig>& topHairColorConfig() const override { return _topColor; }
  const Asset<HairColorConfig>& bottomHairColorConfig() const override { return _bottomColor; }

 private:
  const std::vector<Ref<Renderer>>& FinalRenderers() const {
    // Asked for anew at each use, so no list of an earlier customer's renderers is kept.
    return _hairService->Hair()->GetHairRenderers(EHairType::Final);
  }
  // With no gradient assigned yet, this is false and the second colour goes to the lower slot.
  bool IsSideBySide() const { return _gradient && _gradient->isVerticleGradient; }
  const DyeSlot& SecondDye() const { return IsSideBySide() ? kRightDye : kLowerDye; }

  /// Nothing here is ever switched off again: each customer's hair has new materials.
  void LayGradient(Material& material) const {
    if (_gradient->useGradient) material.SetFloat(kGradientProperty, 1);
    if (IsSideBySide()) material.SetFloat(kGradientMode, 1);
    // The second part starts in the first part's body colour, so laying the gradient brings in no
    // new colour. Its shine takes that colour too, until a swatch brings a `specColor`.
    const Color present = material.GetColor(kMainDye.body);
    material.SetColor(SecondDye().body, present);
    material.SetColor(SecondDye().shine, present);
    material.SetFloat(kTop, _gradient->gradientPos);
    material.SetFloat(kMiddleSpread, _gradient->middleSpread);
    material.SetFloat(kMid, _gradient->midPos);
    material.SetFloat(kBottom, _gradient->botPos);
  }

  void OnColorChangeTop(Collider& swatch) {
    TakeFirstColor(swatch);
    DyeBangs(&StrandView::OverrideLeftColor, _firstColor);
    // When the colours lie one above the other, both sides of the bangs belong to the first. Side
    // by side, the right half is left to the second colour.
    if (!IsSideBySide()) DyeBangs(&StrandView::OverrideRightColor, _firstColor);
  }

  void OnColorChangeBottom(Collider& swatch) {
    // The slot follows the gradient: `_ColorBot` and its shine for colours side by side,
    // `_ColorMid` and its shine otherwise.
    _bottomColor = Dye(SecondDye(), swatch);
    _secondColor = _bottomColor->topColor;
    // Bangs are too short to reach a colour that lies below the first.
    if (IsSideBySide()) DyeBangs(&StrandView::OverrideRightColor, _secondColor);
  }

  void OnColorChangeSolo(Collider& swatch) {
    TakeFirstColor(swatch);
    DyeBangs(&StrandView::OverrideBaseColor, _firstColor);
  }

  void DyeBangs(void (StrandView::*dye)(Color), Color color) const {
    // The caller picks the setter, so one loop serves the left, right and base colours.
    for (const Ref<StrandView>& strand : _wigMasterService->strandViews()) (*strand.*dye)(color);
  }

  void TakeFirstColor(const Collider& swatch) {
    // Shared by the top and solo pointers: a solo colour counts as the top one, and `_bottomColor`
    // stays as it was.
    _topColor = Dye(kMainDye, swatch);
    _firstColor = _topColor->topColor;
  }

  /// Returns the swatch's colour.
  const Asset<HairColorConfig>& Dye(const DyeSlot& slot, const Collider& swatch) {
    // Fails for a collider that was never added as a button, before any material is changed.
    _currentColorConfig = _buttonService->GetButtonView(swatch).hairColorConfig;
    for (const Ref<Renderer>& renderer : FinalRenderers()) {
      Material& material = renderer->OwnMaterial();
      material.SetColor(slot.body, _currentColorConfig->topColor);
      material.SetColor(slot.shine, _currentColorConfig->specColor);
    }
    // This refers to the member that the next dye overwrites, so callers store it in a field of
    // their own straight away.
    return _currentColorConfig;
  }

  ICameraService* _cameraService = nullptr;
  IGameplayStatesService* _gameplayStatesService = nullptr;
  IHairColorButtonService* _buttonService = nullptr;
  IHairService* _hairService = nullptr;
  const IWigMasterService* _wigMasterService = nullptr;
  ISfxService* _sfxService = nullptr;

  Ref<HairColoringTriggerPointer> _topPointer, _bottomPointer, _soloPointer;
  // Null until the first `AssignColorData`. `Begin` doesn't clear it.
  const HairColorGradientConfig* _gradient = nullptr;
  Asset<HairColorConfig> _currentColorConfig, _topColor, _bottomColor;
  Color _firstColor = kClear, _secondColor = kClear;
};

class HariColoringButtonService final : public IHairColorButtonService {
 public:
  void AddButton(Collider& volume, HairColoringButtonView& view) override {
    // A volume that is listed already keeps its first view, so adding it twice does no harm.
    if (!Find(volume)) _entries.push_back({volume, view});
  }

  HairColoringButtonView& GetButtonView(const Collider& volume) const override {
    const Entry* entry = Find(volume);
    // An unknown collider is an error here, not an empty result, which lets callers use the
    // reference unchecked.
    if (!entry) Fail("{} is no swatch", volume.Owner().Path());
    return *entry->view;
  }

  void RemoveButton(const HairColoringButtonView& view) override {
    // Compares addresses, and drops every volume that was added for this view. A view that isn't
    // listed changes nothing.
    std::erase_if(_entries, [&](const Entry& entry) { return entry.view.Get() == &view; });
  }

  size_t ButtonCount() const override { return _entries.size(); }

 private:
  struct Entry {
    Ref<Collider> volume;
    Ref<HairColoringButtonView> view;
  };

  const Entry* Find(const Collider& volume) const {
    for (const Entry& entry : _entries) {
      // Identity decides, not equality. The returned pointer leads into the vector, so it holds
      // only until an entry is added or removed.
      if (entry.volume.Get() == &volume) return &entry;
    }
    return nullptr;
  }

  std::vector<Entry> _entries;
};

}  // namespace

REGISTER_MINI_GAME(HairColoring, IHairColoringService);

void HairColoringInstaller::InstallBindings(Container& container) {
  container.BindInstance(*config);
  MiniGames::OwnContent(EGameplayState::HairColoring, config.Path());
  container.Bind<IHairColoringService, HairColoringService>(ECreation::NonLazy);
  // `HairColoringService` takes this interface in its `Construct`, and has no other way from a
  // collider to a colour.
  container.Bind<IHairColorButtonService, HariColoringButtonService>(ECreation::NonLazy);
}

}  // namespace tresses
