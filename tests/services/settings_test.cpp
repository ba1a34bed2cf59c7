/*
 * Opens the settings window in a launched game and checks its switches, language choice, links,
 * version line and config inspector. Tests act by tapping canvas paths and then read labels,
 * device counters or services. Configs are patched before a launch, and a second launch within a
 * test stands for a restart, so whatever is still there afterwards must have been saved. Text is
 * also laid out by the tests themselves, to compare its final size with the size that the label
 * asks for.
 */
#include "flow/gold/gold_service.hpp"
#include "platform/host/application.hpp"
#include "platform/sdk/offline_sdk.hpp"
#include "platform/ui/canvas_image.hpp"
#include "platform/ui/controls/text_input.hpp"
#include "services/audio/i_music_service.hpp"
#include "services/audio/i_sfx_service.hpp"
#include "services/inspector/inspected_field.hpp"
#include "services/settings/settings_window.hpp"
#include "services/translation/translation_service.hpp"
#include "support/screens_test.hpp"

namespace tresses {
namespace {

class SettingsTest : public ScreensTest {
 protected:
  SettingsTest() { SaveStageId(1); }

  void LaunchIntoSettings() {
    LaunchVisit();
    Tap("MainMenu/SettingsButton");
    // The half second gives the window time to open before a test taps inside it.
    host->Run(0.5f);
  }

  static std::string ShownLinks() {
    std::string names;
    // Names come in child order, each followed by a space, so a comparison covers both which links
    // are active and how they are ordered.
    for (const auto& link : Shown("Settings/Dialog/Links").Children()) {
      if (link->IsActive()) names += link->name + " ";
    }
    return names;
  }
};

TEST_F(SettingsTest, ChoicesShowAtOnceAndSurviveARestart) {
  LaunchIntoSettings();
  EXPECT_EQ(host->device.hapticCount, 1) << "a button of the kit pulses";
  const std::array switches{"Settings/Dialog/Switches/Music/Button", "Settings/Dialog/Switches/Sound/Button",
                            "Settings/Dialog/Switches/Haptics/Button"};
  for (const char* path : switches) Tap(path);
  // One step forward, one back and two forward make a net move of two languages, which also tries
  // the backward arrow.
  for (const char* arrow : {"Next", "Previous", "Next", "Next"})
    Tap(fmt::format("Settings/Dialog/Language/{}", arrow));
  EXPECT_EQ(TextOf("Settings/Dialog/Title/Label"), "Einstellungen");

  LaunchIntoSettings();
  EXPECT_EQ(TextOf("Settings/Dialog/Language/Name"), "Deutsch");
  EXPECT_FALSE(Resolve<IMusicService>().IsMusicEnabled() || Resolve<ISfxService>().IsSfxEnabled());
  // The launch helper has tapped the same settings button that pulsed once before, so zero shows
  // that the saved haptics switch is obeyed.
  EXPECT_EQ(host->device.hapticCount, 0);
  for (const char* path : switches) {
    EXPECT_EQ(Shown(path).Require<CanvasImage>().picture.Path(), "pictures/ui/round_grey.png") << path;
  }
}

TEST_F(SettingsTest, EveryTranslatedTextOfTheCanvasFitsInEveryLanguage) {
  constexpr float kSmallestShare = 0.55f;
  LaunchVisit();
  auto& translation = Resolve<ITranslationService>();
  const RegisteredType& translatable = *Registry::Find("TranslatableUILabel");
  int measured = 0;
  for (const Ref<Component>& component : At("Canvas").GetAllInChildren<Component>(EInclude::InactiveToo)) {
    // Registered types are compared by address, which picks out this one component type from
    // everything on the canvas.
    if (Registry::Find(*component) != &translatable) continue;
    // The key is read from the component's serialized form, so the test needs no accessor for it.
    const std::string key = *translatable.Write(*component).Find("translationCode")->As<std::string>();
    const auto& label = component->Owner().Require<Label>();
    // Each label is measured once per language, so the count grows by four for each label.
    for (int language = 0; language < 4; ++language, ++measured) {
      translation.ChangeLanguageToNext();
      const std::string_view text = translation.GetTranslatedString(key);
      TextLayout layout;
      layout.Update(text,
                    {BoundsOf(label.Owner()), label.size, 0.1f, label.lineHeight, label.align, label.wrap});
      // The share is the size that fits divided by the size asked for. The stricter limit wins: a
      // label that allows 0.4 must still reach 0.55, and one with a minScale of 1 may not shrink.
      EXPECT_GE(layout.Size() / label.size, std::max(label.minScale, kSmallestShare))
          << label.Owner().Path() << ": " << text;
    }
  }
  // Keeps the test from passing on an empty canvas: more than 100 measurements in steps of four
  // take at least 26 labels.
  EXPECT_GT(measured, 100);
}

TEST_F(SettingsTest, ConsentDecidesTheLinksWheneverTheWindowIsAskedFor) {
  std::vector<bool> blocks;
  // Listening starts before the launch so that the very first opening is recorded.
  SettingsWindow::RequestInputBlock.Add(&listener, [&](bool blocked) { blocks.push_back(blocked); });
  LaunchIntoSettings();
  EXPECT_EQ(ShownLinks(), "PrivacyPolicy TermsOfUse ");
  Tap("Settings/Dialog/Links/PrivacyPolicy");
  EXPECT_EQ(host->device.lastUrl, "https://example.com/privacy-policy");
  Tap("Settings/Dialog/Links/TermsOfUse");
  EXPECT_EQ(host->device.lastUrl, "https://example.com/terms-of-use");

  // The loaded config is changed in place while the window is open. The links follow at the next
  // request, with no restart.
  LoadAsset<OfflineSdkConfig>("configs/sdk.json")->consentType = EConsentType::PA;
  SettingsOpenButton::SettingsWindowRequested.Raise();
  EXPECT_EQ(ShownLinks(), "PrivacySettings ");
  host->Step();
  Tap("Settings/Dialog/Links/PrivacySettings");
  EXPECT_THAT(log.infos, testing::Contains("SDK: privacy settings"));
  Tap("Settings/Dialog/Close");
  // The second request found the window already open and added no second block, so the single
  // close is enough to release the input.
  EXPECT_THAT(blocks, testing::ElementsAre(true, false));
}

// The address is checked when the game loads its content, not when a player taps the link, and the
// message has to name the field at fault.
TEST_F(SettingsTest, APageThatIsNotOnTheWebIsRefusedWithTheContent) {
  Patch("templates/windows/settings.json",
        R"({"components": {"SettingsWindow": {"termsOfUseURL": "file:///etc"}}})");
  EXPECT_THAT([&] { LaunchGame(); },
              testing::ThrowsMessage<std::exception>(testing::HasSubstr("termsOfUseURL")));
}

TEST_F(SettingsTest, TheBackKeyClosesOneWindowAtATimeAndThenAsks) {
  Patch("configs/sdk.json", R"({"remoteValues": {"ConfigInspector": "true"}})");
  LaunchIntoSettings();
  Tap("Settings/Dialog/Tuning");
  // The ids of open windows are joined, so "Settings" also says that the inspector has closed and
  // that Quit is not open yet. The empty string is the state with no window left.
  for (const char* expected : {"Settings", "", "Quit"}) {
    host->PressKey(EKey::Escape);
    std::string open;
    for (const char* id : {"Inspector", "Settings", "Quit"}) open += IsOpen(id) ? id : "";
    EXPECT_EQ(open, expected);
  }
}

TEST_F(SettingsTest, TheInspectorIsKeptFromPlayersAndEditsTheLiveConfig) {
  LaunchIntoSettings();
  // Without the remote flag neither the inspector nor the button that leads to it exists in the
  // scene, rather than being hidden.
  EXPECT_FALSE(Scenes::Find("Canvas/Inspector") || Scenes::Find("Canvas/Settings/Dialog/Tuning"));

  Patch("configs/sdk.json", R"({"remoteValues": {"ConfigInspector": "true"}})");
  Patch("configs/inspector.json", R"({"configs": ["configs/gold.json"]})");
  LaunchIntoSettings();
  const SceneObject& scroll = Shown("Inspector/Dialog/Well/Scroll");
  EXPECT_FALSE(scroll.IsActive());
  Tap("Settings/Dialog/Tuning");
  host->Step();
  std::string texts;
  for (const Ref<Label>& label : scroll.GetAllInChildren<Label>()) texts += label->text + " ";
  // The expression must match the whole text, so a further field or a value that is no plain
  // number fails too.
  EXPECT_THAT(texts, testing::MatchesRegex(
                         "gold startingGold [0-9]+ stageSuccessGold [0-9]+ stageFailureGold [0-9]+ "));
  // Inputs follow the order of the fields, so index 1 is stageSuccessGold. The service's config
  // then returns 777 for three stars at once, which shows that the inspector edits the object in
  // use.
  scroll.GetAllInChildren<TextInput>().at(1)->SetValue("777");
  EXPECT_EQ(Resolve<GoldConfig>().RewardFor(3), 777);
}

TEST_F(SettingsTest, TheVersionStandsInTheDialogWithTheResolvedFlags) {
  for (const auto& [remote, flags] : {std::pair{"{}", "0"}, std::pair{R"({"ConfigInspector": "1"})", "1"}}) {
    SCOPED_TRACE(remote);
    Patch("configs/sdk.json", fmt::format(R"({{"remoteValues": {}}})", remote));
    LaunchIntoSettings();
    const SceneObject& version = Shown("Settings/Dialog/Version");
    const Label& label = version.Require<Label>();
    EXPECT_EQ(label.text, fmt::format("v.{} - {}", Application::Version(), flags));

    TextLayout layout;
    layout.Update(label.text,
                  {BoundsOf(version), label.size, 0.1f, label.lineHeight, label.align, label.wrap});
    // An unchanged size means that no shrinking took place.
    EXPECT_EQ(layout.Size(), label.size) << "the text fits without shrinking";
    const Box shown = ScreenBoundsOf(version);
    const Box dialog = ScreenBoundsOf(Shown("Settings/Dialog"));
    // A box lies within another when both of its corners do.
    EXPECT_TRUE(dialog.Contains(shown.min) && dialog.Contains(shown.max));
    // The tuning button exists only in the pass with the flag on, so the distance to it is checked
    // only there.
    if (const SceneObject* tuning = Scenes::Find("Canvas/Settings/Dialog/Tuning")) {
      EXPECT_LT(shown.max.x, ScreenBoundsOf(*tuning).min.x) << "beside the tuning button, not under it";
    }
  }
}

TEST_F(SettingsTest, AFieldTakesOnlyTextsOfItsOwnType) {
  struct Edit {
    const char *config, *field, *typed, *shown;
  };
  StartEngine();
  // Edits to one field build on each other, because a refused text leaves the former value: ".5"
  // is shown as 0.5, and "0.7x" after it still shows 0.5. Rows for the same field must therefore
  // keep their order.
  for (const Edit& edit : std::initializer_list<Edit>{
           {"haptics", "minimumHapticInterval", ".5", "0.5"},
           {"haptics", "minimumHapticInterval", "0.7x", "0.5"},
           {"haptics", "hairCut", "Warning", "Warning"},
           {"haptics", "hairCut", "Warn", "Warning"},
           {"gold", "startingGold", "12", "12"},
           {"gold", "startingGold", "1.5", "12"},
           {"stages", "autostartFirstStage", "False", "false"},
           {"stages", "setId", "12", "12"},
           {"comparison", "afterSpawnPoint", "[1, 2, 3]", "[1.0,2.0,3.0]"},
           {"comparison", "afterSpawnPoint", "[4, true, 6]", "[1.0,2.0,3.0]"},
           {"ads", "customMidLevelInterstitialDelay", "[1]", "[]"},
           {"gifts/crown", "storeImage", "pictures/ui/gift.png", "pictures/gifts/crown.png"}}) {
    const auto config = LoadAsset<Config>(fmt::format("configs/{}.json", edit.config));
    const InspectedField field(*Registry::Of(*config).type.FindField(edit.field), config);
    field.SetText(edit.typed);
    EXPECT_EQ(field.Text(), edit.shown) << edit.field << " = " << edit.typed;
  }
}

}  // namespace
}  // namespace tresses
