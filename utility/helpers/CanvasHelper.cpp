/*
 * Compares the screen with a static record of its last seen state and reacts to differences.
 * Helpers join a static list in Awake and leave it in OnDestroy; the one at the front does the
 * comparing in its Update. Each change handler stores the new state before it raises its event or
 * re-anchors the helpers, so one change is handled once. The size queries walk the same list and
 * take the first helper that has the rectangle they need.
 */
#include "utility/helpers/CanvasHelper.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"

#include <algorithm>

namespace PlovanLibrary::Helpers {
namespace {

engine::Vector2 ScreenResolution() { return {float(engine::Screen::width), float(engine::Screen::height)}; }

}  // namespace

engine::Vector2 CanvasHelper::SafeAreaSize() {
    return {engine::Screen::safeArea.width, engine::Screen::safeArea.height};
}

void CanvasHelper::Awake() {
    const engine::Ref<CanvasHelper> self(this);
    // The search keeps a helper from being listed twice if Awake runs again for it.
    if (std::find(s_helpers.begin(), s_helpers.end(), self) == s_helpers.end()) s_helpers.push_back(self);
    m_canvas = gameObject().GetComponent<engine::Canvas>();
    m_rectTransform = gameObject().GetComponent<engine::RectTransform>();
    if (engine::Transform* safeArea = transform().Find("SafeArea"))
        m_safeAreaTransform = safeArea->gameObject().GetComponent<engine::RectTransform>();
    // Later helpers leave the record alone, so a change the front helper has yet to handle is not
    // overwritten.
    if (!s_screenChangeVarsInitialized) {
        s_lastOrientation = engine::Screen::orientation;
        s_lastResolution = ScreenResolution();
        s_lastSafeArea = SafeAreaSize();
        s_screenChangeVarsInitialized = true;
    }
}

void CanvasHelper::Update() {
    // One helper watches for all; the others only answer ApplySafeArea.
    std::erase_if(s_helpers, [](const engine::Ref<CanvasHelper>& helper) { return !helper; });
    // Dead entries are dropped first because a null front entry would match no helper and end the
    // watching. When the front helper goes, the next in registration order takes over.
    if (s_helpers.empty() || s_helpers.front().get() != this) return;
    if (engine::Application::isMobilePlatform) {
        if (engine::Screen::orientation != s_lastOrientation) OrientationChanged();
        if (SafeAreaSize() != s_lastSafeArea) SafeAreaChanged();
    } else if (ScreenResolution() != s_lastResolution) {
        ResolutionChanged();
    }
}

void CanvasHelper::OnDestroy() {
    const engine::Ref<CanvasHelper> self(this);
    std::erase(s_helpers, self);
}

void CanvasHelper::ApplySafeArea() {
    engine::RectTransform* safeArea = m_safeAreaTransform.get();
    if (!safeArea) return;
    const engine::ScreenRect area = engine::Screen::safeArea;
    const engine::ScreenRect pixels = engine::Canvas::pixelRect();
    const engine::Vector2 size(pixels.width, pixels.height);
    // With a 1000 x 2000 canvas and a safe area at (0, 100) measuring 1000 x 1800, the anchors
    // become (0, 0.05) and (1, 0.95).
    safeArea->SetAnchors(engine::Vector2(area.x, area.y) / size,
                         engine::Vector2(area.x + area.width, area.y + area.height) / size);
}

void CanvasHelper::OrientationChanged() {
    s_lastOrientation = engine::Screen::orientation;
    s_lastResolution = ScreenResolution();
    s_isLandscape = s_lastOrientation == engine::ScreenOrientation::LandscapeLeft ||
                    s_lastOrientation == engine::ScreenOrientation::LandscapeRight;
    onOrientationChange.Raise();
}

void CanvasHelper::SafeAreaChanged() {
    if (SafeAreaSize() == s_lastSafeArea) return;
    s_lastSafeArea = SafeAreaSize();
    // A snapshot: a helper may be created or destroyed by what the new layout triggers.
    const std::vector<engine::Ref<CanvasHelper>> helpers = s_helpers;
    for (const engine::Ref<CanvasHelper>& helper : helpers)
        if (helper) helper->ApplySafeArea();
}

void CanvasHelper::ResolutionChanged() {
    const engine::Vector2 resolution = ScreenResolution();
    if (resolution == s_lastResolution) return;
    s_lastResolution = resolution;
    // Strictly wider than high: 1920 x 1080 counts as landscape, a square window does not.
    s_isLandscape = resolution.x > resolution.y;
    onResolutionChange.Raise();
}

engine::Vector2 CanvasHelper::GetCanvasSize() {
    for (const engine::Ref<CanvasHelper>& helper : s_helpers)
        if (helper && helper->m_rectTransform) return helper->m_rectTransform->size();
    // No canvas to measure: a root canvas covers the screen, so the screen is the answer.
    return ScreenResolution();
}

engine::Vector2 CanvasHelper::GetSafeAreaSize() {
    for (const engine::Ref<CanvasHelper>& helper : s_helpers)
        if (helper && helper->m_safeAreaTransform) return helper->m_safeAreaTransform->size();
    return GetCanvasSize();
}

void CanvasHelper::ResetScreenRecord() {
    // The next Awake takes a new record. Helpers already awake do not, so until then the front one
    // compares the screen with the values set below.
    s_screenChangeVarsInitialized = false;
    s_lastOrientation = engine::ScreenOrientation::Portrait;
    s_lastResolution = {0.0f, 0.0f};
    s_lastSafeArea = {0.0f, 0.0f};
    s_isLandscape = false;
}

}  // namespace PlovanLibrary::Helpers
