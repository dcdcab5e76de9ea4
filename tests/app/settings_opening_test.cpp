/*
 * Opens settings stores on a throwaway folder and checks which store platform::Settings() answers
 * with, what stays on disk and how a damaged file is replaced. A second store, held in memory, is
 * installed around each test, so the swap to the file store and back shows as a change of address.
 * Tests that open the same folder twice end the first opening in an inner block before the second
 * begins.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "app/settings_opening.h"
#include "platform/memory_settings_store.h"
#include "support/temp_folder.h"

namespace volley::app {
namespace {

namespace fs = std::filesystem;

class SettingsOpeningTest : public ::testing::Test {
protected:
    // Members are built from top to bottom and destroyed in reverse, so the folder exists before
    // its path is read and the in-memory store outlives the scope that installs it.
    test_support::TempFolder temp{"volley-opening"};
    const fs::path folder = temp.Path();
    platform::MemorySettingsStore outside;
    platform::ScopedSettings installedOutside{outside};
};

TEST_F(SettingsOpeningTest, TheStoreIsTheGamesOnlyFromReadyUntilItGoes) {
    {
        SettingsOpening opening(folder);
        EXPECT_EQ(&platform::Settings(), &outside) << "nothing is installed before the store is ready";
        platform::SqliteSettingsStore& store = opening.Ready();
        EXPECT_EQ(&platform::Settings(), &store);
        EXPECT_EQ(&opening.Ready(), &store) << "asked again, the same store";
        store.SetInt("coins", 42);
    }
    EXPECT_EQ(&platform::Settings(), &outside);
    SettingsOpening again(folder);
    EXPECT_TRUE(again.Ready().IsPersistent());
    EXPECT_EQ(again.Ready().GetInt("coins"), 42) << "what one run kept, the next reads";
}

TEST_F(SettingsOpeningTest, AStoreNeverAskedForIsStillOpenedAndClosedWhole) {
    { SettingsOpening unused(folder); }
    EXPECT_TRUE(fs::exists(folder / platform::SqliteSettingsStore::kFileName));
    SettingsOpening next(folder);
    EXPECT_TRUE(next.Ready().IsPersistent()) << "the first opening let go of the file";
}

TEST_F(SettingsOpeningTest, ADamagedFileOpenedOnTheHelperIsSetAsideForAFreshOne) {
    // The temporary stream closes at the semicolon, so the text is on disk before the opening
    // reads the file.
    std::ofstream(folder / platform::SqliteSettingsStore::kFileName) << "not a database";
    SettingsOpening opening(folder);
    platform::SqliteSettingsStore& store = opening.Ready();
    EXPECT_TRUE(store.IsPersistent());
    store.SetInt("coins", 7);
    EXPECT_EQ(store.GetInt("coins"), 7);
    const auto aside =
        std::count_if(fs::directory_iterator(folder), fs::directory_iterator(), [](const fs::directory_entry& entry) {
            return entry.path().filename().string().starts_with("settings.db.corrupt");
        });
    EXPECT_EQ(aside, 1) << "the damaged file is kept for a look, not lost";
}

}  // namespace
}  // namespace volley::app
