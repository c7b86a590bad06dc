#pragma once
// Gate: a barrier in front of an arena's entry or a candidate exit bridge. Two looks (default, and active for the
// entry and the chosen exit); it opens by disappearing. Its object is tagged "Gate", so navigation surfaces treat
// it as an obstacle while it stands.
#include "engine/core/Component.h"
#include "engine/core/Material.h"
#include "engine/core/Ref.h"
#include "engine/render/MeshRenderer.h"

class Gate : public engine::Component {
public:
    engine::MaterialPtr defaultMaterial;
    /// Marks the entry and the chosen exit.
    engine::MaterialPtr activeMaterial;

    /// Finds its mesh renderer.
    void Awake() override;
    /// The default look.
    void Init();
    /// The active look.
    void ActiveGate();
    /// Frees the way (hides the gate), with a heavy haptic impact.
    void OpenGate();
    /// Blocks the way again (shows the gate), with a heavy haptic impact.
    void CloseGate();

private:
    engine::Ref<engine::MeshRenderer> m_mainRenderer;
};
