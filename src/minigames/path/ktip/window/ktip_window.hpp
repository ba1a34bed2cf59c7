#pragma once

#include "minigames/path/ktip/i_ktip_services.hpp"
#include "minigames/path/ktip/ktip_config.hpp"
#include "minigames/path/ktip/window/ktip_color_button.hpp"
#include "platform/ui/controls/button.hpp"
#include "platform/ui/label.hpp"

namespace tresses {

class IHairService;
class IPlayerControlService;
class IStagesService;

/// The colours, the picture to match, the accuracy, undo, and the hints that teach them.
class KTipExtensionWindow final : public Component {
 public:
  /// The parent of the colour buttons.
  Ref<SceneObject> _contentPanel;
  Ref<Label> _percentText;
  Ref<CanvasImage> _referenceImage;
  Ref<CanvasGroup> colorPanelCanvas;
  /// Points at the picture until the colours come.
  Ref<SceneObject> _arrowRefernce;
  Ref<SceneObject> _gameplayWindow;
  /// The hints: tap this colour, tap and hold, undo.
  Ref<SceneObject> _ftueSelect, _ftueTapAndHold, _ftueUndo;
  /// Dims the salon until the tutorial's first tap.
  Ref<SceneObject> _overlay;
  Ref<SceneObject> _referenceHolder, _noReferencePanel;
  Ref<Button> _undoButton;
  /// For each colour index, the paint that stands for it in the hair's vertices.
  std::vector<Color> colorChannels;
  /// The hand of the hint to hold, which goes wherever the hint to tap does.
  Optional<Ref<SceneObject>> holdHand;
  /// Holding this attaches the selected colour too.
  Optional<Ref<PointerTrigger>> holdArea;

  void Construct(IHairService& hairService, IStagesService& stagesService, IKTipExtensionService& service,
                 IKtipSpawnService& spawnService, KTipExtensionConfig& config,
                 IPlayerControlService& playerControlService);

  /// Whether the player has ever been shown the hint to undo.
  static bool UndoFtueDone();

  void HairSpawnEnter() { _spawnService->OnHairSpawnEnter(); }
  void HairSpawnExit() { _spawnService->OnHairSpawnExit(); }
  /// A colour was pressed: the hint to tap gives way to the hint to hold.
  void ActivateTapFtue();
  void ScaleSelected(const KTipHairColorButton& selected);
  void FtueSelectEnable() { _ftueSelect->SetActive(true); }

  /// Offers its colour channels to the stages that ask for them.
  void Check(const Checker& check) const override;

  REFLECT(KTipExtensionWindow, _contentPanel, _percentText, _referenceImage, colorPanelCanvas, _arrowRefernce,
          _gameplayWindow, _ftueSelect, _ftueTapAndHold, _ftueUndo, _overlay, _referenceHolder,
          _noReferencePanel, _undoButton, colorChannels, holdHand, holdArea, HairSpawnEnter, HairSpawnExit,
          FtueSelectEnable)

 private:
  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override;

  const StageConfig& Stage() const;
  bool IsTutorial() const;
  void Init();
  void Begin();
  void End();
  void CreateButtons();
  Routine ShowColors();
  void UpdatePercentText(int percent);
  void ChangeReferenceImage();
  void Undo();

  void BeginTutorial();
  void OnGroupChanged(const KTipPointGroup& group);
  void SetFtuePosition(const KTipPointGroup& group, float delay);
  Routine AwaitNextTouch();
  void OnTouch();
  void DisableFtueTap();
  void EnableTapFtue();
  void DisableTapFtue() { _ftueTapAndHold->SetActive(false); }
  void WrongHairSpawn();

  IHairService* _hairService = nullptr;
  IStagesService* _stagesService = nullptr;
  IKTipExtensionService* _service = nullptr;
  IKtipSpawnService* _spawnService = nullptr;
  const KTipExtensionConfig* _config = nullptr;
  IPlayerControlService* _playerControlService = nullptr;

  std::vector<Ref<KTipHairColorButton>> _hairColorButtons;
  bool _tapFtueOver = false;    ///< for the current group
  bool _awaitingTouch = false;  ///< the next touch hides the hint to hold
  int _currentFtueCount = 0;
};

}  // namespace tresses
