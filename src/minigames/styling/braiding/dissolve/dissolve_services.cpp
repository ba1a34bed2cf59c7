/*
 * Dissolves an afro strand by strand as the tool touches it. The strands service pairs each
 * collider with its renderer; the dissolve service looks up the touched collider there, fades its
 * strand and takes the pair out. When a segment ends, the strands still listed fade together.
 * Begin and End bracket the subscriptions, and InitializeSegment prepares one segment at a time.
 */
#include "minigames/styling/braiding/dissolve/dissolve_services.hpp"

#include <algorithm>

#include "minigames/styling/braiding/tool/tool_parts.hpp"
#include "platform/tween/tween.hpp"

namespace tresses {
namespace {

const PropertyId kOpacity = "_Opacity";
/// All the strands of a segment may fade at once.
constexpr size_t kMostTweens = 800;

}  // namespace

void HairBraidingStrandsService::AddStrand(Collider& volume, Renderer& strand) {
  // A volume has at most one strand: adding it again keeps the first and ignores the second.
  if (!GetStrand(volume, false)) _strands.emplace_back(volume, strand);
}

// Returns null for an unknown volume. With `remove` the pair also leaves the list, so the next
// lookup of that volume gives null.
Ref<Renderer> HairBraidingStrandsService::GetStrand(const Collider& volume, bool remove) {
  const auto found = std::find_if(_strands.begin(), _strands.end(),
                                  [&](const auto& entry) { return entry.first.Get() == &volume; });
  if (found == _strands.end()) return nullptr;
  // Copied before the erase, which invalidates the iterator.
  const Ref<Renderer> strand = found->second;
  if (remove) _strands.erase(found);
  return strand;
}

void HairBraidingDissolveService::Construct(HairBraidingConfig& config, IHairBraidingService& service,
                                            IHairService& hairService,
                                            IHairBraidingStrandsService& strandsService,
                                            IHairBraidingToolMoveService& toolMoveService,
                                            IHapticFeedbackService& hapticsService) {
  _config = &config;
  _hairService = &hairService;
  _strandsService = &strandsService;
  _toolMoveService = &toolMoveService;
  _hapticsService = &hapticsService;
  Tweens::Reserve(kMostTweens);
  service.OnBegin.Add(this, &HairBraidingDissolveService::Begin);
  service.OnEnd.Add(this, &HairBraidingDissolveService::End);
}

void HairBraidingDissolveService::Begin() {
  // This event belongs to the class, not to one tool, so End must remove the handler or it would
  // outlive the game.
  HairBraidingToolTrigger::OnToolContact.Add(this, &HairBraidingDissolveService::HairDissolve);
  _toolMoveService->OnSegmentStart.Add(this, &HairBraidingDissolveService::InitializeSegment);
  _toolMoveService->OnSegmentEnd.Add(this, &HairBraidingDissolveService::AutoComplete);
  _afroView = _hairService->Hair()->Owner().GetInChildren<HairBraidingAfroView>(EInclude::InactiveToo);
  _afroView->braidedHair->SetActive(true);
  _afroView->scalpHair->SetActive(false);
  for (const Ref<HairBraidingSegmentView>& segment : _afroView->segmentViews) {
    segment->strandsService = _strandsService;
    // Colliders stay off until their own segment starts, so that the tool does not dissolve hair
    // of a later braid in passing.
    segment->ColliderActiveState(false);
  }
}

void HairBraidingDissolveService::End() {
  HairBraidingToolTrigger::OnToolContact.RemoveAll(this);
  _toolMoveService->OnSegmentStart.RemoveAll(this);
  _toolMoveService->OnSegmentEnd.RemoveAll(this);
}

void HairBraidingDissolveService::InitializeSegment(int index) {
  HairBraidingSegmentView& segment = *_afroView->segmentViews.at(index);
  segment.Initialize();
  segment.ColliderActiveState(true);
}

void HairBraidingDissolveService::HairDissolve(Collider& volume) {
  // Switched off first, even if no strand is found, so that the same volume is not touched again.
  volume.SetEnabled(false);
  // Taking the pair out also keeps AutoComplete from starting a second fade on a strand that is
  // already fading.
  const Ref<Renderer> strand = _strandsService->GetStrand(volume, true);
  if (!strand) return;
  Fade(*strand);
  _hapticsService->TriggerStrandBraiding();
}

void HairBraidingDissolveService::AutoComplete() {
  // Fades what the tool missed, without the haptic pulse that a touched strand gives.
  for (const auto& [volume, strand] : _strandsService->strandsList()) Fade(*strand);
}

void HairBraidingDissolveService::Fade(Renderer& strand) const {
  // `dissolveSpeed` is used as a duration, so a larger value makes the fade slower: 2 takes the
  // opacity from 1 to 0 in two seconds.
  TweenValue(strand, 1.0f, 0, _config->dissolveSpeed,
             [&strand](float opacity) { strand.OwnMaterial().SetFloat(kOpacity, opacity); });
}

}  // namespace tresses
