#pragma once
// LabManager: the scene's hero lab, on the lab object. Its fields tie the lab together: the lab interface, the
// display character's outfit catalogue, the theme effects, and the event raised with a theme's name ("NARUTO")
// each time a slot is confirmed. It lives until a run starts, when the lab is destroyed with everything under it.

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/lab/ClothManager.h"
#include "game/lab/FxLabManager.h"
#include "utility/core/SceneSingleton.h"

#include <string>

class UILabManager;

class LabManager : public PlovanLibrary::Core::SceneSingleton<LabManager> {
public:
    /// The lab interface (a scene setting).
    engine::Ref<::UILabManager> UILabManager;
    /// Catalogue of the display character (a scene setting).
    engine::Ref<::ClothManager> ClothManager;
    /// The theme effects (a scene setting).
    engine::Ref<::FxLabManager> FxLabManager;
    /// Raised when a slot is confirmed, with the confirmed theme's member name.
    engine::Event<std::string> eventSelectionCloth;
};
