#pragma once

#include "hair/model/hair_view.hpp"

namespace tresses {

class CustomerView;

/// Gives each customer the hair that her stage prescribes.
class IHairService : public Service {
 public:
  Event<> OnHairSpawned;

  /// The latest customer's hair, and what it was made from.
  virtual Ref<HairView> Hair() const = 0;
  virtual const Asset<HairBaseConfig>& HairStartingConfig() const = 0;
  virtual const Asset<HairBaseConfig>& HairLiftedConfig() const = 0;
  virtual const Asset<HairBaseConfig>& HairFinalConfig() const = 0;
  virtual const Asset<tresses::HairColorConfig>& HairColorConfig() const = 0;

  /// The first listed style with the same id, or none.
  virtual Asset<HairBaseConfig> GetHairBase(const HairBaseConfig& hairBaseConfig) const = 0;
  /// Fails for an unknown id.
  virtual Asset<HairBaseConfig> GetFinalHairBase(std::string_view id) const = 0;

  virtual void SpawnHairForCustomer(CustomerView& customer) = 0;
  /// The same hair as she came in with. It does not become `Hair`, and is not announced.
  virtual void SpawnHairCopyForCustomer(CustomerView& customer) = 0;

  /// These change the final style.
  virtual void ChangeHairColor(const tresses::HairColorConfig& colorConfig) = 0;
  virtual void HideFrontHair() = 0;

  /// The K-tips' colours, on their way into the final style. These fail for a style that has no painter.
  virtual void AddVertexPainter(SceneObject& ktipTransform, Color color) = 0;
  virtual void AddOneToOneColors(std::vector<Asset<StrandConfig>> colors) = 0;
  virtual void RemovePainter(const SceneObject& ktipTransform) = 0;
  virtual void DoVertexPainting(bool oneToOne) = 0;

  virtual void SetHairColorArray(std::vector<Color> hairColors) = 0;
};

}  // namespace tresses
