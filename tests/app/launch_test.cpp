/*
 * Checks how the start-up scene settles the feature flags and hands over to the game. The
 * fixture's defaults are A off, B and C on, which `Flags` reads as "011", and a listener notes
 * each load signal with its time in `signals`. The tests vary the remote values, the saved
 * override or the start-up scene itself, launch, and compare flags, signals and loaded scenes.
 */
#include "app/launch/remote_config_controller.hpp"
#include "platform/host/application.hpp"
#include "platform/ui/label.hpp"
#include "support/game_test.hpp"

namespace tresses {
namespace {

using testing::Contains;
using testing::StartsWith;

class LaunchTest : public GameTest {
 protected:
  LaunchTest() {
    Patch("configs/feature_flags.json", R"({"configurableFeatures": [{"featureId": "A"},
        {"featureId": "B", "featureState": true}, {"featureId": "C", "featureState": true}]})");
    // The event is static and does not belong to a host, so this one subscription serves all
    // launches of a test.
    NarvoRemoteConfigController::RemoteConfigLoaded.Add(
        &_listener, [this](bool fetched) { signals += fmt::format("{} at {:.1f};", fetched, Time::Now()); });
  }

  // Both arguments are the JSON bodies of components, so "{}" leaves one at its defaults. The
  // doubled braces are how the formatter writes a single one.
  void UseStartup(std::string_view loader, std::string_view controller) {
    content.Write("scenes/startup.json", fmt::format(R"({{"objects": [{{"name": "Launch", "components": {{
        "NarvoInitializer": {{}}, "NarvoGameLoader": {}, "NarvoRemoteConfigController": {}}}}}]}})",
                                                     loader, controller));
  }
  static std::string Flags() {
    std::string digits;
    for (const char* id : {"A", "B", "C"})
      digits += Resolve<NarvoRemoteConfig>().IsFeatureEnabled(id) ? "1" : "0";
    return digits;
  }

  std::string signals;

 private:
  Object _listener;
};

TEST_F(LaunchTest, ResolvesTheFlagsOnceAndThenSwapsTheStartupSceneForTheGame) {
  struct Case {
    const char *sdk, *save, *signals, *flags;
    size_t warnings;
  };
  // The first case shows that letter case and outer spaces do not matter. In the second, "yes" and
  // "" leave B and C at their defaults with a warning for each. A delay of null or 4.5 s runs into
  // the time-out at 4 s. In the override ";1;0;1" the empty first entry leaves A at its default,
  // and the fourth has no flag to go to.
  const Case cases[] = {
      {R"({"remoteValues": {"A": " TRUE ", "B": "0", "C": "fAlse"}})", "{}", "true at 0.0;", "100", 0},
      {R"({"remoteFetchDelay": 1.5, "remoteValues": {"A": "1", "B": "yes", "C": ""}})", "{}", "true at 1.5;",
       "111", 2},
      {R"({"remoteFetchDelay": null})", "{}", "false at 4.0;", "011", 3},
      {R"({"remoteFetchDelay": 4.5})", "{}", "false at 4.0;", "011", 3},
      {R"({"remoteFetchDelay": 0})", R"({"overrideTestGroup": "1;true"})", "false at 0.0;", "101", 0},
      {"{}", R"({"overrideTestGroup": ";1;0;1"})", "false at 0.0;", "010", 0},
      // Not a text: the save is set aside, and the flags are resolved as though there were none.
      {"{}", R"({"overrideTestGroup": 1})", "true at 0.0;", "111", 3},
  };
  for (const Case& expected : cases) {
    SCOPED_TRACE(std::string(expected.sdk) + expected.save);
    // The old host goes before the records are cleared, so that nothing it reports on its way out
    // counts for the next case.
    host.reset();
    signals.clear();
    log.warnings.clear();
    // Patches add up from case to case. The last case patches nothing, yet expects "111": it still
    // has the remote values of the second case and the delay of 0 from the fifth.
    Patch("configs/sdk.json", expected.sdk);
    WriteSave(expected.save);

    LaunchGame();
    EXPECT_TRUE(Scenes::IsLoaded("Core"));
    EXPECT_FALSE(Scenes::IsLoaded("Startup"));
    EXPECT_NE(Scenes::Find("PlayerLoop"), nullptr)
        << "it was made while the start-up scene was the active one";
    EXPECT_EQ(log.warnings.size(), expected.warnings);
    // The extra second would bring out a repeated signal, since the expected text holds exactly
    // one.
    host->Run(1);
    EXPECT_EQ(signals, expected.signals);
    EXPECT_EQ(Flags(), expected.flags);
  }
}

TEST_F(LaunchTest, WithoutWaitingCoreLoadsAtOnceWithTheDefaults) {
  Patch("configs/sdk.json", R"({"remoteFetchDelay": null})");
  // The loader's "{}" does not ask for waiting, so Core loads although the fetch never answers,
  // and the flags read are the defaults.
  UseStartup("{}", R"({"remoteConfigFile": "configs/feature_flags.json"})");
  StartEngine();
  host->engine.Launch();
  host->Step(2);

  EXPECT_EQ(Flags(), "011");
  EXPECT_FALSE(Scenes::IsLoaded("Startup") || Scenes::IsLoaded("Studio"));
}

TEST_F(LaunchTest, WaitingWithoutANetworkLoadsCoreAtTheTimeOutAndOnlyCoreLoadsTheRest) {
  Patch("configs/sdk.json", R"({"remoteFetchDelay": null})");
  UseStartup(R"({"waitForRemoteConfiguration": true, "additionalScenesToLoad": ["Studio"]})",
             R"({"remoteConfigFile": "configs/feature_flags.json"})");
  StartEngine();
  host->engine.Launch();
  // Stops just short of the time-out at 4 s; the 0.2 s further down carry the clock past it.
  host->Run(3.9f);
  // Raised by hand for a scene other than Core, which must not set off the loading of the
  // additional scenes.
  Scenes::OnLoaded().Raise("Salons");
  host->Step();
  EXPECT_TRUE(Scenes::IsLoaded("Startup"));
  EXPECT_FALSE(Scenes::IsLoaded("Core") || Scenes::IsLoaded("Studio"));

  host->Run(0.2f);
  EXPECT_EQ(signals, "false at 4.0;");
  EXPECT_TRUE(Scenes::IsLoaded("Core") && Scenes::IsLoaded("Studio"));
  EXPECT_FALSE(Scenes::IsLoaded("Startup"));
}

TEST_F(LaunchTest, AMissingFlagAssetIsLoggedAndTheGameStillStarts) {
  UseStartup(R"({"waitForRemoteConfiguration": true, "additionalScenesToLoad": ["Studio"]})", "{}");
  for (const char* save : {"{}", R"({"overrideTestGroup": "1"})"}) {
    host.reset();
    log.infos.clear();
    WriteSave(save);
    LaunchGame();
    EXPECT_THAT(log.infos, Contains(StartsWith("RemoteConfig: Remote Config File is missing."))) << save;
  }
  // `signals` is not cleared between the launches, so it holds both: true for the fetched values,
  // then false for the saved override.
  EXPECT_EQ(signals, "true at 0.0;false at 0.0;");
}

TEST_F(LaunchTest, FlagReadersShowTheFlagsAndRemoveTheirObjects) {
  LaunchGame();
  const SceneObject& label = Spawn(R"({"template": "templates/ui/label.json",
      "components": {"NarvoRemoteVersionLabel": {"configFile": "configs/feature_flags.json"}}})");
  EXPECT_EQ(label.Require<Label>().text, fmt::format("v.{} - 0.1.1", Application::Version()));

  // "Enabled" removes its object when the flag is on, "Disabled" when it is off. With A off and B
  // on, the first and third objects stay; an unknown flag counts as off.
  const std::tuple<const char*, const char*, bool> cases[] = {{"Enabled", "A", true},
                                                              {"Enabled", "B", false},
                                                              {"Disabled", "B", true},
                                                              {"Disabled", "Unknown", false}};
  for (const auto& [kind, flag, stays] : cases) {
    // The `Ref` turns false once its object is destroyed, which is how the test sees the removal.
    const Ref object(Spawn(fmt::format(
        R"({{"components": {{"NarvoDestroyOnFeature{}": {{"featureId": "{}"}}}}}})", kind, flag)));
    host->Step();
    EXPECT_EQ(static_cast<bool>(object), stays) << kind << flag;
  }
}

}  // namespace
}  // namespace tresses
