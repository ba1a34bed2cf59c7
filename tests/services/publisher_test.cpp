/*
 * Plays the game against a configurable publisher SDK and checks advertisements, analytics, remote
 * values and the SDK's own screens. A test patches the JSON configs first and launches afterwards,
 * then drives the game by taps and simulated time. What the SDK was told is read back from the
 * info log by line prefix, while event listeners collect the order or the times of what happened
 * in the game. Sound serves as a probe too: the game has to fall silent while an SDK screen covers
 * it.
 */
#include "flow/comparison/comparison_service.hpp"
#include "platform/store/store.hpp"
#include "platform/ui/controls/button.hpp"
#include "services/ads/ads_service.hpp"
#include "services/analytics/vemo_analytics_manager.hpp"
#include "services/publisher/remote_config_helper.hpp"
#include "services/windows/window.hpp"
#include "support/listening_test.hpp"

namespace tresses {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class PublisherTest : public ListeningTest {
 protected:
  /// In the main menu, before a stage of two games (or of `states`), in which cutting is followed by a short
  /// wait.
  void LaunchWithSdk(std::string_view sdk, std::string_view states = R"(["HairCutting", "HairColoring"])") {
    Patch("configs/sdk.json", sdk);
    // The two arrays are matched by index, so HairCutting gets a delay of 0.5 seconds. A state
    // that is not listed keeps the general delay, which the segment test expects to be 2 seconds.
    Patch("configs/ads.json", R"({"customMidLevelInterstitialState": ["HairCutting"],
                                  "customMidLevelInterstitialDelay": [0.5]})");
    SetFeatures({1});
    SaveStageId(1);
    // Doubled braces are literal ones for fmt. Only the inner pair is replaced, by the JSON array
    // of states.
    PatchStage(1, fmt::format(R"({{"states": {}}})", states));
    LaunchVisit();
  }

  /// What has been logged after `prefix`.
  std::vector<std::string> Logged(std::string_view prefix) const {
    std::vector<std::string> lines;
    for (const std::string& line : log.infos) {
      // The prefix is cut off, so expectations hold only the part that differs, in the order of
      // logging.
      if (line.starts_with(prefix)) lines.push_back(line.substr(prefix.size()));
    }
    return lines;
  }

  /// Sits through the interstitial that has just begun, during which `flow` must not move.
  void WatchAdvertisement(const std::string& flow) {
    // The caller's string goes on growing through its listeners, so a reference could not show
    // that something was added meanwhile.
    const std::string before = flow;  // NOLINT(performance-unnecessary-copy-initialization): as it was
    HeardWithin(0.2f);                // the ramp
    EXPECT_TRUE(IsOpen("SdkInterstitial"));
    host->PressKey(EKey::Escape);
    // The game must stay silent, and the back key pressed just before must not bring up the Quit
    // window behind the advertisement.
    EXPECT_FALSE(HeardWithin(2.5f) || IsOpen("Quit"));
    EXPECT_EQ(flow, before);
    // Sound that returns within this time is the sign that the advertisement has ended and the
    // game has been handed back.
    EXPECT_TRUE(HeardWithin(0.6f));
    EXPECT_FALSE(IsOpen("SdkInterstitial"));
  }
};

/// The parameter says whether the SDK throws when it is asked for an advertisement.
class StageAndRetryTest : public PublisherTest, public testing::WithParamInterface<bool> {};

// Plays the same stage twice, first lost and then won, and expects one flow of events whether the
// SDK shows its advertisements or throws. A failing SDK may cost a warning, but it must neither
// stop the game nor make it go on twice.
TEST_P(StageAndRetryTest, SendsItsEventsInOrderAndGoesOnOnceAfterEachAdvertisement) {
  const bool throws = GetParam();
  LaunchWithSdk(fmt::format(R"({{"showsAdvertisements": true, "failsAdvertisements": {}}})", throws));
  auto& ads = Resolve<IAdsService>();
  std::string flow;
  // Three sources write into one string, so their order relative to each other is tested and not
  // just their number.
  ads.OnInterstitialImpression.Add(&listener, [&](std::string_view at) { flow += fmt::format("{} ", at); });
  Stages().OnStageSpawned.Add(&listener, [&](int id) { flow += fmt::format("spawn{} ", id); });
  Resolve<IComparisonService>().OnComparisonFinished.Add(&listener, [&] { flow += "finished "; });

  Tap(kStart);
  EXPECT_EQ(IsOpen("SdkBanner"), !throws);
  // Two stars lead to a retry and three to the next stage. That gives one advertisement for the
  // failed stage and one for the finished stage, besides the one between the two games of each
  // round.
  for (const auto& [stars, choice] : {std::pair{2, kTryAgain}, {3, kContinue}}) {
    RunToState();
    States().WinCurrentState();
    // The first game is HairCutting, so its own delay from the ads config applies here.
    EXPECT_THAT(SecondsUntil(ads.OnInterstitialImpression), TakesSeconds(0.5f));
    if (!throws) WatchAdvertisement(flow);
    PlayToResult(stars);
    Tap(choice);
    if (!throws) WatchAdvertisement(flow);
  }
  Tap(kClaim);
  // The extra time lets a late or doubled continuation show up in the flow before it is compared.
  host->Run(10);

  EXPECT_EQ(flow,
            "Inter_SegmentFinished Inter_StageFailed spawn1 "
            "Inter_SegmentFinished Inter_StageFinished finished spawn2 ");
  // The bool is compared as a number: exactly one warning when the SDK throws, none when it does
  // not.
  EXPECT_EQ(std::count(log.warnings.begin(), log.warnings.end(),
                       "Could not show AD of location: Inter_StageFailed"),
            throws);
  // Saved stage 1 is reported as mission 2, and the games within it are numbered from 1.
  const std::string mission = " to target 4 userLevel=2 missionType=Levels missionID=2";
  const std::string level = " to target 4 missionType=levels missionID=2 miniMissionID=";
  const std::string cut = level + "1 miniMissionName=HairCutting missionStartedType=new";
  const std::string color = level + "2 miniMissionName=HairColoring missionStartedType=new";
  // The retry repeats the whole sequence from missionStarted on. Both games count as completed
  // even in the round that fails, since only the stars decide the mission.
  EXPECT_THAT(Logged("SDK: event "),
              ElementsAre("missionStarted" + mission, "miniLevelStarted" + cut, "miniLevelCompleted" + cut,
                          "miniLevelStarted" + color, "miniLevelCompleted" + color,
                          "missionFailed" + mission + " starsAmount=2", "missionStarted" + mission,
                          "miniLevelStarted" + cut, "miniLevelCompleted" + cut, "miniLevelStarted" + color,
                          "miniLevelCompleted" + color, "missionCompleted" + mission + " starsAmount=3"));
}

INSTANTIATE_TEST_SUITE_P(Sdk, StageAndRetryTest, testing::Bool());

// Each case lists the delays expected after its states. With three states there are two, 2 seconds
// after HairColoring and 0.5 after HairCutting, and a single state has none because it is also the
// last.
TEST_F(PublisherTest, ASegmentInterstitialFollowsEveryStateButTheLastAfterThatStatesDelay) {
  const std::pair<const char*, std::vector<float>> cases[] = {
      {R"(["HairColoring", "HairCutting", "HairBraiding"])", {2, 0.5f}}, {R"(["HairCutting"])", {}}};
  for (const auto& [states, delays] : cases) {
    LaunchWithSdk("{}", states);
    std::vector<double> finishedAt, askedAt;
    States().OnStateFinished.Add(&listener, [&] { finishedAt.push_back(Time::Now()); });
    Resolve<IAdsService>().OnInterstitialImpression.Add(&listener, [&](std::string_view at) {
      // Other advertisement locations raise the same event and would spoil the pairing by index
      // below.
      if (at == AdLocations::INTER_SEGMENT_FINISHED) askedAt.push_back(Time::Now());
    });
    Tap(kStart);
    // The bound is inclusive because a stage has one state more than it has delays.
    for (size_t state = 0; state <= delays.size(); ++state) {
      RunToState();
      States().WinCurrentState();
    }
    host->Run(5);
    // This has to stop the test on a mismatch, as the loop below indexes askedAt by the number of
    // delays.
    ASSERT_EQ(askedAt.size(), delays.size()) << states;
    for (size_t i = 0; i < delays.size(); ++i) {
      EXPECT_THAT(static_cast<float>(askedAt[i] - finishedAt[i]), TakesSeconds(delays[i]))
          << states << " after state " << i;
    }
  }
}

TEST_F(PublisherTest, TheRateUsAndPrivacyScreensAreOffAsShippedAndSilenceTheGameWhenOn) {
  IPublisherSdk* sdk = nullptr;
  for (const bool on : {false, true}) {
    LaunchWithSdk(on ? R"({"showsRateUs": true, "showsPrivacyScreen": true})" : "{}");
    // The SDK is fetched anew after each launch. The last one, with both screens switched on, is
    // used after the loop.
    sdk = &IPublisherSdk::Get();
    sdk->ShowRateUsPopup();
    // The result is ignored on purpose: this half second lets the sound fade before silence is
    // measured.
    HeardWithin(0.5f);
    EXPECT_EQ(IsOpen("SdkRateUs"), on);
    EXPECT_EQ(HeardWithin(0.5f), !on);
    EXPECT_FALSE(IsOpen("SdkBanner"));
  }
  Tap("Sdk/SdkRateUs/Dialog/Close");
  EXPECT_TRUE(HeardWithin(0.5f));

  int closed = 0;
  sdk->ShowPrivacySettings(listener, [&] { ++closed; });
  // Merely showing the screen must not run the callback; only closing it does.
  host->Run(5);
  EXPECT_EQ(closed, 0);
  Tap("Sdk/SdkPrivacy/Dialog/Close");
  host->Run(1);
  EXPECT_EQ(closed, 1);
}

TEST_F(PublisherTest, RewardedOffersFollowTheSdkWhenTheirWindowOpens) {
  LaunchWithSdk(R"({"rewardedVideoReady": true})");
  // The button starts out not interactable, so finding it usable later proves that opening the
  // window changed it.
  SceneObject& window = Spawn(R"({"template": "templates/ui/window.json", "children": [
      {"name": "Button", "components": {"Button": {"interactable": false}, "RewardedVideoButton": {}}},
      {"name": "Group", "components": {"CanvasGroup": {}, "RewardedVideoCanvasGroup": {}}}]})",
                              &At("Canvas"));
  const auto& group = window.Find("Group")->Require<CanvasGroup>();
  window.Require<Window>().OpenInstantly();
  EXPECT_TRUE(window.Find("Button")->Require<Button>().interactable);
  EXPECT_EQ(group.alpha, 0);
  // Each offer reports itself once on opening: the button as available, and the group, which is
  // still hidden, as not.
  EXPECT_THAT(Logged("SDK: event rvLocation to target 4 userLevel=2 missionType=Levels missionID=2 "),
              ElementsAre("rvType=None rvAvailable=true", "rvType=None rvAvailable=false"));

  // The group comes up after the SDK has raised this change and the window has been opened again.
  IPublisherSdk::Get().OnRewardedVideoReadyChanged.Raise(true);
  window.Require<Window>().OpenInstantly();
  EXPECT_TRUE(group.alpha == 1 && group.interactable);
}

// The same parameters are sent twice. Between missions the id 7 is kept; during mission 8 it is
// removed, and from the caller's own map as well, which is therefore empty at the end.
TEST_F(PublisherTest, ACustomEventLosesItsMissionIdOnlyDuringAMission) {
  StartEngine();
  AnalyticsParameters parameters{{"missionID", 7}};
  VemoAnalyticsManager::MissionStarted(7, {});
  VemoAnalyticsManager::MissionAbandoned({});
  VemoAnalyticsManager::LogCustomEvent("after", parameters);
  VemoAnalyticsManager::MissionStarted(8, {});
  VemoAnalyticsManager::LogCustomEvent("during", parameters);
  EXPECT_THAT(Logged("SDK: event "), ElementsAre("after to target 4 missionID=7", "during to target 4"));
  EXPECT_THAT(parameters, IsEmpty());
  // Mission 8 is never ended, so the stored mark still stands.
  EXPECT_EQ(Store::GetInt("IS_MISSION_STARTED"), 1);
  EXPECT_THAT(Logged("SDK: breadcrumb "), Contains("VemoAnalyticsManager:: MissionStarted -> missionID = 8"));
}

TEST_F(PublisherTest, RemoteValuesConvertOrFallBack) {
  LaunchWithSdk(
      R"({"remoteValues": {"int": "-12", "mixed": "12ab", "point": "1.5", "comma": "1,5", "huge": "1e99",
      "nan": "nan", "one": "1", "yes": "yes", "no": "false", "empty": ""}})");
  using Remote = RemoteConfigHelper;
  EXPECT_TRUE(Remote::IsRemoteReady());
  EXPECT_EQ(Remote::GetInt("int", 7), -12);
  EXPECT_EQ(Remote::GetFloat("point", 7), 1.5f);
  EXPECT_TRUE(Remote::GetBool("one", false));
  EXPECT_FALSE(Remote::GetBool("no", true));
  EXPECT_EQ(Remote::GetString("empty", "none") + Remote::GetString("yes", "none"), "noneyes");
  // No text here reads as 7, so a partial reading such as 12 from "12ab" or 1 from "1,5" would be
  // noticed. Booleans are asked with both defaults to show that the default itself comes back.
  for (const char* key : {"mixed", "comma", "huge", "nan", "yes", "empty", "missing"}) {
    EXPECT_EQ(Remote::GetInt(key, 7), 7) << key;
    EXPECT_EQ(Remote::GetFloat(key, 7), 7) << key;
    EXPECT_TRUE(Remote::GetBool(key, true) && !Remote::GetBool(key, false)) << key;
  }
}

TEST_F(PublisherTest, OneReaderReportsAnyEndOfTheFetchAndItsTimeOut) {
  // With a null delay the fetch does not complete by itself, so the wait can end only by its
  // time-out.
  Patch("configs/sdk.json", R"({"remoteFetchDelay": null})");
  StartEngine();
  constexpr std::string_view kReader = R"({"components": {"RemoteConfigHelper": {}}})";
  auto& first = Spawn(kReader).Require<RemoteConfigHelper>();
  const SceneObject& second = Spawn(kReader);
  std::vector<bool> reports;
  RemoteConfigHelper::OnRemoteReady.Add(&listener, [&](bool ready) { reports.push_back(ready); });

  first.StartRoutine(first.WaitForRemote(first.RemoteTimeOut));
  EXPECT_THAT(SecondsUntil(RemoteConfigHelper::IsRemoteReady), TakesSeconds(5));
  // The second reader has removed its own component, so one ending of the fetch gives one report.
  EXPECT_FALSE(second.Get<RemoteConfigHelper>());
  // A failed fetch is reported as true like the time-out before it: listeners learn that waiting
  // is over, not that values arrived.
  IPublisherSdk::Get().OnRemoteFetchCompleted.Raise(false);
  EXPECT_THAT(reports, ElementsAre(true, true));
}

TEST_F(PublisherTest, ThePrivacyPanelWaitsForTheCoreAndAnswersEachTapOnce) {
  Patch("configs/sdk.json", R"({"offersPrivacySettings": true})");
  StartEngine();
  SceneObject& panel = Spawn(R"({"components": {"PrivacySettingsManager": {
      "btnTermsOfUse": "Terms", "btnPrivacyPolicy": "Policy", "btnPrivacySettings": "Settings"}}, "children": [
      {"name": "Terms", "components": {"Button": {}}}, {"name": "Policy", "components": {"Button": {}}},
      {"name": "Settings", "components": {"Button": {}}}]})");
  // Showing twice before the core is set up must not leave two click listeners behind, which would
  // log the settings twice below.
  for (const char* operation : {"Show", "Hide", "Show"}) CallOperation(*panel.Components()[0], operation);
  host->Step(3);
  EXPECT_TRUE(panel.Find("Terms")->IsActive());

  IPublisherSdk::Get().SetUpCore();
  host->Step();
  // As the SDK offers privacy settings, their button replaces the two plain links.
  EXPECT_FALSE(panel.Find("Terms")->IsActive() || panel.Find("Policy")->IsActive());
  panel.Find("Settings")->Require<Button>().Click();
  CallOperation(*panel.Components()[0], "Hide");
  panel.Find("Settings")->Require<Button>().Click();
  // Of the two clicks only the first counts, because the panel was hidden before the second.
  EXPECT_EQ(Logged("SDK: privacy settings").size(), 1u);
}

}  // namespace
}  // namespace tresses
