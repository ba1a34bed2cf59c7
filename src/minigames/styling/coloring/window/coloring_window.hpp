/*
 * Declares the window that leads the player through a colouring game, and the saved flags for its
 * hints. The service's events start and stop it, style buttons move it from the first page to the
 * second, and the pointers report swatches to it. The three trays are handled together through one
 * array, with each pointer's hint logic kept apart.
 */
#pragma once

#include <array>

#include "minigames/styling/coloring/window/color_tray.hpp"
#include "minigames/styling/coloring/window/coloring_pointer.hpp"
#include "platform/scene/destroy_all.hpp"
#include "platform/store/saved_keys.hpp"

namespace tresses {

class IAnnouncementsService;
class ICustomerRequestsService;
class ISfxService;
class IStagesService;
class IStarsService;
struct ColoringStyle;

// Both flags are set when the player first finishes a game. The window itself reads back only the
// second, to decide on the top hint.
struct HairColoringPrefsStrings {
  static constexpr std::string_view kFirstTimeColoring = "FirstTimeColoring";
  static constexpr std::string_view kBothHintsDone = "isFTUE_bothDone";
  // Built during static initialisation, so the keys are declared as flags before any window
  // exists.
  static inline const SavedKeys::Known known{SavedKeys::Kind::Flag(), {kFirstTimeColoring, kBothHintsDone}};
};

/// The page of styles, then the page of trays, whose finish button judges the work and ends the game.
class HairColoringWindow final : public Component {
 public:
  Ref<SceneObject> _colorStyleContent;
  Ref<Rect> _topContent, _bottomContent, _soloContent;
  Ref<SceneObject> _styleSelectionWindow, _colorSelectionWindow;
  Ref<SceneObject> soloColorPanel, topColorPanel, bottomColorPanel;
  /// The hints of the solo, the top and the bottom tray.
  Ref<SceneObject> ftuePanel, ftuePanelTop, ftuePanelBot;
  Ref<ScrollArea> _scrollRectTop, _scrollRectBottom, _scrollRectSolo;
  Ref<Button> _button;
  Ref<HairColoringTriggerPointer> _hairColoringTriggerPointerTop, _hairColoringTriggerPointerBottom,
      _hairColoringTriggerPointerSolo;
  Ref<Label> _topText, _botText;

  void Construct(IStagesService& stagesService, IHairColoringService& service, HairColoringConfig& config,
                 IGameplayStatesService& gameplayStatesService, ISfxService& sfxService,
                 ICustomerRequestsService& requestsService, IStarsService& starsService,
                 IAnnouncementsService& announcementsService, ITranslationService& translationService);

  void InitializeColorStyle();
  /// Widens the trays by `emptyPanelSize`: in a moment, or at once.
  void PanelResize();
  void ResizePanel();
  // Undoes any number of widenings at once, by setting the size measured on the first frame.
  void ResetPanel();

  REFLECT(HairColoringWindow, _colorStyleContent, _topContent, _bottomContent, _soloContent,
          _styleSelectionWindow, _colorSelectionWindow, soloColorPanel, topColorPanel, bottomColorPanel,
          ftuePanel, ftuePanelTop, ftuePanelBot, _scrollRectTop, _scrollRectBottom, _scrollRectSolo, _button,
          _hairColoringTriggerPointerTop, _hairColoringTriggerPointerBottom, _hairColoringTriggerPointerSolo,
          _topText, _botText, InitializeColorStyle, PanelResize, ResizePanel, ResetPanel)

 private:
  void OnEnabled() override;
  void OnFirstFrame() override;
  void OnDisabled() override;

  void OnStart();
  void OnEnd();
  // Runs before the styles are spawned, so that they do not pile up from game to game.
  void ClearStyles() { DestroyChildren(*_colorStyleContent); }
  void SpawnIcons();
  void OnColorStyleSelected(const HairColorStyleConfig& style);

  void IniatizeButtons(std::string_view styleId);
  void ShowTrays(const ColoringStyle& style);
  void SpawnButtons();
  void ClearButtons();
  // This and the next two switch off a tray's layout and give it a carousel; the tray stays
  // visible if it was.
  void HideTop() { _top.MakeEndless(); }
  void HideBottom() { _bottom.MakeEndless(); }
  void HideSolo() { _solo.MakeEndless(); }
  // Points at the window's own members, so work that concerns every tray can loop over them,
  // whether or not they are shown.
  std::array<const ColorTray*, 3> Trays() const { return {&_bottom, &_top, &_solo}; }

  void OnColorChangeSolo() { ftuePanel->SetActive(false); }
  void OnColorChangesTop();
  void OnColorChangeBottom();
  // Does nothing if a bottom swatch has been selected since the window was enabled.
  void ActivateBotFTUE();

  void OnFinish();
  void Judge();

  IStagesService* _stagesService = nullptr;
  IHairColoringService* _service = nullptr;
  const HairColoringConfig* _config = nullptr;
  IGameplayStatesService* _gameplayStatesService = nullptr;
  ISfxService* _sfxService = nullptr;
  ICustomerRequestsService* _requestsService = nullptr;
  IStarsService* _starsService = nullptr;
  IAnnouncementsService* _announcementsService = nullptr;
  ITranslationService* _translationService = nullptr;

  // Filled in by Construct from the scene references above and the swatch templates of the config.
  ColorTray _top, _bottom, _solo;
  Vec2 _initPanelSize{0};
  // Set when a style is accepted, and read by Judge.
  bool _correctStyleSelected = false;
  // The first two record use of the trays since enabling; the third is a copy of the saved flag.
  bool _isTopSliderDone = false, _isBotSliderDone = false, _isFtueBothDone = false;
};

}  // namespace tresses
