/*
 * Describes the tools as data: each config pairs an id with a prefab, and the list of them is what
 * the installer binds for the service to search.
 */
#pragma once

#include <string>
#include <vector>

#include "flow/tools/tool_view.hpp"
#include "platform/content/id.hpp"
#include "platform/inject/installer.hpp"
#include "platform/scene/template.hpp"

namespace tresses {

/// An `Id<ToolConfig>` names one that `ToolsConfig` lists.
struct ToolConfig : Config {
  std::string id;
  Template<ToolView> prefab;

  REFLECT(ToolConfig, id, prefab)
};

struct ToolsConfig : Config {
  // Searched from the front, so the later of two tools that share an id cannot be reached by it.
  std::vector<Asset<ToolConfig>> allTools;

  void Check(const Checker& check) const override;

  REFLECT(ToolsConfig, allTools)
};

struct ToolsInstaller : Installer {
  Asset<ToolsConfig> config;

  void InstallBindings(Container& container) override;

  REFLECT(ToolsInstaller, config)
};

}  // namespace tresses
