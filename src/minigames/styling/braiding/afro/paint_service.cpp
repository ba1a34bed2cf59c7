/*
 * Turns drags and segment events into painting on the afro. Begin finds the afro and subscribes to
 * the tool and the drag, StartSegment picks the paintable that receives the brush, and SetHeld
 * switches it with the finger. EndSegment hands the paintable over to its final fade, and End
 * undoes the subscriptions.
 */
#include "minigames/styling/braiding/afro/paint_service.hpp"

namespace tresses {
namespace {

/// Seconds; by then the hair has changed to its final style.
constexpr float kBraidedHairDelay = 1;

}  // namespace

void HairBraidingPaintService::Construct(IHairBraidingService& service, IHairService& hairService,
                                         IHairBraidingToolMoveService& toolMoveService,
                                         IPlayerControlService& playerControlService,
                                         IToolsService& toolsService,
                                         IGameplayStatesService& gameplayStatesService) {
  _hairService = &hairService;
  _toolMoveService = &toolMoveService;
  _drag = &playerControlService.DragModule();
  _toolsService = &toolsService;
  _gameplayStatesService = &gameplayStatesService;
  service.OnBegin.Add(this, &HairBraidingPaintService::Begin);
  service.OnEnd.Add(this, &HairBraidingPaintService::End);
}

void HairBraidingPaintService::Begin() {
  // The final style may not be showing yet.
  _afroView = _hairService->Hair()->Owner().GetInChildren<HairBraidingAfro>(EInclude::InactiveToo);
  if (!_afroView) Fail("the hairstyle \"{}\" cannot be braided", _hairService->HairFinalConfig()->id);
  // A drag or a segment may start within this delay, so the handlers below are added without
  // waiting for it.
  _gameplayStatesService->DelayInState(kBraidedHairDelay, [this] { ShowBraidedHair(); });
  _toolMoveService->OnSegmentStart.Add(this, &HairBraidingPaintService::StartSegment);
  _toolMoveService->OnSegmentEnd.Add(this, &HairBraidingPaintService::EndSegment);
  _drag->OnDragStarted.Add(this, [this] { SetHeld(true); });
  _drag->OnDragEnded.Add(this, [this] { SetHeld(false); });
}

void HairBraidingPaintService::End() {
  // This must come before the paintable is cleared, because SetHeld reaches only the current one.
  SetHeld(false);
  _currentPaintable = nullptr;
  _toolMoveService->OnSegmentStart.RemoveAll(this);
  _toolMoveService->OnSegmentEnd.RemoveAll(this);
  _drag->OnDragStarted.RemoveAll(this);
  _drag->OnDragEnded.RemoveAll(this);
}

void HairBraidingPaintService::ShowBraidedHair() {
  _afroView->braidedHair->SetActive(true);
  _afroView->scalpHair->SetActive(false);
  // Stops the brush's work on all parts, so that only the current one can be switched on again
  // below.
  for (const auto& paintable : _afroView->segmentViews) paintable->SetPainting(false);
  // A finger that came down early moves the tool, so it must paint too.
  SetHeld(_held);
}

// Gives the brush but does not start the painting; that waits for the next SetHeld.
void HairBraidingPaintService::StartSegment(int index) {
  _currentPaintable = _afroView->segmentViews.at(index);
  _currentPaintable->brush = _toolsService->CurrentTool()->Owner().GetInChildren<Afro_Brush>();
}

void HairBraidingPaintService::EndSegment(int index) {
  Afro_PaintableObject& paintable = *_afroView->segmentViews.at(index);
  // Without a brush the part can no longer be painted, and the final fade needs none. Letting go
  // afterwards does not stop that fade, since SetPainting keeps a fading part enabled.
  paintable.brush = nullptr;
  paintable.AutoComplete();
}

void HairBraidingPaintService::SetHeld(bool held) {
  _held = held;
  if (_currentPaintable) _currentPaintable->SetPainting(held);
}

}  // namespace tresses
