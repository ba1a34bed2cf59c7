#pragma once

#include "hair/model/i_hair_service.hpp"
#include "minigames/styling/braiding/braiding_config.hpp"
#include "minigames/styling/braiding/dissolve/dissolve_views.hpp"
#include "minigames/styling/braiding/i_braiding_services.hpp"
#include "services/haptics/i_haptic_feedback_service.hpp"

// Another way for an afro to go: whole strands fade as the tool touches them. To use it, bind these two in
// place of the paint service, and give the hair a `HairBraidingAfroView`.
namespace tresses {

class HairBraidingStrandsService final : public IHairBraidingStrandsService {
 public:
  const Strands& strandsList() const override { return _strands; }
  int GetCount() const override { return static_cast<int>(_strands.size()); }
  void ClearList() override { _strands.clear(); }
  void AddStrand(Collider& volume, Renderer& strand) override;
  Ref<Renderer> GetStrand(const Collider& volume, bool remove) override;
  void RemoveStrand(const Collider& volume) override { GetStrand(volume, true); }

 private:
  Strands _strands;
};

class HairBraidingDissolveService final : public IHairBraidingDissolveService {
 public:
  void Construct(HairBraidingConfig& config, IHairBraidingService& service, IHairService& hairService,
                 IHairBraidingStrandsService& strandsService, IHairBraidingToolMoveService& toolMoveService,
                 IHapticFeedbackService& hapticsService);

 private:
  void Begin();
  void End();
  void InitializeSegment(int index);
  void HairDissolve(Collider& volume);
  void AutoComplete();
  void Fade(Renderer& strand) const;

  const HairBraidingConfig* _config = nullptr;
  IHairService* _hairService = nullptr;
  IHairBraidingStrandsService* _strandsService = nullptr;
  IHairBraidingToolMoveService* _toolMoveService = nullptr;
  IHapticFeedbackService* _hapticsService = nullptr;
  Ref<HairBraidingAfroView> _afroView;
};

}  // namespace tresses
