/*
 * Checks which key names count as the game's own.
 */
#include "platform/store/saved_keys.hpp"

#include <gtest/gtest.h>

namespace tresses {
namespace {

TEST(SavedKeysTest, TheGameKnowsEveryKeyOfItsOwnWhereverItIsDeclared) {
  for (const char* key :
       {"CurrentStage", "Gold_Amount", "UnlockedItems", "IS_MISSION_STARTED", "HUD_Hidden",
        "overrideTestGroup", "UndoFtueDone", "firstBangSelected", "isFTUE_bothDone", "SpotsBuiltIds",
        "IdleSalonUpgrades", "IdleSalonCompletedParis", "idle_save_data.damaged-2"}) {
    EXPECT_TRUE(SavedKeys::IsTaken(key)) << key;
  }
  // Part of a known name is not enough, nor is a longer one: "Gold" and "Gold_Amount2" are free
  // although "Gold_Amount" is taken. The empty name is free too.
  for (const char* key : {"Lipstick", "", "Gold", "Gold_Amount2", "LANGUAGE", "idle_save_data2"}) {
    EXPECT_FALSE(SavedKeys::IsTaken(key)) << key;
  }
}

}  // namespace
}  // namespace tresses
