// Outfit piece flags: the DRAGONBALL pieces owned at every scene start, and defaults written only where missing.
#include "game/progress/KeyStoreManager.h"

#include "engine/storage/KeyValueStore.h"
#include "engine/storage/Prefs.h"
#include "tests/support/Harness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::Prefs;

TEST(KeyStoreManager, StartOwnsTheDragonballPiecesAndDefaultsFillOnlyMissingPieces) {
    auto store = engine::KeyValueStore::OpenInMemory();
    Prefs::Use(store.get());
    // A 0 stored before the start shows that owning these pieces overwrites an existing value and
    // does not just fill a gap.
    Prefs::SetInt("HEAD_DRAGONBALL", 0);
    Prefs::SetInt("SHIRT_NARUTO", 1);
    test::Harness harness;
    auto& keys = harness.scene().CreateObject("KeyStoreManager").AddComponent<KeyStoreManager>();
    harness.Step(1);
    for (const char* id : {"PANT_DRAGONBALL", "SHIRT_DRAGONBALL", "HEAD_DRAGONBALL"})
        EXPECT_EQ(keys.GetClothById(id), 1);

    // A piece with nothing stored reads -1, distinct from 0 for one that is stored but not owned;
    // the defaults rely on that difference.
    EXPECT_EQ(keys.GetClothById("HEAD_NARUTO"), -1);
    const std::vector<std::string> catalogue = {"HEAD_NARUTO", "SHIRT_NARUTO", "PANT_DRAGONBALL"};
    // Of the three ids just HEAD_NARUTO has no entry, so it becomes 0 while the two stored 1s
    // survive.
    keys.InitAllClothesDefault(catalogue);
    EXPECT_EQ(keys.GetClothById("HEAD_NARUTO"), 0);
    EXPECT_EQ(keys.GetClothById("SHIRT_NARUTO"), 1);
    EXPECT_EQ(keys.GetClothById("PANT_DRAGONBALL"), 1);

    keys.SetClothById("HEAD_NARUTO");
    EXPECT_EQ(keys.GetClothById("HEAD_NARUTO"), 1);
    // Unlike the catalogue call, this one writes 0 over a stored 1.
    keys.SetClothByIdDefault("HEAD_NARUTO");
    EXPECT_EQ(keys.GetClothById("HEAD_NARUTO"), 0);
}

}  // namespace
