/*
 * Listens to the running game and counts its haptic pulses to check music, sound effects,
 * vibration and announcements. The tests launch with the music saved as off, so that a sound heard
 * is one the test caused. They then act through the services, the settings buttons or the SDK's
 * pause event, and read the result from the audio output, the device or the scene. Sounds are
 * waited for within short spans, so the order of the waits is part of what is tested.
 */
#include "flow/gold/gold_service.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/content/content.hpp"
#include "platform/sdk/publisher_sdk.hpp"
#include "platform/store/store.hpp"
#include "platform/ui/canvas_image.hpp"
#include "platform/ui/controls/button.hpp"
#include "services/announcements/announcements_installer.hpp"
#include "services/announcements/i_announcements_service.hpp"
#include "services/audio/i_music_service.hpp"
#include "services/audio/i_sfx_service.hpp"
#include "services/haptics/i_haptic_feedback_service.hpp"
#include "support/listening_test.hpp"

namespace tresses {
namespace {

class FeedbackTest : public ListeningTest {
 protected:
  // The save has to be written before the launch, which reads it. Music that was on would make
  // HeardWithin true in every test.
  void LaunchWithoutMusic() {
    WriteSave(R"({"CurrentStage": 2, "MusicEnabled": 0})");
    LaunchVisit();
  }

  /// Whether there is sound once the ramps of the last change are over.
  bool IsSounding() {
    HeardWithin(0.1f);
    return HeardWithin(0.1f);
  }

  /// A settings button with the component `type` and no feedback of its own, whose image shows "on" or "off".
  SceneObject& SpawnToggle(std::string_view type) {
    // The null entries take the sound and the pulse out of the template, so that a click does not
    // add to what the test measures. Braces are doubled because fmt takes single ones as places to
    // fill.
    return Spawn(fmt::format(R"({{"template": "templates/ui/round_green.json", "components": {{
        "SfxButton": null, "HapticFeedbackButton": null, "{}": {{
        "image": "Icon", "activeSprite": "pictures/icons/music.png", "inactiveSprite": "pictures/icons/music_off.png",
        "activeButtonSprite": "pictures/ui/round_green.png", "inactiveButtonSprite": "pictures/ui/round_grey.png"}}}}}})",
                             type),
                 &At("Canvas"));
  }
  // Judged by the picture of the button, green for on, and not by its icon.
  static bool ShowsOn(const SceneObject& toggle) {
    return toggle.Require<CanvasImage>().picture.Path() == "pictures/ui/round_green.png";
  }
  static void PauseMusic(bool pause) { IPublisherSdk::Get().OnMusicPause.Raise(pause); }
};

TEST_F(FeedbackTest, MusicFollowsTheStageTheSavedChoiceAndTheSdk) {
  LaunchWithoutMusic();
  const SceneObject& toggle = SpawnToggle("MusicEnabledToggle");
  PauseMusic(true);
  // The end of a pause must not turn on music that the player has switched off.
  PauseMusic(false);
  EXPECT_FALSE(IsSounding() || ShowsOn(toggle));

  toggle.Require<Button>().Click();
  EXPECT_TRUE(IsSounding() && ShowsOn(toggle));
  EXPECT_EQ(Store::FindInt("MusicEnabled"), 1);
  PauseMusic(true);
  EXPECT_FALSE(IsSounding());

  // The SDK's pause is still in force from here on, so the track is told by the clip and not by
  // sound.
  const AudioSource& source = At("AudioMusicSource").Require<AudioSource>();
  Stages().StartCurrentStage();
  EXPECT_EQ(source.clip.Path(), "sounds/music/gameplay.ogg");
  Stages().FinishStageFailure(0);
  EXPECT_EQ(source.clip.Path(), "sounds/music/main_menu.ogg");
}

TEST_F(FeedbackTest, ATrackThatHasYetToComePlaysOnceItHas) {
  LaunchWithoutMusic();
  // Holds the track back before the stage asks for it, so the menu track has to stay until Arrive.
  Content::Get().Await("sounds/music/gameplay.ogg", 1);
  const AudioSource& source = At("AudioMusicSource").Require<AudioSource>();
  Stages().StartCurrentStage();
  host->Step();
  EXPECT_EQ(source.clip.Path(), "sounds/music/main_menu.ogg");

  Content::Get().Arrive("sounds/music/gameplay.ogg");
  host->Step();
  EXPECT_EQ(source.clip.Path(), "sounds/music/gameplay.ogg");
  // The music is saved as off and cannot be heard, so the source itself is asked whether it plays.
  EXPECT_TRUE(source.IsPlaying());
}

TEST_F(FeedbackTest, DelayedSoundsWaitForGameTimeAndALoopStopsOnlyByItsOwnId) {
  LaunchWithoutMusic();
  ISfxService& sfx = Resolve<ISfxService>();
  sfx.PlaySfx("UITapPositive", 0.3f);
  // The sound is due at 0.3 seconds. It is silent up to 0.25, the second with time stopped does
  // not count, and the next 0.15 reach 0.4, past the due time.
  EXPECT_FALSE(HeardWithin(0.25f));
  Time::SetScale(0);
  EXPECT_FALSE(HeardWithin(1));
  Time::SetScale(1);
  EXPECT_TRUE(HeardWithin(0.15f));
  // Time stays stopped for the rest of the test, so the loop below is heard although no game time
  // passes. The second lets the tap sound die away first.
  Time::SetScale(0);
  HeardWithin(1);

  sfx.PlayContinuousSfx("BangsPull");
  sfx.StopContinuousSfx("BraidingFormation");
  EXPECT_TRUE(IsSounding());
  const SceneObject& toggle = SpawnToggle("SfxEnabledToggle");
  // Switching the effects off silences the running loop, and switching them on again brings it
  // back without another PlayContinuousSfx.
  toggle.Require<Button>().Click();
  EXPECT_FALSE(IsSounding() || ShowsOn(toggle));
  toggle.Require<Button>().Click();
  EXPECT_TRUE(IsSounding());
  sfx.StopContinuousSfx("BangsPull");
  EXPECT_FALSE(IsSounding());
  EXPECT_THROW(sfx.PlaySfx("Unknown"), std::runtime_error);
}

TEST_F(FeedbackTest, TheCustomerGreetsAtTheDesk) {
  LaunchWithoutMusic();
  EXPECT_FALSE(HeardWithin(0.5f));
  SecondsUntil(Customers().OnCustomerReachedStart);
  EXPECT_TRUE(HeardWithin(0.3f));
}

TEST_F(FeedbackTest, HapticsAreThinnedOutUnlessForcedAndObeyTheSwitchAndTheSdk) {
  LaunchWithoutMusic();
  IHapticFeedbackService& haptics = Resolve<IHapticFeedbackService>();
  // Reading the count also sets it back to 0, so each expectation covers only the pulses since the
  // one before.
  const auto pulses = [&] { return std::exchange(host->device.hapticCount, 0); };
  // One trigger a frame for seven frames must come out as two pulses; the forced one after it
  // comes through at once.
  for (int frame = 0; frame < 7; ++frame, host->Step()) haptics.TriggerHairCut();
  EXPECT_EQ(pulses(), 2);
  haptics.TriggerHairAttached();
  EXPECT_EQ(pulses(), 1);
  host->Run(0.1f);
  // Spending nothing is enough to set off the pulse, so the amount of gold is of no matter here.
  Resolve<IGoldService>().SpendGold(0);
  EXPECT_EQ(host->device.lastHaptic, EHapticType::LightImpact);
  pulses();

  PauseMusic(true);
  haptics.TriggerHairAttached();
  PauseMusic(false);
  SpawnToggle("ToggleHapticsButton").Require<Button>().Click();
  haptics.TriggerHairAttached();
  // Covers both triggers above: the one during the SDK's pause and the one after the switch was
  // turned off.
  EXPECT_EQ(pulses(), 0);
  EXPECT_EQ(Store::FindInt("HapticsEnabled"), 0);
}

TEST_F(FeedbackTest, AnnouncementsStandAtTheirShareOfTheScreenForThreeSeconds) {
  device.screenSize = {1080, 1920};
  LaunchWithoutMusic();
  IAnnouncementsService& announcements = Resolve<IAnnouncementsService>();
  announcements.ShowSuccessAnnouncement();
  EXPECT_TRUE(HeardWithin(0.3f));
  // Switched off, `Show` puts up nothing, but the message about missing cash still appears. That
  // leaves two labels, the first from before the change.
  Resolve<AnnouncementsConfig>().showAnnouncements = false;
  announcements.Show("Perfect");
  announcements.ShowNoCashAnnouncement();

  const auto labels = Scenes::FindAll<AnnouncementLabel>();
  ASSERT_EQ(labels.size(), 2u);
  // On a screen of 1080 by 1920 both labels are centred at 540. The heights are 0.65 * 1920 = 1248
  // and 0.45 * 1920 = 864.
  EXPECT_THAT(labels[0]->Owner().Position(), IsNear(Vec3(540, 1248, 0), 0.1f));
  EXPECT_THAT(labels[1]->Owner().Position(), IsNear(Vec3(540, 864, 0), 0.1f));
  EXPECT_EQ(labels[1]->label->text, "NOT ENOUGH CASH");
  // The first label is 0.3 seconds older. After this run it has stood for 3.1 seconds and is gone,
  // while the second is at 2.8 and still there.
  host->Run(2.8f);
  EXPECT_TRUE(!labels[0] && labels[1]);
}

}  // namespace
}  // namespace tresses
