// Prefs: the facade routes to the installed store and refuses to run without one.
#include "engine/storage/Prefs.h"

#include "engine/storage/KeyValueStore.h"

#include <gtest/gtest.h>

namespace {

using namespace engine;

// Two stores take turns behind the facade, and each write is checked on the store itself. Prefs
// does not own what it is given: the unique_ptrs here do, and destroying the installed store
// clears the pointer.
TEST(Prefs, CallsGoToTheInstalledStoreUntilItIsDestroyed) {
    auto first = KeyValueStore::OpenInMemory();
    auto second = KeyValueStore::OpenInMemory();
    Prefs::Use(first.get());
    Prefs::SetInt("PLAYER_LEVEL", 2);
    Prefs::SetString("OUTFIT", "Knight");
    EXPECT_EQ(first->GetInt("PLAYER_LEVEL"), 2);

    Prefs::Use(second.get());
    // Switching stores carries no values over: the level stays in first.
    EXPECT_FALSE(Prefs::HasKey("PLAYER_LEVEL"));
    EXPECT_EQ(Prefs::GetInt("PLAYER_LEVEL", 1), 1);
    Prefs::SetInt("COINS", 10);
    EXPECT_TRUE(Prefs::Save());
    EXPECT_EQ(second->GetInt("COINS"), 10);
    EXPECT_FALSE(first->HasKey("COINS"));

    Prefs::Use(first.get());
    EXPECT_EQ(Prefs::GetString("OUTFIT"), "Knight");
    Prefs::DeleteKey("OUTFIT");
    EXPECT_FALSE(first->HasKey("OUTFIT"));
    Prefs::DeleteAll();
    EXPECT_FALSE(first->HasKey("PLAYER_LEVEL"));

    second.reset();  // not the installed one: Prefs keeps its store
    EXPECT_EQ(Prefs::installed(), first.get());
    first.reset();
    EXPECT_EQ(Prefs::installed(), nullptr);
}

TEST(PrefsDeathTest, UsingItWithNoStoreInstalledSaysWhatToDo) {
    // Clears any store left installed, so the call below must fail. EXPECT_DEATH runs it in a
    // child process and matches the message as a regular expression, hence the escaped
    // parentheses.
    Prefs::Use(nullptr);
    EXPECT_DEATH(Prefs::GetInt("PLAYER_LEVEL", 1), "call engine::Prefs::Use\\(store\\) first");
}

}  // namespace
