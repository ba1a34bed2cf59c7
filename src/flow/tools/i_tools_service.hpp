#pragma once

#include "flow/tools/tools_config.hpp"

namespace tresses {

struct StrandConfig;

/// Owns the one tool in the player's hand. The mini-games move it.
class IToolsService : public Service {
 public:
  /// A destroyed tool reads as none from the end of that frame on.
  virtual Ref<ToolView> CurrentTool() const = 0;
  /// The first of that id. Fails when there is none.
  virtual const ToolConfig& GetToolById(std::string_view id) const = 0;
  /// None for a tool that has no animation.
  virtual Ref<IToolAnimation> CurrentToolAnimation() const = 0;

  /// Replaces the held tool. `parent` may be null.
  virtual ToolView& SpawnTool(std::string_view id, SceneObject* parent) = 0;
  /// Its strand goes with it.
  virtual void DestroyTool() = 0;
  /// Replaces the strand that hangs from the held tool, by one in the hair's colour.
  virtual void AddHairStrandToTool(const StrandConfig& strandConfig) = 0;
};

}  // namespace tresses
