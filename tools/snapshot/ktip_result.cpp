#include "hair/model/hair_base_view.hpp"
#include "hair/painting/vertex_painting.hpp"
#include "minigames/path/ktip/ktip_config.hpp"
#include "minigames/shared/choose_by_id.hpp"

namespace tresses {

/// Grows the hair that a flawless K-tip game leaves, for the pictures that the player is to match and those
/// of her afterwards. Its object is her head, facing as she faces: the strands are placed as the layout has
/// them round the head in the chair.
class KTipResult final : public Component {
 public:
  Asset<StageConfig> stage;
  Asset<KTipExtensionConfig> config;
  /// As the game's window has them.
  std::vector<Color> colorChannels;
  /// The style to paint, if not the stage's final one: so that the choices before the game show the streaks
  /// too.
  Optional<Asset<HairBaseConfig>> style;

  REFLECT(KTipResult, stage, config, colorChannels, style)

 private:
  void OnCreated() override {
    HairBaseView& style = Instantiate((this->style ? this->style : stage->hairFinal)->prefab, &Owner());
    style.Initialize(stage->hairColor->material, false);
    auto& painter = *style.Owner().GetInChildren<VertexPeinting>();
    AttachStrands(painter);
    if (config->IsOneToOne(*stage)) return painter.PaintOneToOne();

    config->AddKtipColorsToMaterial(*stage, style.additionalRenderers);
    for (const Ref<Renderer>& renderer : style.additionalRenderers) {
      renderer->OwnMaterial().SetFloat(kUseKtipsProperty, 1);
    }
    painter.Initialize();
    painter.PaintVertexPerCollider();
  }

  /// Empty objects stand for the strands, which have faded by the time that the hair is let down.
  void AttachStrands(VertexPeinting& painter) const {
    const KTipPointList& layout = Instantiate(ChooseById(config->pointList, stage->ktipId),
                                              {Owner().Position(), Owner().Rotation()}, &Owner());
    layout.Owner().SetActive(false);
    for (int point = 0; point < layout.PointCount() - 1; ++point) {
      const size_t color =
          IndexOf(layout.pointTransform[point]->Parent()->Require<KTipPointGroup>().colorIndex);
      SceneObject& strand = CreateObject("Strand", &Owner());
      config->PlaceStrand(strand, layout, point);
      painter.AddColliders(strand, colorChannels.at(color));
      painter.oneToOneColorConfigs.push_back(config->FindColor(stage->ktipColorsId.at(color)));
    }
  }
};

REGISTER_TYPE(KTipResult);

}  // namespace tresses
