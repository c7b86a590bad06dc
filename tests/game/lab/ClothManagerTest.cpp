// The outfit catalogue of a character: pieces found on active objects in hierarchy order, hidden from creation,
// shown one per slot by the first piece whose identifier matches, through the renderers of the piece and its
// direct children only.
#include "game/lab/ClothManager.h"

#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/lab/ClothData.h"
#include "tests/support/Harness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace engine;
using AnimeType = Constants::AnimeType;
using ClothType = Constants::ClothType;

// Checks how a character's catalogue of outfit pieces is collected, searched and switched on and
// off. Tests describe their pieces in a function passed to Character, which builds them and then
// the manager from one template. They then dress or clear slots through the manager and judge the
// result with Visible, which reads the renderers' enabled flags. The catalogue is collected once,
// when the character is created, so pieces that should be in it must exist and be active by then.
struct Catalogue : testing::Test {
    test::Harness harness;
    GameObject* character = nullptr;

    /// A piece object under `parent` with its renderer on itself (`depth` 0), on a child (1) or a grandchild (2).
    static GameObject& Piece(Transform& parent, ClothType slot, AnimeType theme, int depth = 0, bool skinned = false) {
        // The object is named after its identifier, which lets tests compare object names with
        // catalogue ids.
        GameObject& piece = GameObject::Create(ClothData::MakeId(slot, theme), &parent);
        ClothData& data = piece.AddComponent<ClothData>();
        GameObject* holder = &piece;
        // Each turn hangs a new child under the current holder and moves on to it, so depth 2
        // gives piece, "Mesh", "Mesh" with the renderer on the last. Depth 0 leaves the renderer
        // on the piece.
        for (int i = 0; i < depth; ++i) holder = &GameObject::Create("Mesh", &holder->transform());
        if (skinned) holder->AddComponent<SkinnedMeshRenderer>();
        else holder->AddComponent<MeshRenderer>();
        data.ClothType = slot;
        data.AnimeType = theme;
        return piece;
    }

    /// Builds a character from a template, pieces first, then the manager, as the game's characters are built.
    ClothManager& Character(std::function<void(Transform& root)> pieces) {
        // The function is copied into the template's builder. Test functions that capture locals
        // by reference are fine, because the instantiation happens before this method returns.
        Template t("Character", [pieces](GameObject& root) {
            // The pieces have to come before the manager, since it catalogues what it finds at
            // creation and doesn't pick up later additions.
            pieces(root.transform());
            root.AddComponent<ClothManager>().CharacterTransform = root.transform();
        });
        // Kept so that a test can add further pieces to the finished character.
        character = &Instantiate(t);
        return *character->GetComponent<ClothManager>();
    }

    /// Whether any renderer on the piece or below it is switched on.
    static bool Visible(const ClothData& piece) {
        // Searches at any depth, further than the manager switches, so a renderer on a grandchild
        // counts here as well. Only the enabled flag is read, not whether the object is active.
        for (Renderer* r : piece.gameObject().GetComponentsInChildren<Renderer>(true))
            if (r->enabled()) return true;
        return false;
    }

    static std::vector<std::string> Ids(const ClothManager::ClothList& list) {
        std::vector<std::string> ids;
        for (const auto& c : list) ids.push_back(c->idCloth);
        return ids;
    }
};

TEST_F(Catalogue, PiecesAreFoundInHierarchyOrderWithTheirIdsAndStartHidden) {
    ClothManager& manager = Character([](Transform& root) {
        GameObject& body = GameObject::Create("Body", &root);
        Piece(body.transform(), ClothType::SHIRT, AnimeType::MY_HERO_ACADEMIA);
        Piece(root, ClothType::HEAD, AnimeType::DRAGONBALL, 0, true);
        Piece(root, ClothType::PANT, AnimeType::ONE_PIECE, 1);
    });
    // The shirt lies one level deeper than the head but is listed first: the search finishes
    // everything under "Body" before it goes on to the next child of the root.
    EXPECT_EQ(Ids(manager.GetAllClothes()),
              (std::vector<std::string>{"SHIRT_MY_HERO_ACADEMIA", "HEAD_DRAGONBALL", "PANT_ONE_PIECE"}));
    for (const auto& c : manager.GetAllClothes()) EXPECT_FALSE(Visible(*c)) << c->idCloth;
    EXPECT_EQ(manager.GetClothById("HEAD_DRAGONBALL")->gameObject().name, "HEAD_DRAGONBALL");
    EXPECT_TRUE(manager.GetClothById("HEAD_DRAGONBALL")->_skinnedMeshRenderer);
    // Looking up an unknown identifier gives an empty reference, not a failure.
    EXPECT_FALSE(manager.GetClothById("HEAD_NARUTO"));
    // A pant exists, but not with this theme; slot and theme must both match.
    EXPECT_FALSE(manager.GetClothByClothAndAnimeType(ClothType::PANT, AnimeType::EMPTY));
    EXPECT_EQ(Ids(manager.GetAllClothesByAnimeType(AnimeType::ONE_PIECE)),
              (std::vector<std::string>{"PANT_ONE_PIECE"}));
    EXPECT_TRUE(manager.GetAllClothesByAnimeType(AnimeType::BLEACH).empty());
}

TEST_F(Catalogue, DressingASlotHidesItsPiecesAndShowsTheFirstMatchOnly) {
    GameObject* first = nullptr;
    GameObject* twin = nullptr;
    ClothManager& manager = Character([&](Transform& root) {
        Piece(root, ClothType::HEAD, AnimeType::NARUTO);
        first = &Piece(root, ClothType::HEAD, AnimeType::BLEACH);
        twin = &Piece(root, ClothType::HEAD, AnimeType::BLEACH);
        Piece(root, ClothType::SHIRT, AnimeType::BLEACH);
    });
    const auto naruto = manager.GetClothByClothAndAnimeType(ClothType::HEAD, AnimeType::NARUTO);
    const auto shirt = manager.GetClothByClothAndAnimeType(ClothType::SHIRT, AnimeType::BLEACH);
    EXPECT_EQ(manager.GetAllClothesByClothType(ClothType::HEAD).size(), 3u);  // both twins are listed

    manager.EnableClothByClothAndAnimeType(ClothType::HEAD, AnimeType::NARUTO, ClothType::HEAD);
    EXPECT_TRUE(Visible(*naruto));
    // Clears all three head pieces, Naruto's included, and then shows the first one with the id
    // HEAD_BLEACH. The twin has the same id but comes later in the hierarchy, so it stays hidden.
    manager.EnableClothByClothAndAnimeType(ClothType::HEAD, AnimeType::BLEACH, ClothType::HEAD);
    EXPECT_FALSE(Visible(*naruto));
    EXPECT_TRUE(Visible(*first->GetComponent<ClothData>()));
    EXPECT_FALSE(Visible(*twin->GetComponent<ClothData>()));
    // Same theme but another slot, so dressing the head leaves it alone.
    EXPECT_FALSE(Visible(*shirt));

    // No piece has this theme, so the slot is cleared and nothing is shown in its place: this is
    // how a slot is left bare.
    manager.EnableClothByClothAndAnimeType(ClothType::HEAD, AnimeType::EMPTY, ClothType::HEAD);
    for (const auto& c : manager.GetAllClothesByClothType(ClothType::HEAD)) EXPECT_FALSE(Visible(*c)) << c->idCloth;
}

TEST_F(Catalogue, TheThirdArgumentNamesTheSlotThatIsCleared) {
    ClothManager& manager = Character([](Transform& root) {
        Piece(root, ClothType::HEAD, AnimeType::NARUTO);
        Piece(root, ClothType::HEAD, AnimeType::KAKASHI);
        Piece(root, ClothType::PANT, AnimeType::KAKASHI);
    });
    manager.EnableClothByClothAndAnimeType(ClothType::HEAD, AnimeType::NARUTO, ClothType::HEAD);
    manager.EnableClothByClothAndAnimeType(ClothType::PANT, AnimeType::KAKASHI, ClothType::PANT);
    // Shows a head piece while clearing the pants. Callers that want to replace a piece must
    // therefore pass the same slot twice; otherwise the old piece stays on beside the new one, as
    // both heads do here.
    manager.EnableClothByClothAndAnimeType(ClothType::HEAD, AnimeType::KAKASHI, ClothType::PANT);
    EXPECT_TRUE(Visible(*manager.GetClothById("HEAD_NARUTO")));   // its slot was not cleared
    EXPECT_TRUE(Visible(*manager.GetClothById("HEAD_KAKASHI")));  // shown in addition
    EXPECT_FALSE(Visible(*manager.GetClothById("PANT_KAKASHI")));
}

TEST_F(Catalogue, OnlyRenderersOnThePieceAndItsDirectChildrenAreSwitched) {
    struct Case {
        const char* what;
        int depth;
        bool skinned;
        bool shown;
    };
    // clang-format off
    const Case cases[] = {
        {"mesh on the piece", 0, false, true},
        {"skinned mesh on the piece", 0, true, true},
        {"mesh on a child", 1, false, true},
        {"skinned mesh on a child", 1, true, true},
        {"mesh on a grandchild", 2, false, false},
    };
    // clang-format on
    for (const Case& c : cases) {
        // Every pass adds another character to the scene. Lookups go through that character's own
        // manager, so equal ids from earlier passes don't mix.
        ClothManager& manager = Character(
            [&](Transform& root) { Piece(root, ClothType::SHIRT, AnimeType::FAIRY_TAIL, c.depth, c.skinned); });
        const auto piece = manager.GetClothById("SHIRT_FAIRY_TAIL");
        // A grandchild's renderer is never touched: it keeps the enabled flag it was created with.
        const bool before = Visible(*piece);
        manager.EnableClothByClothAndAnimeType(ClothType::SHIRT, AnimeType::FAIRY_TAIL, ClothType::SHIRT);
        // The first four cases must become visible. The grandchild case only has to keep the state
        // it had before.
        EXPECT_EQ(Visible(*piece), c.shown || before) << c.what;
        manager.ClearAllClothes(ClothType::SHIRT);
        // Clearing hides every renderer the manager reaches. Only the grandchild's may remain on,
        // and only if it was on to begin with.
        EXPECT_EQ(Visible(*piece), c.depth == 2 && before) << c.what;
        if (c.depth == 2) {
            Renderer& deep = *piece->gameObject().GetComponentInChildren<Renderer>(true);
            // Turned off by hand to test the other direction: if the manager reached this deep,
            // the call below would turn it on again.
            deep.SetEnabled(false);
            manager.EnableClothByClothAndAnimeType(ClothType::SHIRT, AnimeType::FAIRY_TAIL, ClothType::SHIRT);
            EXPECT_FALSE(Visible(*piece)) << c.what << ": nothing becomes visible";
        }
    }
}

TEST_F(Catalogue, TheListsAreCopiesAndTheCatalogueIsFixedAtCreation) {
    GameObject* hidden = nullptr;
    ClothManager& manager = Character([&](Transform& root) {
        GameObject& off = GameObject::Create("Inactive", &root);
        // Switched off before the piece is added, so the piece is already inactive when the
        // manager collects its catalogue.
        off.SetActive(false);
        hidden = &Piece(off.transform(), ClothType::HEAD, AnimeType::NARUTO);
        Piece(root, ClothType::HEAD, AnimeType::BLEACH);
    });
    auto copy = manager.GetAllClothes();
    copy.clear();
    // Emptying the returned list leaves the catalogue intact. The size is 1 and not 2 because the
    // piece under the inactive object was not collected.
    EXPECT_EQ(manager.GetAllClothes().size(), 1u);

    hidden->transform().parent()->gameObject().SetActive(true);  // the piece wakes and hides itself
    // Added to the finished character, so it is missing from the catalogue just like the piece
    // that woke late.
    Piece(character->transform(), ClothType::HEAD, AnimeType::KAKASHI);
    EXPECT_EQ(Ids(manager.GetAllClothes()), (std::vector<std::string>{"HEAD_BLEACH"}));
    Renderer& renderer = *hidden->GetComponent<Renderer>();
    // Turned on by hand, so that the clearing call has something it could hide. The piece belongs
    // to the cleared slot, and only its absence from the catalogue keeps it on.
    renderer.SetEnabled(true);
    manager.ClearAllClothes(ClothType::HEAD);
    EXPECT_TRUE(renderer.enabled()) << "not in the catalogue: never hidden by it";
    EXPECT_FALSE(manager.GetClothByClothAndAnimeType(ClothType::HEAD, AnimeType::NARUTO));
}

}  // namespace
