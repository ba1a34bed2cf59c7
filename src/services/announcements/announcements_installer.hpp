/*
 * Declares the label that shows an announcement, the config with its looks and words, and the
 * installer that binds this config and the service.
 */
#pragma once

#include "platform/inject/installer.hpp"
#include "platform/scene/template.hpp"
#include "platform/ui/label.hpp"

namespace tresses {

class AnnouncementLabel final : public Component {
 public:
  Ref<Label> label;

  void Show(std::string_view text, Color color) const {
    label->SetText(text);
    label->color = color;
  }

  REFLECT(AnnouncementLabel, label)
};

struct AnnouncementsConfig : Config {
  /// Switches the praise, but not the warning.
  bool showAnnouncements = true;
  // `noCashPrefab` may stay empty, as the spawner then falls back to `labelPrefab`, which has no
  // such fallback itself.
  Template<AnnouncementLabel> labelPrefab, noCashPrefab;
  Color defaultColor, noCashColor;
  /// The words of praise.
  std::vector<std::string> stateFinished;

  REFLECT(AnnouncementsConfig, showAnnouncements, labelPrefab, noCashPrefab, defaultColor, noCashColor,
          stateFinished)
};

struct AnnouncementsInstaller : Installer {
  Asset<AnnouncementsConfig> config;

  void InstallBindings(Container& container) override;

  REFLECT(AnnouncementsInstaller, config)
};

}  // namespace tresses
