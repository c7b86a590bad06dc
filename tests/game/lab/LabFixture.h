#pragma once
// A small lab for the lab's tests: the saved data (DRAGONBALL unlocked by its first start, NARUTO unlocked here,
// every other card locked), the interface with its confirm and fight buttons, two characters wearing pieces of
// three themes, the effect spot, and the outfit strip: three rows (HEAD, SHIRT, PANT) of `items` items each,
// themes in their order from DRAGONBALL, `shown` of them on display, 2 units apart. Each item object rises and
// sinks (ClothSelectionAnimation); its child "Item" is the selectable item with its lock, and its child "Mesh" and
// the chain draw it.

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/lab/ClothData.h"
#include "game/lab/ClothManager.h"
#include "game/lab/ClothSelectionHandler.h"
#include "game/lab/FxLabManager.h"
#include "game/lab/LabManager.h"
#include "game/player/PlayerManager.h"
#include "game/progress/DataPlayerManager.h"
#include "game/ui/UILabManager.h"
#include "game/ui/UIManager.h"
#include "tests/game/GameFixture.h"

#include <string>

namespace labtest {

using AnimeType = Constants::AnimeType;
using ClothType = Constants::ClothType;

inline constexpr float kOffset = 2.0f;

class LabFixture : public gametest::GameFixture {
protected:
    /// Builds the lab; the strip starts with the next frame.
    void BuildLab(int items = 6, int shown = 5) {
        engine::Prefs::SetInt("NARUTO_CARD", 1);
        engine::GameObject::Create("DataPlayerManager").AddComponent<DataPlayerManager>();
        player = &engine::GameObject::Create("PlayerManager").AddComponent<PlayerManager>();
        lockMaterial = engine::Material::Create("Lock");

        engine::GameObject& interface = engine::GameObject::Create("UI");
        validate = &engine::GameObject::Create("Validate", &interface.transform());
        fight = &engine::GameObject::Create("Fight", &interface.transform());
        fight->SetActive(false);
        uiLab = &interface.AddComponent<UILabManager>();
        uiLab->buttonValidateCloth = *validate;
        uiLab->buttonFightCloth = *fight;
        interface.AddComponent<UIManager>().uiLabManager = *uiLab;

        display = &Character("Display");
        rawImage = &Character("RawImage");
        engine::GameObject& spot = engine::GameObject::Create("FxSpot");
        spot.transform().SetPosition({3.0f, 0.0f, 1.0f});
        fx = &spot.AddComponent<FxLabManager>();
        engine::GameObject& labObject = engine::GameObject::Create("Lab");
        lab = &labObject.AddComponent<LabManager>();
        lab->ClothManager = *display;
        lab->FxLabManager = *fx;
        lab->UILabManager = *uiLab;

        circle = &engine::GameObject::Create("Circle");
        engine::Template strip("Strip", [this, items, shown](engine::GameObject& root) {
            for (int slot = 0; slot < 3; ++slot) {
                engine::GameObject& row =
                    engine::GameObject::Create(Constants::ToString(ClothType(slot)), &root.transform());
                for (int i = 0; i < items; ++i) Item(row.transform(), ClothType(slot), AnimeType(i + 1), i);
                row.SetActive(slot == 0);
            }
            ClothSelectionHandler& h = root.AddComponent<ClothSelectionHandler>();
            h.offsetX = kOffset;
            h.sensitivity = 10.0f;
            h.snapSpeed = 10.0f;
            h.nbClothesToDisplay = shown;
            h.clothManagerRawImage = *rawImage;
            h.objectCircleSelection = *circle;
            h.labManager = *uiLab;
        });
        handler = engine::Instantiate(strip).GetComponent<ClothSelectionHandler>();
        uiLab->ClothSelectionHandler = *handler;
        handler->onEndSelection.Add([this] { ++endSelections; });
        lab->eventSelectionCloth.Add([this](std::string theme) { confirmed.push_back(theme); });
    }

    /// A character wearing, hidden, a piece of each slot for DRAGONBALL, NARUTO and ONE_PIECE.
    static ClothManager& Character(const std::string& name) {
        engine::Template t(name, [](engine::GameObject& root) {
            for (int slot = 0; slot < 3; ++slot)
                for (AnimeType theme : {AnimeType::DRAGONBALL, AnimeType::NARUTO, AnimeType::ONE_PIECE}) {
                    engine::GameObject& piece =
                        engine::GameObject::Create(ClothData::MakeId(ClothType(slot), theme), &root.transform());
                    piece.AddComponent<engine::MeshRenderer>();
                    ClothData& data = piece.AddComponent<ClothData>();
                    data.ClothType = ClothType(slot);
                    data.AnimeType = theme;
                }
            root.AddComponent<ClothManager>().CharacterTransform = root.transform();
        });
        return *engine::Instantiate(t).GetComponent<ClothManager>();
    }

    void Item(engine::Transform& row, ClothType slot, AnimeType theme, int index) {
        engine::GameObject& object = engine::GameObject::Create(ClothData::MakeId(slot, theme), &row);
        object.transform().SetLocalPosition({kOffset * float(index), 0.0f, 0.0f});
        object.AddComponent<ClothSelectionAnimation>();
        engine::GameObject& mesh = engine::GameObject::Create("Mesh", &object.transform());
        mesh.AddComponent<engine::MeshRenderer>().sharedMaterials = {engine::Material::Create("Own A"),
                                                                     engine::Material::Create("Own B")};
        engine::GameObject& chain = engine::GameObject::Create("Chain", &object.transform());
        chain.AddComponent<engine::MeshRenderer>().SetSharedMaterial(engine::Material::Create("Chain"));
        chain.SetActive(false);
        engine::GameObject& holder = engine::GameObject::Create("Item", &object.transform());
        ClothSelectionItem& item = holder.AddComponent<ClothSelectionItem>();
        item.ClothType = slot;
        item.AnimeType = theme;
        item.lockMaterial = lockMaterial;
        item.lockedChain = chain;
    }

    /// Whether `manager`'s piece of the slot and theme is shown.
    static bool Wears(const ClothManager& manager, ClothType slot, AnimeType theme) {
        const engine::Ref<ClothData> piece = manager.GetClothByClothAndAnimeType(slot, theme);
        return piece && piece->gameObject().GetComponent<engine::MeshRenderer>()->enabled();
    }

    float StripX() const { return handler->transform().localPosition().x; }
    void PutStripAt(float x) { handler->transform().SetLocalPosition({x, 0.0f, 0.0f}); }

    /// A press and a release at the same place one frame later, then `settle` more frames.
    void Tap(int settle = 0, engine::Vector2 at = {270.0f, 300.0f}) {
        script.TapAt(engine::Time::frameCount + 1, at);
        harness.Step(2 + settle);
    }
    /// Steps until the strip has settled on an item and the dressing that follows has run.
    void Settle() {
        for (int i = 0; i < 600 && (handler->needToSnap() || handler->velocity() != 0.0f); ++i) harness.Step(1);
        harness.Step(8);
    }
    /// Centres item `index` of the current row by a slow drag (no glide), then lets it settle.
    void Centre(int index) {
        const float pixels = (-float(index) * kOffset - StripX()) * float(engine::Screen::width) / handler->sensitivity;
        const int frame = engine::Time::frameCount + 1;
        const engine::Vector2 from{200.0f, 300.0f};
        script.PressAt(frame, from);
        for (int step = 1; step <= 10; ++step)
            script.MoveAt(frame + step, from + engine::Vector2(pixels * float(step) / 10.0f, 0.0f));
        script.ReleaseAt(frame + 11, from + engine::Vector2(pixels, 0.0f));
        harness.Step(12);
        Settle();
    }

    engine::MaterialPtr lockMaterial;
    engine::GameObject* validate = nullptr;
    engine::GameObject* fight = nullptr;
    engine::GameObject* circle = nullptr;
    UILabManager* uiLab = nullptr;
    PlayerManager* player = nullptr;
    ClothManager* display = nullptr;
    ClothManager* rawImage = nullptr;
    FxLabManager* fx = nullptr;
    LabManager* lab = nullptr;
    ClothSelectionHandler* handler = nullptr;
    int endSelections = 0;
    std::vector<std::string> confirmed;
};

}  // namespace labtest
