#include "flow/gold/gold_service.hpp"
#include "flow/stars/stars_service.hpp"
#include "platform/host/input.hpp"
#include "support/screens_test.hpp"

namespace tresses {
namespace {

/// What a kill leaves on the disk: the save and its backup. The game commits at the end of a frame, and a
/// write that a kill interrupts leaves the one before whole, so a kill at any moment leaves one of these.
struct Disk {
  std::string save, backup;
  bool operator==(const Disk&) const = default;
};

/// Plays by the pointer and the sequencer, a frame at a time, and notes what the disk holds after each.
class PaidOnceTest : public ScreensTest {
 protected:
  static constexpr int kPatience = 100'000;

  /// Plays until the current stage id is `stageId`, winning every stage with `stars`, continuing and
  /// claiming.
  void PlayTo(int stageId, int stars = kMaxStars) {
    for (int frame = 0; Stages().CurrentStageId() < stageId; ++frame) {
      if (frame > kPatience) Fail("stage {} never came", stageId);
      if (States().CurrentState() != EGameplayState::None) {
        Resolve<IStarsService>().MissStars(kMaxStars - stars);
        States().WinCurrentState();
      }
      for (const std::string_view control : {kStart, kContinue, kClaim}) {
        if (CanTap(control)) TapNow(control);
      }
      Frame();
    }
  }

  void TapNow(std::string_view control) {
    Input::Get().Press(ScreenBoundsOf(Shown(control)).Center());
    Frame();
    Input::Get().Release();
    Frame();
  }

  void Frame() {
    host->Step();
    ++frames;
    const Disk now{data.Read("save.json"), data.Read("save.json.bak")};
    if (std::find(disks.begin(), disks.end(), now) == disks.end()) disks.push_back(now);
  }

  /// Starts the game again from each disk that was noted, and plays it to `stageId`, which must find `gold`.
  void ExpectEachPlaysTo(int stageId, int gold) {
    const std::vector<Disk> noted = std::exchange(disks, {});
    bool paidBeforeTheIdMoved = false;
    for (const Disk& disk : noted) {
      SCOPED_TRACE(disk.save);
      host.reset();
      WriteSave(disk.save);
      if (disk.save.empty()) std::filesystem::remove(data.Path() / "save.json");
      if (!disk.backup.empty()) data.Write("save.json.bak", disk.backup);
      paidBeforeTheIdMoved |= Paid(disk.save);
      LaunchVisit();
      PlayTo(stageId);
      EXPECT_EQ(Resolve<IGoldService>().GoldAmount(), gold);
    }
    EXPECT_TRUE(paidBeforeTheIdMoved) << "no kill fell between a pay and the next stage";
  }

  /// Whether the save tells of a stage that was paid and has not been left yet.
  static bool Paid(const std::string& save) {
    if (save.empty()) return false;
    const Json json = Json::Parse(save);
    const Json *paid = json.Find("LastPaidStage"), *stage = json.Find("CurrentStage");
    return paid && paid->Dump() == (stage ? stage->Dump() : "0");
  }

  static int Pay(int stars) { return LoadAsset<GoldConfig>("configs/gold.json")->RewardFor(stars); }

  std::vector<Disk> disks;
  int frames = 0;
};

TEST_F(PaidOnceTest, AGameKilledAtAnyFrameOfTwoVisitsPaysEachStageOnce) {
  SetFeatures({1});  // the first window fills part of the way and closes, the second waits for the claim
  LaunchVisit();
  PlayTo(2);
  EXPECT_GT(frames, 1000);
  ExpectEachPlaysTo(2, 2 * Pay(kMaxStars));
}

TEST_F(PaidOnceTest, AGameKilledDuringAReplayPlaysItAgainAndKeepsThePayBeforeIt) {
  LaunchVisit();
  PlayToResult(2);
  Tap(kTryAgain);
  PlayTo(1);
  ExpectEachPlaysTo(1, Pay(2) + Pay(kMaxStars));
}

}  // namespace
}  // namespace tresses
