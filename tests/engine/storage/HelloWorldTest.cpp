// The smallest use of the store: open it, write, save, read back after reopening.
#include "engine/storage/DataFolder.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/storage/Prefs.h"

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

using namespace engine;

TEST(StorageHelloWorld, SavedValuesAreThereAfterReopening) {
    std::filesystem::path folder = std::filesystem::path(testing::TempDir()) / ("hello-storage-" + std::to_string(getpid()));
    ASSERT_TRUE(DataFolder::Ensure(folder));
    std::filesystem::path file = DataFolder::PrefsFile(folder);
    {
        OpenResult opened = KeyValueStore::Open(file);
        ASSERT_TRUE(opened) << opened.message;
        Prefs::Use(opened.store.get());
        Prefs::SetInt("PLAYER_LEVEL", 3);
        Prefs::SetString("OUTFIT", "Knight");
        Prefs::Save();
    }  // the store uninstalls itself from Prefs when destroyed
    OpenResult reopened = KeyValueStore::Open(file);
    ASSERT_TRUE(reopened) << reopened.message;
    EXPECT_EQ(reopened.store->GetInt("PLAYER_LEVEL", 1), 3);
    EXPECT_EQ(reopened.store->GetString("OUTFIT"), "Knight");
    EXPECT_EQ(reopened.store->GetInt("COINS", 100), 100);
    std::filesystem::remove_all(folder);
}

}  // namespace
