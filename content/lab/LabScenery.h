#pragma once
// The hero lab's scenery, built in code under the lab root: the LabManager with the podium and the display
// character (dressed by the strip, one move per theme), the second character far off stage with the camera that
// films it into a picture for the lab screen, the effect spot with one burst per theme, and the outfit strip in
// front of the podium: three rows (HEAD, SHIRT, PANT) of one item per theme, each item a small display of its
// piece on a pedestal with its lock chain, the selection circle under the centre and its sparkle.
//
//   LabScenery lab = BuildLabScenery(labRoot, settings.lab);
//   lab.strip->labManager = uiLabManager;                  // wired by the builder that has the interface
//   preview.sprite = lab.preview->sprite();

#include "content/lab/LabSettings.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderTexture.h"
#include "game/lab/ClothSelectionHandler.h"
#include "game/lab/LabManager.h"

namespace content {

/// Names of the lab's objects, children of the LabManager's object unless said.
inline constexpr const char* kLabCharacter = "LabCharacter";
inline constexpr const char* kLabPreviewCharacter = "PreviewCharacter";
inline constexpr const char* kLabPreviewCamera = "PreviewCamera";
inline constexpr const char* kLabFxSpot = "FxSpot";
inline constexpr const char* kLabStripAnchor = "StripAnchor";
/// The strip (ClothSelectionHandler), child of the strip anchor; its children are the three rows.
inline constexpr const char* kLabStrip = "Strip";
inline constexpr const char* kLabSelectionCircle = "SelectionCircle";

/// What the builder of the scene wires into the interface.
struct LabScenery {
    engine::Ref<LabManager> labManager;
    engine::Ref<ClothSelectionHandler> strip;
    /// The picture of the second character (blank headless).
    engine::Ref<engine::RenderTexture> preview;
};

/// Idle, and for each theme a state of the theme's name entered on the trigger of that name, back to Idle at its
/// end.
engine::AnimatorControllerPtr LabCharacterController();

/// Builds the scenery under `labRoot` (the LabManager object is its child kLabManager's name, given here).
LabScenery BuildLabScenery(engine::Transform& labRoot, const char* managerName, const LabSettings& settings);

}  // namespace content
