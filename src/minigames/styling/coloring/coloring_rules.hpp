#pragma once

#include "minigames/styling/coloring/coloring_config.hpp"

namespace tresses {

/// The id of a style button that is shown but refused.
inline constexpr std::string_view kLockedColoringStyle = "Locked";

/// What choosing a style selects.
struct ColoringStyle {
  std::string_view id;
  Asset<HairColorGradientConfig> ColorDataConfig::*gradient;
  /// Keys of the translation table; empty for a style of one colour.
  std::string_view topLabel, bottomLabel;
  /// Whether a player who has never finished a colouring is shown how to drag the top tray.
  bool hintsTopTray = false;

  bool IsSolo() const { return topLabel.empty(); }
};

/// Null for an id that names no style.
const ColoringStyle* FindColoringStyle(std::string_view id);
/// Whether the stage's final hairstyle rules the style out.
bool IsColoringStyleBlocked(std::string_view id, const StageConfig& stage);
bool CanChooseColoringStyle(std::string_view id, const StageConfig& stage);

/// How many of the request's `colorIds` count. A request of which none does cannot be met.
size_t JudgedColorCount(const CustomerRequestConfig& request);
bool CheckCorrectColor(const CustomerRequestConfig& request, const HairColorConfig& top,
                       const HairColorConfig& bottom);

inline bool CompareIds(std::string_view a, std::string_view b) { return a == b; }
/// Whether red, green and blue agree in their first three decimals.
bool CompareColors(Color a, Color b);

}  // namespace tresses
