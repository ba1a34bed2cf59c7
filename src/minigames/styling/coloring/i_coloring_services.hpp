#pragma once

#include "hair/model/hair_config.hpp"
#include "platform/physics/collider.hpp"

namespace tresses {

class HairColoringButtonView;
class HairColoringTriggerPointer;
struct HairColorGradientConfig;

/// The colouring game: dyes the final hairstyle and the bangs with each swatch that reaches a pointer.
class IHairColoringService : public Service {
 public:
  /// First thing in `Begin`, and last thing in `End`.
  Event<> OnBegin, OnEnd;

  /// The pointers to listen to. They must be given while `OnBegin` is raised.
  virtual void AssignTriigerPointers(HairColoringTriggerPointer& top, HairColoringTriggerPointer& bottom,
                                     HairColoringTriggerPointer& solo) = 0;
  /// Lays the gradient on the hair. Its second colour starts as a copy of the first.
  virtual void AssignColorData(const HairColorGradientConfig& gradient) = 0;
  virtual void PlayTriggerSound() = 0;

  /// The colours last chosen at the top or solo pointer and at the bottom one, in any game.
  virtual Color FirstColor() const = 0;
  virtual Color SecondColor() const = 0;
  /// The same within the latest game. Until one is chosen, it is the colour that the hair came with.
  virtual const Asset<HairColorConfig>& topHairColorConfig() const = 0;
  virtual const Asset<HairColorConfig>& bottomHairColorConfig() const = 0;
};

/// Finds a swatch by its trigger volume.
class IHairColorButtonService : public Service {
 public:
  /// A volume that is known already keeps its first view.
  virtual void AddButton(Collider& volume, HairColoringButtonView& view) = 0;
  /// Fails for a volume that is not known.
  virtual HairColoringButtonView& GetButtonView(const Collider& volume) const = 0;
  virtual void RemoveButton(const HairColoringButtonView& view) = 0;
  virtual size_t ButtonCount() const = 0;
};

}  // namespace tresses
