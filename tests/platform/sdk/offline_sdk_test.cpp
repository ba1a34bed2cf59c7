/*
 * Runs the publisher SDK that tests get offline, through advertisement, start-up and analytics.
 * Settings are patched into the configuration before the engine starts, and time is then moved by
 * the host.
 */
#include "platform/sdk/publisher_sdk.hpp"
#include "support/game_test.hpp"

namespace tresses {
namespace {

using OfflineSdkTest = GameTest;

TEST_F(OfflineSdkTest, AnInterstitialPausesTheMusicAndContinuesOnceButIsOffAsShipped) {
  const Object game;
  std::string trace;
  const auto show = [&] {
    return IPublisherSdk::Get().ShowInterstitial("Here", game, [&] { trace += "closed "; });
  };
  StartEngine();
  EXPECT_FALSE(show());

  Patch("configs/sdk.json", R"({"showsAdvertisements": true, "interstitialDuration": 2})");
  StartEngine();
  IPublisherSdk::Get().OnMusicPause.Add(&game, [&](bool pause) { trace += pause ? "pause " : "resume "; });
  // With the game's time stopped, the advertisement must still end after its two seconds, so it
  // counts real time.
  Time::SetScale(0);
  EXPECT_TRUE(show());
  // One is already showing, so this is refused, and its callback must not run: the trace ends with
  // a single "closed".
  EXPECT_FALSE(show());
  host->Run(1.9f);
  EXPECT_EQ(trace, "pause ");
  host->Run(5);
  EXPECT_EQ(trace, "pause resume closed ");
}

TEST_F(OfflineSdkTest, ComesUpAfterItsDelayAndLogsAnalytics) {
  Patch("configs/sdk.json", R"({"initializationDelay": 1, "rewardedVideoReady": true})");
  StartEngine();
  IPublisherSdk& sdk = IPublisherSdk::Get();
  const Object game;
  bool ready = false;
  sdk.OnRewardedVideoReadyChanged.Add(&game, [&](bool value) { ready = value; });

  sdk.SetUpCore();
  host->Run(0.9f);
  EXPECT_FALSE(sdk.IsCoreInitialized() || ready);
  host->Run(0.1f);
  EXPECT_TRUE(sdk.IsCoreInitialized() && ready);

  sdk.LogEvent(4, "won", {{"level", 2}, {"kind", "Cut"}, {"fair", true}}, false, false);
  // Parameters are logged in the order given, with text unquoted and truth values as words.
  EXPECT_EQ(log.infos.back(), "SDK: event won to target 4 level=2 kind=Cut fair=true");
}

}  // namespace
}  // namespace tresses
