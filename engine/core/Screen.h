#pragma once
// The screen the game is shown on: its size in pixels and the safe area (the part not covered by notches and
// rounded corners). The window sets them; headless runs keep the portrait default. Screen points are pixels from
// the bottom-left corner.

#include "engine/core/Math.h"

namespace engine {

/// A rectangle in pixels: x, y of its bottom-left corner, then width and height.
struct ScreenRect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
    bool Contains(const Vector2& point) const {
        return point.x >= x && point.y >= y && point.x <= x + width && point.y <= y + height;
    }
    bool operator==(const ScreenRect&) const = default;
};

/// Which way up the device is held; landscape left has the device's top on the left.
enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight };

struct Screen {
    static constexpr int kDefaultWidth = 540;
    static constexpr int kDefaultHeight = 960;

    /// Pixels.
    static inline int width = kDefaultWidth;
    static inline int height = kDefaultHeight;
    /// The part of the screen safe for interface elements; the whole screen unless set.
    static inline ScreenRect safeArea{0.0f, 0.0f, float(kDefaultWidth), float(kDefaultHeight)};
    /// How the device is held; the window (or the phone's platform layer) sets it. Desktops stay in portrait.
    static inline ScreenOrientation orientation = ScreenOrientation::Portrait;

    /// Resizes the screen; the safe area becomes the whole screen.
    static void SetSize(int newWidth, int newHeight) {
        width = newWidth;
        height = newHeight;
        safeArea = {0.0f, 0.0f, float(newWidth), float(newHeight)};
    }
    /// Back to the portrait default.
    static void Reset() {
        SetSize(kDefaultWidth, kDefaultHeight);
        orientation = ScreenOrientation::Portrait;
    }
};

}  // namespace engine
