#include "flow/feature_unlock/feature_unlock_config.hpp"
#include "flow/feature_unlock/feature_unlock_service.hpp"
#include "platform/content/id.hpp"
#include "platform/sdk/publisher_sdk.hpp"
#include "platform/tween/tween.hpp"
#include "platform/ui/controls/button.hpp"
#include "platform/ui/label.hpp"
#include "services/audio/audio_installer.hpp"
#include "services/audio/i_sfx_service.hpp"
#include "services/windows/window.hpp"

namespace tresses {
namespace {

const auto kUnlockSound = RequiredId<SfxClipConfig>("StepUnlocked");
constexpr float kLabelShrink = 1.25f;  ///< the progress label vanishes at a reveal of 1 / kLabelShrink

void Bounce(SceneObject& object) {
  constexpr float kScale = 1.2f, kSeconds = 0.25f;
  TweenScale(object, object.LocalScale() * kScale, kSeconds).Ease(EEase::OutQuad).Loop(ELoop::Yoyo, 2);
}

}  // namespace

/// Fills the next feature's picture, and at 100 % reveals it and offers the claim.
class FeatureUnlockWindow final : public Component {
 public:
  Ref<Window> _windowCached;
  Ref<Label> _nameLabel, _descriptionLabel, _progressLabel;
  Ref<SceneObject> _buttonClaim, _rayTransform;
  Ref<CanvasImage> _featureBackground, _featureFill, _featureUnlocked;

  void Construct(FeaturesUnlockConfig& config, IFeatureUnlockService& featureUnlockService,
                 ISfxService& sfxService) {
    _config = &config;
    _featureUnlockService = &featureUnlockService;
    _sfxService = &sfxService;
    // Room for the features' texts, in bytes, so that showing one allocates nothing.
    constexpr size_t kNameRoom = 64, kDescriptionRoom = 256;
    _nameLabel->MakeRoom(kNameRoom);
    _descriptionLabel->MakeRoom(kDescriptionRoom);
    featureUnlockService.OnProgressChanged.Add(this, &FeatureUnlockWindow::Show);
    featureUnlockService.OnShowUnlockFinished.Add(this, [this] { _windowCached->Close(); });
    IPublisherSdk::Get().OnMusicPause.Add(this, [this](bool advertising) { _canProgress = !advertising; });
  }

  REFLECT(FeatureUnlockWindow, _windowCached, _nameLabel, _descriptionLabel, _progressLabel, _buttonClaim,
          _rayTransform, _featureBackground, _featureFill, _featureUnlocked)

 private:
  void Show() {
    _targetProgress = _featureUnlockService->CurrentUnlockProgress();
    _bouncePlayed = false;
    _progressDelay = _config->progressDelay;
    const FeatureUnlockConfig& feature = *_featureUnlockService->CurrentUnlockedFeature();
    _nameLabel->SetText(feature.featureName);
    _descriptionLabel->SetText(feature.featureDescription);
    _featureBackground->picture = feature.featureIconBackground;
    _featureFill->picture = feature.featureIconFill;
    _featureUnlocked->picture = feature.featureIconUnlocked;
    // Towards the same feature the bar goes on from where the last window left it.
    if (_targetProgress < _displayedProgress || _displayedProgress >= 1) _displayedProgress = 0;
    Refresh();
    _windowCached->Open();
  }

  void OnFrame() override {
    if (!_canProgress) return;
    if (_progressDelay > 0) {
      _progressDelay -= Time::Delta();
    } else {
      _displayedProgress =
          std::min(_displayedProgress + Time::Delta() * _config->progressSpeed, _targetProgress);
    }
    Refresh();
  }

  void Refresh() {
    const bool full = _displayedProgress >= 1;
    _progressLabel->Format("{}%", static_cast<int>(_displayedProgress * 100));
    _featureFill->fillAmount = _displayedProgress;
    _buttonClaim->SetActive(full);
    if (full && !std::exchange(_bouncePlayed, true)) Celebrate();

    _reveal = full ? Approach(_reveal, 1.0f, _config->animationSpeed) : 0;
    // The reveal eases towards 1 without reaching it, so the label is gone by four fifths of it, not a speck.
    _progressLabel->Owner().SetLocalScale(std::max(0.0f, 1 - kLabelShrink * _reveal));
    _rayTransform->SetLocalScale(_reveal);
    _buttonClaim->SetLocalScale(_reveal);
    _featureUnlocked->color = _descriptionLabel->color = kWhite.WithAlpha(_reveal);
    // The pictures beneath give way, or the bounce would show the feature double.
    _featureBackground->SetEnabled(!full);
    _featureFill->color = kWhite.WithAlpha(1 - _reveal);
  }

  void Celebrate() {
    Bounce(_featureUnlocked->Owner());
    _sfxService->PlaySfx(kUnlockSound, 0, 1);
    Bounce(_descriptionLabel->Owner());
  }

  const FeaturesUnlockConfig* _config = nullptr;
  IFeatureUnlockService* _featureUnlockService = nullptr;
  ISfxService* _sfxService = nullptr;
  bool _canProgress = true;  ///< false under an advertisement
  float _progressDelay = 0;
  float _displayedProgress = 0, _targetProgress = 0;
  float _reveal = 0;  ///< from 0, while the bar is not full, towards 1
  bool _bouncePlayed = false;
};

/// Makes the button of its object claim the feature, which closes the window.
class ClaimButton final : public Component {
 public:
  void Construct(IFeatureUnlockService& featureUnlockService) {
    Owner().Require<Button>().OnClick.Add(this,
                                          [unlocks = &featureUnlockService] { unlocks->ClaimFeature(); });
  }

  REFLECT(ClaimButton)
};

REGISTER_TYPE(FeatureUnlockWindow);
REGISTER_TYPE(ClaimButton);

}  // namespace tresses
