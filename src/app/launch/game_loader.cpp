/*
 * Sets up the publisher's SDK and leads from the start-up scene to the game's own. Loading begins
 * in the loader's first frame or, if it is told to wait, once the flags are announced. The arrival
 * of the core scene then triggers the rest.
 */
#include "app/launch/remote_config_controller.hpp"
#include "platform/scene/scenes.hpp"
#include "platform/sdk/publisher_sdk.hpp"

namespace tresses {

class NarvoInitializer final : public Component {
  void OnCreated() override { IPublisherSdk::Get().SetUpCore(); }

  REFLECT(NarvoInitializer)
};
REGISTER_TYPE(NarvoInitializer);

/// Brings in the game's scenes and then unloads the start-up scene. It must be created before the flags'
/// controller, which may resolve them in its created step.
class NarvoGameLoader final : public Component {
 public:
  bool waitForRemoteConfiguration = false;
  std::string coreSceneName = "Core";
  std::vector<std::string> additionalScenesToLoad;

  void Check(const Checker& check) const override {
    const auto checkScene = [&](const std::string& name, std::string_view field) {
      check.That(Scenes::Exists(name), field, fmt::format("the project has no scene \"{}\"", name));
    };
    checkScene(coreSceneName, "coreSceneName");
    for (const std::string& name : additionalScenesToLoad) checkScene(name, "additionalScenesToLoad");
  }

  REFLECT(NarvoGameLoader, waitForRemoteConfiguration, coreSceneName, additionalScenesToLoad)

 private:
  static constexpr int kStartupScene = 0;

  void OnCreated() override {
    NarvoRemoteConfigController::RemoteConfigLoaded.Add(this, &NarvoGameLoader::OnRemoteConfigLoaded);
    Scenes::OnLoaded().Add(this, &NarvoGameLoader::HandleSceneLoaded);
  }

  void OnFirstFrame() override {
    if (!waitForRemoteConfiguration) HandleLoadScenes();
  }

  void OnRemoteConfigLoaded() {
    // The event's argument is not taken, so flags settled by a timeout or a saved override start
    // the game just as fetched ones do.
    if (waitForRemoteConfiguration) HandleLoadScenes();
  }

  void HandleLoadScenes() const { Scenes::Load(coreSceneName); }

  void HandleSceneLoaded(const std::string& loadedScene) {
    // This handler also hears of the additional scenes it loads itself. Without this test, each of
    // their arrivals would request them all again.
    if (loadedScene != coreSceneName) return;
    for (const std::string& name : additionalScenesToLoad) Scenes::Load(name);
    Scenes::Unload(kStartupScene);
  }
};
REGISTER_TYPE(NarvoGameLoader);

}  // namespace tresses
