// The smallest use of the store: open it, write, save, read back after reopening.
#include "engine/storage/DataFolder.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/storage/Prefs.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

namespace {

using namespace engine;

TEST(StorageHelloWorld, SavedValuesAreThereAfterReopening) {
    test::TempFolder temp("hello-storage");
    const std::filesystem::path folder = temp / "hero-arena";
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
}

}  // namespace
