/*
 * Saves small purchases through a store and breaks its folder in many ways, then restarts and
 * looks at what was loaded. Each purchase writes two keys whose values must agree, so a mixture of
 * two saves shows at once. Some tests make folder operations fail at a chosen step, and others
 * damage, replace or delete the files directly. A restart must close the old store before it opens
 * the folder again, because a folder admits one holder at a time.
 */
#include "platform/store/store.hpp"

#include <future>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/store/saved_keys.hpp"
#include "support/child_process.hpp"
#include "support/game_test.hpp"

namespace tresses {
namespace {

using testing::SizeIs;
using Kind = SavedKeys::Kind;

// What the tests save: a purchase is the gold left and the item bought, and "page" is a document that reads
// only when it begins with '{'.
const SavedKeys::Known gold{Kind::Int(0, 100), {"gold"}};
const SavedKeys::Known item{Kind::Text(), {"item"}};
// The check turns a text down by failing and accepts it by returning.
const SavedKeys::Known page{Kind::Document([](std::string_view text) {
                              if (!text.starts_with('{')) Fail("it is no page");
                            }),
                            {"page"}};

/// A real folder whose operations fail from the `failFrom`-th on, `failures` times. A failing write leaves
/// half.
class FaultyFolder final : public ISaveFolder {
 public:
  int failFrom = 0, failures = 0;

  explicit FaultyFolder(const std::filesystem::path& path) : _real(OpenSaveFolder(path)) {}

  bool Exists(const std::string& name) override { return Next().Exists(name); }
  std::string Read(const std::string& name) override { return Next().Read(name); }
  void Write(const std::string& name, const std::string& bytes) override {
    // Half is left only by the operation at which the countdown stands at zero. Later failures in
    // the same run write nothing.
    if (failFrom == 0) _real->Write(name, bytes.substr(0, bytes.size() / 2));
    Next().Write(name, bytes);
  }
  void Rename(const std::string& from, const std::string& to) override { Next().Rename(from, to); }
  void Sync() override { Next().Sync(); }
  // This bypasses the countdown, so it neither fails nor shifts the step at which the others do.
  void Hold() override { _real->Hold(); }

 private:
  ISaveFolder& Next() {
    // With 2 and 3, two operations pass, the next three fail and later ones pass again. The second
    // counter is touched only once the first has run out.
    if (failFrom-- <= 0 && failures-- > 0) Fail("the disk is full");
    return *_real;
  }

  std::unique_ptr<ISaveFolder> _real;
};

class StoreTest : public testing::Test {
 protected:
  // More failures than a test here uses up, so the disk stays broken until the next restart.
  static constexpr int kForGood = 1 << 20;

  void Restart(bool inBackground = false) {
    // The old store holds the folder, and opening it a second time would throw. The raw pointer to
    // the disk belongs to the new store and is good until the next restart.
    store.reset();
    auto folder = std::make_unique<FaultyFolder>(data.Path());
    disk = folder.get();
    store.emplace(std::move(folder), inBackground);
  }
  void FailDisk(int from, int times) {
    disk->failFrom = from;
    disk->failures = times;
  }
  /// A purchase: two keys that must never be seen apart.
  void Buy(int item) {
    Store::SetInt("gold", 100 - item);
    Store::SetString("item", std::to_string(item));
    store->Commit();
  }
  static std::string Owned() {
    // Gold is 100 less the item's number, so the two numbers are equal when both keys come from
    // one purchase: item 2 with 98 gold reads "2 for 2".
    return fmt::format("{} for {}", Store::GetString("item"), 100 - Store::GetInt("gold"));
  }

  LogCapture log;
  TempFolder data;
  std::optional<Store> store;
  FaultyFolder* disk = nullptr;
};

TEST_F(StoreTest, KilledAtAnyStepOfACommitItHasTheOldOrTheNewSaveWhole) {
  std::set<std::string> outcomes;
  for (int step = 0; step < 8; ++step) {
    Restart();
    Buy(1);
    Buy(2);
    // From this step on nothing reaches the disk, not even while the store is closing, which
    // stands for a killed process.
    FailDisk(step, kForGood);
    Buy(3);
    Restart();
    outcomes.insert(Owned());
  }
  // Both outcomes must occur, so the steps tried reach from before the new save counts to after
  // it.
  EXPECT_THAT(outcomes, testing::ElementsAre("2 for 2", "3 for 3"));
}

TEST_F(StoreTest, AFailedStepWarnsOnceAndIsTriedAgain) {
  for (int step = 0; step < 5; ++step) {
    Restart();
    Buy(1);
    log.warnings.clear();
    FailDisk(step, 3);
    Buy(2);
    EXPECT_EQ(Owned(), "2 for 2");
    for (int frame = 0; frame < 300; ++frame) store->Commit();
    // The disk is broken again before the restart, so the save must have been written by the
    // repeated commits and not by the closing store.
    FailDisk(0, kForGood);
    Restart();
    EXPECT_EQ(Owned(), "2 for 2") << step;
    EXPECT_THAT(log.warnings, SizeIs(1));
  }
}

TEST_F(StoreTest, InTheBackgroundTheLastCommitIsWrittenWholeByTheEnd) {
  Restart(true);
  for (int item = 1; item <= 50; ++item) Buy(item);
  // Closing the store must finish the last commit. The ones before it may be skipped, as nothing
  // here looks for them.
  Restart(true);
  EXPECT_EQ(Owned(), "50 for 50");
  EXPECT_TRUE(log.warnings.empty());
}

TEST_F(StoreTest, InTheBackgroundACommitIsOnDiskOnceItIsAwaited) {
  Restart(true);
  for (int item = 1; item <= 20; ++item) {
    Buy(item);
    store->AwaitWritten();
    // The file is read directly while the store is still open, so closing it cannot have helped.
    Json saved = Json::Parse(data.Read("save.json"));
    EXPECT_EQ(saved["item"].Dump(), fmt::format("\"{}\"", item));
  }
  EXPECT_TRUE(log.warnings.empty());
}

TEST_F(StoreTest, InTheBackgroundAFailingDiskWarnsOnceAndTheGameGoesOn) {
  Restart(true);
  Buy(1);
  // The restart puts the first purchase on the disk for certain before the failures begin.
  Restart(true);
  FailDisk(0, kForGood);
  for (int item = 2; item <= 5; ++item) {
    Buy(item);
    for (int frame = 0; frame < 100; ++frame) store->Commit();
  }
  EXPECT_EQ(Owned(), "5 for 5");
  // Closing comes before the count, so that the background work has ended and can add no more
  // warnings.
  store.reset();
  EXPECT_THAT(log.warnings, SizeIs(1));
  Restart();
  EXPECT_EQ(Owned(), "1 for 1");
}

TEST_F(StoreTest, ADamagedSaveIsSetAsideAndTheBackupLoaded) {
  int number = 0;
  // The length is given for the text with a zero byte in it, which would otherwise be cut to a
  // valid "{}". The last text nests 9999 arrays deep, which a parser that recurses without a limit
  // might not survive.
  for (const std::string& damaged :
       {std::string("{\"gold\": 9"), std::string(), std::string("[1]"), std::string("\xff\xfe"),
        std::string("{}\0{", 4), std::string(9999, '[')}) {
    Restart();
    Buy(1);
    Buy(2);
    data.Write("save.json", damaged);
    Restart();
    EXPECT_EQ(Owned(), "1 for 1");
    Buy(3);
    // The folder is kept between rounds, so the number goes up instead of an earlier damaged file
    // being overwritten.
    const std::string aside = fmt::format("save.json.damaged-{}", ++number);
    EXPECT_TRUE(std::filesystem::exists(data.Path() / aside));
    EXPECT_EQ(data.Read(aside), damaged);
    EXPECT_THAT(log.warnings, SizeIs(number));
  }
}

TEST_F(StoreTest, ASaveWithAValueThatCannotBeReadIsSetAsideAndTheBackupLoaded) {
  int number = 0;
  // The save of the second purchase, with one value spoiled or missing.
  for (const char* damaged :
       {R"({"gold": "98", "item": "2", "page": "{}"})", R"({"gold": 98.0, "item": "2", "page": "{}"})",
        R"({"gold": 99999999999, "item": "2", "page": "{}"})", R"({"gold": -1, "item": "2", "page": "{}"})",
        R"({"gold": 98, "item": 2, "page": "{}"})", R"({"gold": 98, "item": ["2"], "page": "{}"})",
        R"({"item": "2", "page": "{}"})", R"({"gold": 98, "item": "2", "page": "[]"})",
        R"({"gold": 98, "item": "2", "page": {"a": 1}})", R"({"gold": 98, "item": "2"})"}) {
    SCOPED_TRACE(damaged);
    Restart();
    // Set before the first purchase, the page is in the backup as well as in the save. A save that
    // lacks it, or lacks the gold, is treated as damaged although the values it does hold can be
    // read.
    Store::SetString("page", "{}");
    Buy(1);
    Buy(2);
    data.Write("save.json", damaged);
    Restart();
    EXPECT_EQ(Owned(), "1 for 1");
    EXPECT_EQ(Store::GetString("page"), "{}");
    Buy(3);
    EXPECT_EQ(data.Read(fmt::format("save.json.damaged-{}", ++number)), damaged);
    EXPECT_THAT(log.warnings, SizeIs(number));
  }
}

TEST_F(StoreTest, WhenNeitherIsWholeWhatCanBeReadOfEachIsLoaded) {
  data.Write("save.json", R"({"gold": "x", "item": "2", "page": "[]", "extra": null})");
  data.Write("save.json.bak", R"({"gold": 99, "item": 1, "page": "{1}"})");
  Restart();
  // The item comes from the save and the gold from the backup, 100 - 99 = 1, since each file has
  // the other value in a form that does not fit its key.
  EXPECT_EQ(Owned(), "2 for 1");
  EXPECT_EQ(Store::GetString("page"), "{1}");
  EXPECT_FALSE(Store::HasKey("extra"));
  Buy(3);
  EXPECT_EQ(data.Read("save.json.damaged-1"), R"({"gold": "x", "item": "2", "page": "[]", "extra": null})");
  EXPECT_EQ(data.Read("save.json.bak.damaged-1"), R"({"gold": 99, "item": 1, "page": "{1}"})");
  EXPECT_THAT(log.warnings, SizeIs(2));
}

TEST_F(StoreTest, AValueThatCouldNotBeReadBackIsNotSaved) {
  Restart();
  Buy(1);
  Store::SetInt("gold", 101);
  Store::SetInt("item", 5);
  // Both calls are refused with an error, one for its range and one for its type, and the earlier
  // values stay.
  EXPECT_EQ(Owned(), "1 for 1");
  EXPECT_THAT(log.TakeErrors(), SizeIs(2));
  Store::SetString("page", "[]");  // documents are checked when they are loaded
  store->Commit();
  Restart();
  EXPECT_EQ(Owned(), "1 for 1");
  EXPECT_FALSE(Store::HasKey("page"));
}

TEST_F(StoreTest, WithoutAWritableFolderTheGameGoesOn) {
  data.Write("file", "");
  // A plain file stands where a folder would be needed, so this path cannot be created.
  store.emplace(OpenSaveFolder(data.Path() / "file/below"));
  Buy(1);
  EXPECT_EQ(Owned(), "1 for 1");
  EXPECT_THAT(log.warnings, testing::ElementsAre(testing::StartsWith("progress is not being saved")));
}

TEST_F(StoreTest, WhatStandsUnderTheNamesOfTheSaveIsNeitherWaitedForNorWrittenThrough) {
  namespace fs = std::filesystem;
  Restart();
  Buy(1);
  Buy(2);
  store.reset();
  // A pipe in place of the save, which would hold the game up until something wrote into it.
  fs::remove(data.Path() / "save.json");
  ASSERT_EQ(mkfifo((data.Path() / "save.json").c_str(), 0644), 0);
  // Opening a pipe to read can block for good, so loading runs on its own thread and the test
  // watches whether it ends.
  std::future<void> loading = std::async(std::launch::async, [this] { Restart(); });
  if (!Eventually([&] { return loading.wait_for(std::chrono::seconds(0)) == std::future_status::ready; })) {
    ADD_FAILURE() << "the game waited for the pipe";
    // Opening the other end for a moment releases a blocked reader, so that the wait below can
    // finish. Without a reader the open fails at once instead of blocking as well.
    close(open((data.Path() / "save.json").c_str(), O_WRONLY | O_NONBLOCK));
  }
  loading.get();
  EXPECT_EQ(Owned(), "1 for 1");
  // A link in place of the unfinished save, which leads out of the folder.
  TempFolder elsewhere;
  elsewhere.Write("file", "not the game's");
  fs::create_symlink(elsewhere.Path() / "file", data.Path() / "save.json.new");
  Buy(3);
  Restart();
  EXPECT_EQ(Owned(), "3 for 3");
  // The link itself may be replaced, but its target must keep its contents.
  EXPECT_EQ(elsewhere.Read("file"), "not the game's");
  EXPECT_TRUE(fs::is_fifo(data.Path() / "save.json.damaged-1"));
}

TEST_F(StoreTest, ASecondGameOnTheFolderIsRefused) {
  Restart();
  EXPECT_THROW(OpenSaveFolder(data.Path()), std::runtime_error);
}

TEST_F(StoreTest, AFolderDeletedWhileTheGameRunsIsMadeAgainAndKeptFromASecondGame) {
  namespace fs = std::filesystem;
  for (const bool putBack : {false, true}) {
    SCOPED_TRACE(putBack ? "deleted and put back" : "deleted");
    Restart(true);
    Buy(1);
    store->AwaitWritten();
    const fs::path copy = data.Path().string() + ".copy";
    fs::copy(data.Path(), copy);
    fs::remove_all(data.Path());
    // The folder has its old name and files again but is a different one, so what the store holds
    // no longer guards this path.
    if (putBack) fs::rename(copy, data.Path());
    EXPECT_TRUE(Eventually([&] {
      try {
        // If this succeeds, the folder is let go at once, so a failed try does not keep the store
        // from taking it back. No commit is made meanwhile: the store has to notice by itself.
        OpenSaveFolder(data.Path());
        return false;
      } catch (const std::runtime_error&) {
        return true;
      }
    })) << "a second game could start on it";
    Buy(2);
    store->AwaitWritten();
    Restart();
    EXPECT_EQ(Owned(), "2 for 2");
    fs::remove_all(copy);
  }
  EXPECT_TRUE(log.warnings.empty());
}

TEST_F(StoreTest, AGameThatFindsAnotherOnItsFolderWritesNothingThere) {
  Restart();  // writing in the frame, it looks at its folder only then
  Buy(1);
  std::filesystem::remove_all(data.Path());
  // Before the game has seen the folder gone, another is started, makes it anew and saves.
  std::unique_ptr<ISaveFolder> other = OpenSaveFolder(data.Path());
  other->Write("save.json", R"({"gold": 50, "item": "50"})");
  // Both purchases find the folder held by the other, yet they warn once between them and remain
  // in memory.
  Buy(2);
  Buy(3);
  EXPECT_EQ(data.Read("save.json"), R"({"gold": 50, "item": "50"})");
  EXPECT_THAT(log.warnings, testing::ElementsAre(testing::HasSubstr("another game is running")));
  other.reset();
  // The folder is free now, and repeated commits without a new purchase are enough to save the
  // latest one.
  for (int frame = 0; frame < 100; ++frame) store->Commit();
  EXPECT_EQ(Json::Parse(data.Read("save.json"))["item"].Dump(), R"("3")") << "once alone, it saves again";
}

using StoreInGameTest = EngineTest;

TEST_F(StoreInGameTest, CommitsAtTheEndOfTheFrame) {
  Store::SetInt("gold", 5);
  // A missing file reads as empty text here, so nothing was written when the value was set.
  EXPECT_EQ(data.Read("save.json"), "");
  host->Step();
  EXPECT_EQ(Json::Parse(data.Read("save.json")).Dump(), R"({"gold":5})");
}

}  // namespace
}  // namespace tresses
