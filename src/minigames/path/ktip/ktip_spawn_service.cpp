/*
 * Attaches strands to the points of the row while the player holds a colour. A hold lets Tick
 * start the tool's animation at intervals, and the animation's callback runs SpawnHair, which
 * creates, records, places and judges a strand and then moves the shared point index on. The
 * service's begin event connects the input and its end events disconnect it. The colours collected
 * on the way go to the hair when the game ends.
 */
#include "minigames/path/ktip/ktip_spawn_service.hpp"

#include "minigames/path/ktip/window/ktip_color_button.hpp"
#include "services/audio/audio_installer.hpp"

namespace tresses {
namespace {

const auto kAttachedSound = RequiredId<SfxClipConfig>("KTipAttached");

}  // namespace

void KtipSpawnService::Construct(IKTipExtensionService& service, KTipExtensionConfig& config,
                                 IHairService& hairService, IStagesService& stagesService,
                                 ISfxService& sfxService, IToolsService& toolsService,
                                 IHapticFeedbackService& hapticService, ICustomersService& customersService,
                                 IStrandsService& strandsService, IPlayerLoop& playerLoop) {
  _service = &service;
  _config = &config;
  _hairService = &hairService;
  _stagesService = &stagesService;
  _sfxService = &sfxService;
  _toolsService = &toolsService;
  _hapticService = &hapticService;
  _customersService = &customersService;
  _strandsService = &strandsService;
  _playerLoop = &playerLoop;
  // These four stay connected from here on, while Begin adds the listeners that last for one game
  // and StopListening takes them off again.
  service.OnBegin.Add(this, &KtipSpawnService::Begin);
  service.OnUndo.Add(this, &KtipSpawnService::ForgetLast);
  service.OnGameEnd.Add(this, &KtipSpawnService::End);
  service.OnEnd.Add(this, &KtipSpawnService::StopListening);
}

void KtipSpawnService::Begin() {
  const StageConfig& stage = *_stagesService->CurrentStage();
  _currentSpawnTime = _config->spawnTimeInterval;
  _noReferenceKtipLevel = stage.noReferenceKtipLevel;
  // Read once, so the layout has to be in place before the begin event is raised. The closing
  // point, which takes no strand, is counted too.
  _totalPointCount = _service->KTipPointList()->PointCount();
  _currentColorConfig = nullptr;
  // Stored in the shared config and not in this class; CreateStrand takes its lengths from there
  // for the rest of the game.
  _config->ktipLengthConfigs =
      ChooseByFinalHairstyle(_config->strandForHair, &KtipStrandForHair::hairIds, stage).strandConfig;
  _spawnedColors.clear();
  _spawnedColorConfigs.clear();
  _strandAlbedo = _config->FindAlbedo(stage);

  _playerLoop->OnUpdateTick.Add(this, &KtipSpawnService::Tick);
  KTipHairColorButton::OnButtonPressed.Add(this, &KtipSpawnService::OnHairSelect);
  KTipHairColorButton::OnButtonReleased.Add(this, &KtipSpawnService::OnCancelHairSpawn);
  _toolsService->CurrentToolAnimation()->AnimCallback.Add(this, &KtipSpawnService::SpawnHair);
}

void KtipSpawnService::End() {
  // Disconnects first, so that no further strand can join the lists while they are handed over.
  StopListening();
  _hairService->SetHairColorArray(_spawnedColors);
  // The configs are collected only in this mode; otherwise Record has already given the hair a
  // painter for each strand.
  if (_service->oneToOnePaint()) _hairService->AddOneToOneColors(_spawnedColorConfigs);
}

void KtipSpawnService::StopListening() {
  _mouseHeld = false;
  _playerLoop->OnUpdateTick.RemoveAll(this);
  KTipHairColorButton::OnButtonPressed.RemoveAll(this);
  KTipHairColorButton::OnButtonReleased.RemoveAll(this);
  // Begin counts on a current tool, but stopping must also work when there is none.
  if (const Ref<IToolAnimation> tool = _toolsService->CurrentToolAnimation())
    tool->AnimCallback.RemoveAll(this);
}

// Pressing a new colour only selects it, and pressing the selected one again starts the hold. With
// A selected, a press on B selects B and attaches nothing; the next press on B begins to attach. A
// button without a colour may set the hold while nothing is selected, and Tick then ignores it.
void KtipSpawnService::OnHairSelect(const KTipHairColorButton& button) {
  _mouseHeld = button.config == _currentColorConfig;
  if (_mouseHeld) return;
  _currentColorConfig = button.config;
  _currentColor = button.colorChannel;
}

void KtipSpawnService::OnHairSpawnExit() {
  _mouseHeld = false;
  _currentSpawnTime = _config->spawnTimeInterval;  // so that the next hold strikes at once
  OnHairSpawnStop.Raise();
}

void KtipSpawnService::Tick() {
  if (!_mouseHeld || !_currentColorConfig) return;
  _currentSpawnTime += Time::Delta();
  // The slack keeps rounding from costing a frame: at an interval of 0.3 and frames of 0.1
  // seconds, the third frame should strike even if the sum falls just short. Begin and
  // OnHairSpawnExit leave the time at the full interval, so the first frame of a hold strikes.
  if (_currentSpawnTime + Time::kSlack >= _config->spawnTimeInterval) {
    _toolsService->CurrentToolAnimation()->StartAnim();
    _currentSpawnTime = 0;
  }
  // Raised in every frame of the hold, not only in those that start a stroke.
  OnHairSpawning.Raise();
}

// Runs when the animation calls back, which may be after the release. The hold is not tested here,
// so a stroke that has begun still attaches its strands.
void KtipSpawnService::SpawnHair() {
  if (!_currentColorConfig) return;
  _sfxService->PlaySfx(kAttachedSound);
  const KTipPointList& layout = *_service->KTipPointList();
  // The rate is a float and a fraction counts as a whole pass: 1 gives one strand, 2.5 gives
  // three. The sound above plays once per stroke, the haptics once per strand.
  for (int attached = 0; static_cast<float>(attached) < _config->spawnRate; ++attached) {
    const int index = _service->CurrentPointIndex();
    KTipPointView& view = *layout.pointViews.at(index);
    StrandView& strand = CreateStrand(view);
    Record(strand);
    _config->PlaceStrand(*strand.transformCached, layout, index);
    _hapticService->TriggerHairAttached();
    // Must come before Advance, which may switch to the next group and with it to another wanted
    // colour.
    Judge(view);
    // Leaves the loop at once, since a rate above 1 would otherwise go on to the closing point.
    if (!Advance()) return _service->GameEnd();
  }
}

StrandView& KtipSpawnService::CreateStrand(const KTipPointView& view) {
  // The length comes from the marker and the colour from the selected button. An index outside the
  // chosen lengths throws.
  const StrandConfig& length = *_config->ktipLengthConfigs.at(view.hairStrandIndex);
  StrandView& strand = _strandsService->SpawnStrand(length, false, true, true);
  // The new material must go on where the old one left off, or the whole strand would flash for a frame.
  const float reveal = strand.meshRenderer->OwnMaterial().GetFloat(kRevealProperty);
  strand.SetUp(*_currentColorConfig);
  // Fetched again, because SetUp may have given the renderer another material than the one read
  // above.
  Material& material = strand.meshRenderer->OwnMaterial();
  material.SetFloat(kRevealProperty, reveal);
  if (_strandAlbedo) material.SetTexture(kMainTextureProperty, _strandAlbedo);
  return strand;
}

// Adds one entry per strand to each list in use, in the order of attachment, which is what lets
// ForgetLast undo by dropping the last ones.
void KtipSpawnService::Record(StrandView& strand) {
  _service->SpawnedStrands().emplace_back(strand);
  if (_service->oneToOnePaint()) {
    _spawnedColorConfigs.push_back(_currentColorConfig);
  } else {
    _hairService->AddVertexPainter(*strand.transformCached, _currentColor);
  }
  _spawnedColors.push_back(_currentColorConfig->uiColor);
}

void KtipSpawnService::ForgetLast() {
  if (!_spawnedColors.empty()) _spawnedColors.pop_back();
  // Tested apart from the other list, as this one stays empty unless the hair is painted one to
  // one.
  if (!_spawnedColorConfigs.empty()) _spawnedColorConfigs.pop_back();
}

void KtipSpawnService::Judge(KTipPointView& view) {
  const size_t wanted = IndexOf(_service->KTipPointGroup()->colorIndex);
  // Without a reference every colour is right, and the list of level strands is then not even
  // looked at.
  if (_noReferenceKtipLevel || _currentColorConfig == _service->LevelStrands().at(wanted)) {
    _service->SetCorrectCount(_service->CorrectCount() + 1);
    view.SetFinished(true);
    IKTipExtensionService::OnCorrectSpawn.Raise(
        _config->Accuracy(_service->CorrectCount(), _totalPointCount));
    _customersService->ShowFaceAnimationSuccess();
  } else {
    view.SetFinished(false);
    OnWrongHairSpawn.Raise();
    _customersService->ShowFaceAnimationFailure();
  }
}

// With groups of 4 and 3 points, the strand at index 3 moves the index to 4 and opens the second
// group. The strand at index 5 moves it to 6, the closing point, and the result is false: six
// strands for seven points.
bool KtipSpawnService::Advance() {
  const int next = _service->CurrentPointIndex() + 1;
  _service->SetCurrentPointIndex(next);
  if (next == _service->CurrentGroupsCount()) {
    // The index goes up before the change is announced, because listeners such as the window's
    // reference picture read it.
    _service->SetCurrentGroupIndex(_service->CurrentGroupIndex() + 1);
    _service->AssignGroupChanged(true);
  }
  return next < _totalPointCount - 1;
}

}  // namespace tresses
