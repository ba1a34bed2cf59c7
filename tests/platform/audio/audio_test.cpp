/*
 * Plays sounds through a real mixer without a device and compares the frames pulled from it with
 * the decoded files. A test changes the source, then Listen ends the frame, which hands the change
 * on, and pulls the sound that follows. The mixer's output runs one block behind because of its
 * limiter, and changes of level are ramped, so exact comparisons first skip the ramps and count
 * that block in their offsets.
 */
#include "platform/audio/audio_source.hpp"
#include "platform/audio/mixer.hpp"
#include "support/allocation_counter.hpp"
#include "support/game_test.hpp"
#include "support/sound_measures.hpp"

namespace tresses {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr size_t kBlock = AudioBlock().size();
// A tenth of a second in frames, which is half of hum.ogg.
constexpr size_t kTenth = kSampleRate / 10;

/// hum.ogg is 0.2 s of a 50 Hz cosine of height 0.5: it begins and ends at a crest, where a cut clicks most.
class AudioTest : public GameTest {
 protected:
  // The sounds must be in the content folder and the mixer in the device before the engine starts
  // and the clip is loaded.
  AudioTest() {
    std::filesystem::copy(Fixture("sounds"), content.Path());
    device.mixer = &mixer;
    StartEngine();
    hum = LoadAsset<AudioClip>("hum.ogg");
    source = CreateObject("Source").Add<AudioSource>();
    source->clip = hum;
  }
  // Members of this class are destroyed before those of its base, so the host has to go first,
  // while the mixer it points to still exists.
  ~AudioTest() override { host.reset(); }

  /// Ends the frame and pulls what follows, which is also added to `tape`.
  Recording Listen(size_t count) {
    // The step comes before the pull, or the change just made would be heard one call late.
    host->Step();
    Recording frames(count);
    mixer.Pull(frames);
    tape.insert(tape.end(), frames.begin(), frames.end());
    return frames;
  }
  /// The peak once the ramps are over.
  float Level() {
    Listen(kTenth / 2);
    // 0.05 s hold two and a half turns of the 50 Hz hum, so a crest is always among them.
    return Peak(Listen(kTenth / 2));
  }

  Mixer mixer;
  Asset<AudioClip> hum;
  Ref<AudioSource> source;
  Recording tape;
};

TEST_F(AudioTest, LoopRunsFromItsLastFrameStraightIntoItsFirst) {
  for (const char* path : {"hum.ogg", "sounds/sfx/bangs_pull.ogg"}) {
    const Recording lap = Decode(path);
    source->clip = LoadAsset<AudioClip>(path);
    ASSERT_EQ(std::lround(source->clip->Seconds() * kSampleRate), std::ssize(lap));
    source->loop = true;
    source->volume = 0.5f;
    // Pulls up to the next block boundary, so that the sound starts at the head of a pull. The
    // outer remainder makes this 0 frames, not a whole block, when the tape already ends on one.
    Listen((kBlock - tape.size() % kBlock) % kBlock);
    source->Play();

    // The first lap is skipped with its ramps, so the next frame pulled is the first of lap two
    // and both comparisons cross a seam.
    Listen(kBlock + lap.size());  // the limiter is a block behind
    EXPECT_LT(Difference(Listen(lap.size()), lap, 0.5f), 1e-6f) << path;
    EXPECT_LT(Difference(Listen(lap.size()), lap, 0.5f), 1e-6f) << path;
  }
}

TEST_F(AudioTest, NoChangeClicks) {
  source->loop = true;
  // Each change starts from the state the one before has left, so their order matters. The second
  // number is the peak expected afterwards, for example 0.4 * 0.5 = 0.2.
  const std::pair<std::function<void()>, float> changes[] = {
      {[&] { source->Play(); }, 0.5f},       {[&] { source->mute = true; }, 0},
      {[&] { source->mute = false; }, 0.5f}, {[&] { source->volume = 0.4f; }, 0.2f},
      {[&] { source->volume = 1; }, 0.5f},   {[&] { source->Play(); }, 0.5f},
      {[&] { mixer.SetPaused(true); }, 0},   {[&] { mixer.SetPaused(false); }, 0.5f},
      {[&] { source->Stop(); }, 0},          {[&] { source->Play(); }, 0.5f},
      {[&] { Destroy(source->Owner()); }, 0}};
  for (const auto& [change, level] : changes) {
    change();
    // Level() adds one tenth to the tape, so the tape's length counts the changes made.
    EXPECT_NEAR(Level(), level, 0.02f) << "after " << tape.size() / kTenth << " changes";
  }
  // The hum itself moves by at most about 0.0036 a frame, while a cut at its crest would be a jump
  // of 0.5.
  EXPECT_LT(Steepest(tape), 0.05f);
}

TEST_F(AudioTest, OneShotsOverlapAndThePileIsTurnedDownNotClipped) {
  const Recording sound = Decode("hum.ogg");
  source->volume = 0.5f;
  for (int i = 0; i < 3; ++i) source->PlayOneShot(hum);
  Listen(2 * kBlock);
  // Two blocks are pulled and the limiter holds one back, so the sound is now one block in. Three
  // shots at volume 0.5 add up to a gain of 1.5.
  EXPECT_LT(Difference(Listen(kTenth), std::span(sound).subspan(kBlock), 1.5f), 1e-6f);
  Listen(2 * kTenth);
  EXPECT_EQ(Level(), 0);

  for (int i = 0; i < 2 * Mixer::kMostVoices; ++i) source->PlayOneShot(hum);
  Listen(kTenth / 2);
  // Even a pure cosine of height 1 is above 0.9 for just 29% of its time, so a wave that is turned
  // down stays below a third.
  const Recording pile = Listen(kTenth);
  EXPECT_NEAR(Peak(tape), Limiter::kCeiling, 1e-4f);
  // A clipped wave would lie flat against the ceiling for most of its time.
  EXPECT_LT(std::count_if(pile.begin(), pile.end(), [](AudioFrame frame) { return Loudest(frame) > 0.9f; }),
            std::ssize(pile) / 3);
}

TEST_F(AudioTest, MutedSoundPlaysOnAndPausedSoundWaits) {
  const Recording music = Decode("sounds/music/main_menu.ogg");
  source->clip = LoadAsset<AudioClip>("sounds/music/main_menu.ogg");
  source->Play();
  source->mute = true;
  // Mute is set in the same frame as Play, so there is nothing to ramp down from and the silence
  // is exact.
  EXPECT_EQ(Peak(Listen(100 * kBlock)), 0);
  source->mute = false;
  Listen(20 * kBlock);
  // 100 muted blocks and 20 more were pulled, less the limiter's one: the music went on while
  // muted.
  EXPECT_LT(Difference(Listen(10 * kBlock), std::span(music).subspan(119 * kBlock)), 1e-6f);

  mixer.SetPaused(true);
  EXPECT_FALSE(mixer.IsSilent());
  Listen(500 * kBlock);
  EXPECT_TRUE(mixer.IsSilent());
  mixer.SetPaused(false);
  Listen(20 * kBlock);
  const size_t fadeOut = 8 * kBlock;
  // 150 blocks were pulled outside the pause, less the limiter's one. Of the 500 blocks in the
  // pause, just the 8 of the fade moved the music on.
  EXPECT_LT(Difference(Listen(10 * kBlock), std::span(music).subspan(149 * kBlock + fadeOut)), 1e-6f);
}

TEST_F(AudioTest, PlayingAllocatesNothing) {
  source->loop = true;
  source->Play();
  Recording frames = Listen(3 * kTenth);
  const size_t before = AllocationCount();
  source->volume = 0.5f;
  host->Step();
  // Pulls into the buffer from before, since Listen would allocate a recording and grow the tape.
  // Its 0.3 s are longer than the clip, so the loop's seam is included.
  mixer.Pull(frames);
  EXPECT_EQ(AllocationCount(), before);
}

TEST_F(AudioTest, WithoutADeviceNothingLoadsAndIsPlayingHolds) {
  host->device.mixer = nullptr;
  content.Write("unread.ogg", "loading this would be an error");
  source->clip = LoadAsset<AudioClip>("unread.ogg");
  source->loop = true;
  source->Play();
  source->PlayOneShot(source->clip);
  host->Run(1);
  EXPECT_TRUE(source->IsPlaying());
  source->Stop();
  EXPECT_FALSE(source->IsPlaying());

  source->clip = hum;
  source->loop = false;
  source->Play();
  // With no mixer to play the sound out, the end comes with the host's time: the clip of 0.2 s
  // still plays at 0.15 s and is over at 0.25 s.
  host->Run(0.15f);
  EXPECT_TRUE(source->IsPlaying());
  host->Run(0.1f);
  EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioTest, DamagedSoundIsReportedWithItsFileAndTheRestPlaysOn) {
  const std::string whole = content.Read("hum.ogg");
  std::string flipped = whole;
  // Lies in the file's last page, whose checksum then no longer fits.
  flipped[flipped.size() - 20] ^= 1;
  const std::pair<std::string, std::string> cases[] = {
      {"", "not an Ogg file"},
      {whole.substr(0, 20), "the sound is cut short"},
      {whole.substr(0, whole.rfind("OggS")), "the sound is cut short"},
      {whole.substr(0, whole.size() - 1), "the sound is cut short"},
      {flipped, "the sound is damaged in page 2"},
      {content.Read("low_rate.ogg"), "a sound must be at 44100 Hz"}};
  for (const auto& [bytes, reason] : cases) {
    // The tape grows with each case, which gives each bad file a name of its own.
    const std::string path = fmt::format("bad{}.ogg", tape.size());
    content.Write(path, bytes);
    source->PlayOneShot(LoadAsset<AudioClip>(path));
    source->Play();
    EXPECT_NEAR(Level(), 0.5f, 0.02f);
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr(fmt::format("{}: {}", path, reason))));
  }
}

TEST_F(AudioTest, ASoundThatHasYetToComeIsLeftOutAndHeardOnceItCame) {
  Content::Get().Await("hum.ogg", 1);
  source->PlayOneShot(hum);
  source->Play();
  EXPECT_EQ(Level(), 0.0f);
  EXPECT_THAT(log.TakeErrors(), testing::IsEmpty());

  Content::Get().Arrive("hum.ogg");
  source->PlayOneShot(hum);
  // A lower bound only, which leaves open whether the earlier Play is heard by now as well.
  EXPECT_GT(Level(), 0.4f);
}

}  // namespace
}  // namespace tresses
