/*
 * Holds the table of colouring styles and the rules for choosing a style and judging its colours.
 * Everything here is a pure function of its arguments and that table.
 */
#include "minigames/styling/coloring/coloring_rules.hpp"

namespace tresses {
namespace {

constexpr std::string_view kHalfNHalf = "HalfNHalf";
const auto kHairWithoutHalves = RequiredId<HairBaseConfig>("Oregano_Long");

constexpr ColoringStyle kStyles[] = {
    {"Solid", &ColorDataConfig::solidGradientData, "", ""},
    {"Balayage", &ColorDataConfig::solidGradientData, "TRAY_BASE", "TRAY_HIGHLIGHTS"},
    {kHalfNHalf, &ColorDataConfig::halfNHalfGradientData, "TRAY_LEFT", "TRAY_RIGHT", true},
    {"Ombre", &ColorDataConfig::ombreGradientData, "TRAY_TOP", "TRAY_DOWN", true},
};

}  // namespace

const ColoringStyle* FindColoringStyle(std::string_view id) {
  for (const ColoringStyle& style : kStyles) {
    // Points into the constant table, so the result stays valid and nobody has to free it.
    if (style.id == id) return &style;
  }
  return nullptr;
}

bool IsColoringStyleBlocked(std::string_view id, const StageConfig& stage) {
  return id == kHalfNHalf && stage.hairFinal->id == kHairWithoutHalves;
}

bool CanChooseColoringStyle(std::string_view id, const StageConfig& stage) {
  // Only rules ids out: one that is missing from the table passes here, and
  // `HairColorStyleConfig::Check` is what reports it.
  return id != kLockedColoringStyle && !IsColoringStyleBlocked(id, stage);
}

size_t JudgedColorCount(const CustomerRequestConfig& request) {
  const size_t entries = request.promptImagesColors.size();
  // 0, 1 and 2 entries give that same count, but 3 or more give 1.
  return entries > 2 ? 1 : entries;
}

bool CheckCorrectColor(const CustomerRequestConfig& request, const HairColorConfig& top,
                       const HairColorConfig& bottom) {
  const size_t judged = JudgedColorCount(request);
  // Keeps the indexing below within `colorIds`.
  if (judged == 0 || request.colorIds.size() < judged) return false;
  return request.colorIds[0]->id == top.id && (judged == 1 || request.colorIds[1]->id == bottom.id);
}

bool CompareColors(Color a, Color b) {
  // The conversion cuts off and doesn't round: 0.1234 and 0.1239 both become 123 and agree, while
  // 0.1999 and 0.2001 become 199 and 200 and differ.
  const auto thousandths = [](Color color) { return glm::ivec3(Vec3(color.r, color.g, color.b) * 1000.0f); };
  return thousandths(a) == thousandths(b);
}

}  // namespace tresses
