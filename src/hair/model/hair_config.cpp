/*
 * Finds hairstyles by type and id, and checks the lists they come from. Initialize has to run
 * before a lookup by type, which reads the index it fills; the lookup by config walks the list
 * itself.
 */
#include "hair/model/hair_config.hpp"

#include "hair/model/hair_view.hpp"

namespace tresses {

REGISTER_TYPE(HairBaseConfig);
REGISTER_TYPE(HairColorConfig);
REGISTER_TYPE(HairConfig);

void HairConfig::Initialize() {
  for (const Asset<HairBaseConfig>& style : _hairBases) {
    // If two styles had the same type and id, the later one would replace the earlier.
    if (style->type != EHairType::None) _stylesByType[style->type][style->id] = style;
  }
}

Asset<HairBaseConfig> HairConfig::GetHairBase(EHairType type, std::string_view id) const {
  if (type == EHairType::None) return nullptr;
  if (const auto styles = _stylesByType.find(type); styles != _stylesByType.end()) {
    if (const auto found = styles->second.find(id); found != styles->second.end()) return found->second;
  }
  Fail("there is no {} hairstyle \"{}\"", EnumName(type), id);
}

Asset<HairBaseConfig> HairConfig::GetHairBase(const HairBaseConfig& hairBaseConfig) const {
  for (const Asset<HairBaseConfig>& style : _hairBases) {
    // Only the id is compared, so when two types share one, the order of the list decides.
    if (style->id == hairBaseConfig.id) return style;
  }
  return nullptr;
}

void HairConfig::Check(const Checker& check) const {
  std::vector<std::string> keys;
  for (const Asset<HairBaseConfig>& style : _hairBases) {
    if (style->type != EHairType::None)
      keys.push_back(fmt::format("{} {}", EnumName(style->type), style->id));
    if (style->type == EHairType::Final) OfferId<HairBaseConfig>(style->id);
  }
  check.Unique(keys, "_hairBases", [](const std::string& key) { return key; });
  check.That(maxDisplacementDistance > 0, "maxDisplacementDistance", "must be above 0");
  for (const Asset<HairColorConfig>& color : hairColors) OfferId<HairColorConfig>(color->id);
}

}  // namespace tresses
