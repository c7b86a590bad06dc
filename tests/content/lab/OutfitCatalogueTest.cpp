// The character model: thirty outfit pieces, one per slot and theme, whose renderers sit on the piece or its direct
// children, all hidden until a catalogue shows one per slot; and one inactive weapon per theme in the hands.
#include "content/lab/OutfitCatalogue.h"

#include "content/lab/ThemeLooks.h"
#include "engine/render/Renderer.h"
#include "game/lab/ClothManager.h"
#include "tests/support/Harness.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

using namespace engine;
using AnimeType = Constants::AnimeType;
using ClothType = Constants::ClothType;

// The order of the members matters. The lambda in the initializer of root fills weapons while root
// is being built, so weapons has to be constructed before it; declared after root, its own
// constructor would leave it empty. catalogue comes last because it is read out of the finished
// root.
struct Character : testing::Test {
    test::Harness harness;
    std::vector<Weapon> weapons;
    GameObject& root = Instantiate(Template("Character", [this](GameObject& r) {
        const content::CharacterModel model = content::AddCharacterModel(r);
        r.AddComponent<ClothManager>().CharacterTransform = r.transform();
        weapons = content::AddWeapons(model);
    }));
    ClothManager& catalogue = *root.GetComponent<ClothManager>();

    static int EnabledRenderers(const ClothData& piece) {
        int n = 0;
        for (Renderer* r : piece.gameObject().GetComponentsInChildren<Renderer>(true)) n += r->enabled() ? 1 : 0;
        return n;
    }
};

// The thirty ids are collected in a set, so a slot and theme built twice would leave fewer than
// thirty even though the piece count still matched. The lookups at the end then prove that the
// thirty are exactly the 3 x 10 combinations.
TEST_F(Character, CarriesOnePieceForEverySlotAndThemeWithItsRenderersNoDeeperThanItsChildren) {
    const auto pieces = catalogue.GetAllClothes();
    ASSERT_EQ(pieces.size(), 30u);
    std::set<std::string> ids;
    for (const auto& piece : pieces) {
        ids.insert(piece->idCloth);
        EXPECT_EQ(piece->idCloth, ClothData::MakeId(piece->ClothType, piece->AnimeType));
        EXPECT_EQ(EnabledRenderers(*piece), 0) << piece->idCloth << " starts hidden";
        // A renderer may sit on the piece itself or one step below it, so the search starts at
        // each grandchild and must find nothing.
        for (const Transform* child : piece->transform().children())
            for (const Transform* grandchild : child->children())
                EXPECT_FALSE(grandchild->gameObject().GetComponentInChildren<Renderer>(true)) << piece->idCloth;
    }
    EXPECT_EQ(ids.size(), 30u);
    for (int slot = 0; slot < 3; ++slot)
        for (int theme = 1; theme <= 10; ++theme)
            EXPECT_TRUE(catalogue.GetClothByClothAndAnimeType(ClothType(slot), AnimeType(theme)))
                << ClothData::MakeId(ClothType(slot), AnimeType(theme));
}

// Nothing is taken off between two calls, so each call must also hide what the call before it
// showed: after theme 2 is put on, the piece of theme 1 has to be back at 0 enabled renderers.
TEST_F(Character, DressingShowsEveryRendererOfTheChosenPieceOnly) {
    for (int slot = 0; slot < 3; ++slot) {
        for (int theme = 1; theme <= 10; ++theme) {
            catalogue.EnableClothByClothAndAnimeType(ClothType(slot), AnimeType(theme), ClothType(slot));
            for (const auto& piece : catalogue.GetAllClothesByClothType(ClothType(slot))) {
                // The number of renderers a piece has is the measure for the chosen one, so a
                // piece shown only in part fails as well.
                const int total = int(piece->gameObject().GetComponentsInChildren<Renderer>(true).size());
                const bool chosen = piece->AnimeType == AnimeType(theme);
                EXPECT_EQ(EnabledRenderers(*piece), chosen ? total : 0) << piece->idCloth;
                if (chosen) {
                    // Without this a chosen piece that has no renderer at all would pass, since 0
                    // enabled equals a total of 0.
                    EXPECT_GT(total, 0) << piece->idCloth << " has something to show";
                }
            }
        }
    }
}

TEST_F(Character, HoldsOneInactiveWeaponPerThemeInBothHands) {
    ASSERT_EQ(weapons.size(), 10u);
    for (int theme = 1; theme <= 10; ++theme) {
        // The list is in theme order, with theme 1 at index 0 and theme 10 at index 9.
        const Weapon& weapon = weapons[size_t(theme - 1)];
        EXPECT_EQ(weapon.AnimeType, AnimeType(theme));
        ASSERT_TRUE(weapon.leftWeaponObject && weapon.rightWeaponObject) << theme;
        EXPECT_FALSE(weapon.leftWeaponObject->activeSelf());
        EXPECT_FALSE(weapon.rightWeaponObject->activeSelf());
        EXPECT_EQ(weapon.leftWeaponObject->transform().parent()->gameObject().name, "HandLeft");
        EXPECT_EQ(weapon.rightWeaponObject->transform().parent()->gameObject().name, "HandRight");
    }
}

// Two themes with the same primary colour fall together in the set and leave fewer than ten
// entries.
TEST(ThemeLooks, EveryThemeHasAColourOfItsOwnAndEmptyIsNeutral) {
    std::set<std::tuple<float, float, float>> colours;
    for (int theme = 1; theme <= 10; ++theme) {
        const Color c = content::LookOf(AnimeType(theme)).primary;
        colours.insert({c.r, c.g, c.b});
    }
    EXPECT_EQ(colours.size(), 10u);
    // The addresses are compared, not the colours: a value outside the themes, such as 42, must
    // give the very same look object as EMPTY.
    EXPECT_EQ(&content::LookOf(AnimeType::EMPTY), &content::LookOf(AnimeType(42)));
}

}  // namespace
