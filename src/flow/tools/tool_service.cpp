/*
 * Holds at most one current tool, along with its animation and the strand that hangs from it, and
 * replaces each by destroying the old one first. A tool must be spawned before a strand can be
 * added, and removing the tool takes the strand away before it. The editor component further down
 * calls the same service by hand, and the installer binds it with its config.
 */
#include "flow/tools/i_tools_service.hpp"
#include "hair/strands/i_strands_service.hpp"
#include "platform/tween/tween.hpp"

namespace tresses {
namespace {

class ToolService final : public IToolsService {
 public:
  void Construct(ToolsConfig& config, IStrandsService& strandsService) {
    _config = &config;
    _strandsService = &strandsService;
  }

  Ref<ToolView> CurrentTool() const override { return _currentTool; }
  Ref<IToolAnimation> CurrentToolAnimation() const override { return _currentToolAnimation; }

  // Searches the list from the front on each call. `Fail` must not return, as there is no tool to
  // give back after it.
  const ToolConfig& GetToolById(std::string_view id) const override {
    for (const Asset<ToolConfig>& tool : _config->allTools) {
      if (tool->id == id) return *tool;
    }
    Fail("there is no tool \"{}\"", id);
  }

  ToolView& SpawnTool(std::string_view id, SceneObject* parent) override {
    // Comes before the lookup, so an unknown id fails when the old tool has already been given up.
    DestroyTool();
    ToolView& tool = Instantiate(GetToolById(id).prefab, parent);
    _currentTool = tool;
    // Replaces the old tool's animation even when the new tool has none, so the reference does not
    // stay with the previous tool.
    _currentToolAnimation = tool.Owner().GetInChildren<IToolAnimation>();
    return tool;
  }

  void DestroyTool() override {
    if (!_currentTool) return;
    DestroyStrand();
    // Has to come before the tool is destroyed: `PlierToolAnimation` cancels its tween here, which
    // would otherwise go on writing to the mesh.
    if (_currentToolAnimation) _currentToolAnimation->OnToolDestroy();
    Destroy(*_currentTool->gameObjectCached);
  }

  void AddHairStrandToTool(const StrandConfig& strandConfig) override {
    if (!_currentTool) Fail("there is no tool to hang a strand on");
    DestroyStrand();
    _strandAttached = _strandsService->SpawnStrand(strandConfig, true, false, false);
    SceneObject& strand = *_strandAttached->transformCached;
    // The parent is set first because the position and rotation that follow are relative to it.
    // Zeroing them puts the strand exactly on the pivot.
    strand.SetParent(&*_currentTool->hairStrandPivot);
    strand.SetLocalPosition(kZero);
    strand.SetLocalRotation(kNoRotation);
  }

 private:
  void DestroyStrand() {
    if (_strandAttached) Destroy(_strandAttached->Owner());
    // Cleared at once, so that a second call in the same frame finds nothing left to destroy.
    _strandAttached = nullptr;
  }

  const ToolsConfig* _config = nullptr;
  IStrandsService* _strandsService = nullptr;
  Ref<ToolView> _currentTool;
  Ref<IToolAnimation> _currentToolAnimation;
  Ref<StrandView> _strandAttached;
};

}  // namespace

/// Tries tools out from the editor.
class ToolServiceTest final : public Component {
 public:
  Optional<Ref<SceneObject>> spawnLocation;
  Id<ToolConfig> toolToSpawn;

  // Takes a pointer because the service may be absent, and the buttons test it before use.
  void Construct(IToolsService* toolsService) { _toolsService = toolsService; }

  void SpawnTool() {
    if (!_toolsService) return Log::Info("Not injected");
    _toolsService->SpawnTool(toolToSpawn, spawnLocation.Get());
  }

  void DeleteTool() {
    if (_toolsService) _toolsService->DestroyTool();
  }

  void ScaleTool() {
    if (!_toolsService || !_toolsService->CurrentTool()) return;
    TweenScale(_toolsService->CurrentTool()->Owner(), 1.3f, 0.3f).Loop(ELoop::Restart);
  }

  REFLECT(ToolServiceTest, spawnLocation, toolToSpawn, SpawnTool, DeleteTool, ScaleTool)

 private:
  IToolsService* _toolsService = nullptr;
};

REGISTER_TYPE(ToolView);
REGISTER_TYPE(ToolConfig);
REGISTER_TYPE(ToolsConfig);
REGISTER_TYPE(ToolServiceTest);

void ToolsConfig::Check(const Checker&) const {
  // Makes the id of each listed tool available to `Id<ToolConfig>` fields such as `toolToSpawn`.
  for (const Asset<ToolConfig>& tool : allTools) OfferId<ToolConfig>(tool->id);
}

void ToolsInstaller::InstallBindings(Container& container) {
  container.BindInstance(*config);
  container.Bind<IToolsService, ToolService>(ECreation::NonLazy);
}

}  // namespace tresses
