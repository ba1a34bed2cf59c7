#pragma once

#include "hair/model/hair_config.hpp"
#include "hair/strands/strands_config.hpp"

namespace tresses {

/// One length of strand that can be offered for one hairstyle.
struct HairExtensionLength {
  Asset<StrandConfig> strandConfig;
  Asset<HairBaseConfig> hairConfig;

  REFLECT(HairExtensionLength, strandConfig, hairConfig)
};

struct HairExtensionBaseHairToLength {
  std::string id;
  std::vector<HairExtensionLength> strandConfigs;

  REFLECT(HairExtensionBaseHairToLength, id, strandConfigs)
};

/// For a choice of length, which no window offers.
struct HairExtensionLengthsAndHairConfig : Config {
  std::vector<HairExtensionBaseHairToLength> baseHairToLengths;

  REFLECT(HairExtensionLengthsAndHairConfig, baseHairToLengths)
};

}  // namespace tresses
