#pragma once
// CanvasHelper: keeps an interface canvas clear of notches and rounded corners and tells the game when the screen
// turns or is resized. Each canvas with one registers itself; the first registered helper watches the screen for
// all of them, once per frame: on a phone the orientation and the safe area, elsewhere the resolution. A safe-area
// change re-anchors every helper's child "SafeArea" onto the new safe area; the safe area is not applied before
// the first change.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <vector>

namespace PlovanLibrary::Helpers {

class CanvasHelper : public engine::Component {
public:
    /// Raised when the device turns (phones).
    static inline engine::Event<> onOrientationChange;
    /// Raised when the screen's width or height changes (desktops).
    static inline engine::Event<> onResolutionChange;

    /// Landscape after the last orientation or resolution change.
    static bool isLandscape() { return s_isLandscape; }
    /// Every live helper, in registration order.
    static const std::vector<engine::Ref<CanvasHelper>>& helpers() { return s_helpers; }

    /// Size in pixels of the first helper's canvas rectangle; the screen's size when there is no helper.
    static engine::Vector2 GetCanvasSize();
    /// Size in pixels of the first "SafeArea" rectangle among the helpers, else GetCanvasSize().
    static engine::Vector2 GetSafeAreaSize();

    /// Its canvas, rectangle and "SafeArea" child (may be none).
    engine::Canvas* canvas() const { return m_canvas.get(); }
    engine::RectTransform* rectTransform() const { return m_rectTransform.get(); }
    engine::RectTransform* safeAreaTransform() const { return m_safeAreaTransform.get(); }

    /// Registers, finds its parts and, for the first helper of the run, records the screen as it is.
    void Awake() override;
    /// The first helper checks the screen.
    void Update() override;
    /// Leaves the list.
    void OnDestroy() override;

    /// Anchors "SafeArea" onto the screen's safe area, as fractions of the canvas; nothing without that child.
    void ApplySafeArea();

    /// Forgets the recorded screen and the landscape flag (a fresh run; tests). Helpers and subscribers stay.
    static void ResetScreenRecord();

private:
    static void OrientationChanged();
    static void SafeAreaChanged();
    static void ResolutionChanged();
    static engine::Vector2 SafeAreaSize();

    engine::Ref<engine::Canvas> m_canvas;
    engine::Ref<engine::RectTransform> m_rectTransform;
    engine::Ref<engine::RectTransform> m_safeAreaTransform;

    static inline bool s_isLandscape = false;
    static inline std::vector<engine::Ref<CanvasHelper>> s_helpers;
    static inline bool s_screenChangeVarsInitialized = false;
    static inline engine::ScreenOrientation s_lastOrientation = engine::ScreenOrientation::Portrait;
    static inline engine::Vector2 s_lastResolution{0.0f, 0.0f};
    static inline engine::Vector2 s_lastSafeArea{0.0f, 0.0f};
};

}  // namespace PlovanLibrary::Helpers
