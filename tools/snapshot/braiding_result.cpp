#include "hair/model/hair_base_view.hpp"
#include "hair/model/hair_config.hpp"
#include "minigames/styling/braiding/afro/paintable.hpp"

namespace tresses {

/// Grows a braided style as a finished braiding game leaves it: the afro worn away and each braid whole under
/// its cuff. The style's template shows the afro that she comes with until the game reveals the braids.
class BraidingResult final : public Component {
 public:
  Asset<HairBaseConfig> style;
  Asset<Material> material;

  REFLECT(BraidingResult, style, material)

 private:
  void OnCreated() override {
    HairBaseView& hair = Instantiate(style->prefab, &Owner());
    hair.Initialize(material, style->replaceOnlyFirstMaterial);
    const auto* afro = hair.Owner().Get<HairBraidingAfro>();
    if (!afro) Fail("the style \"{}\" is not braided", style->id);
    afro->braidedHair->SetActive(true);
    afro->scalpHair->SetActive(false);
    for (const Ref<Afro_PaintableObject>& curls : afro->segmentViews) curls->Owner().SetActive(false);
  }
};

REGISTER_TYPE(BraidingResult);

}  // namespace tresses
