#pragma once
// Canvas: a screen overlay. Its object's RectTransform covers the whole screen in pixels, so everything under it
// is laid out in pixels from the bottom-left corner. Inside a canvas the draw order is the hierarchy order
// (depth-first, parent before children, children in child order): what comes later is drawn on top and is hit
// first. Canvases are drawn by `sortingOrder`, then in hierarchy order; a canvas under another canvas is part of
// the outer one and draws in its place there.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/ui/RectTransform.h"

#include <string>
#include <vector>

namespace engine {

class Graphic;

class Canvas final : public Component {
public:
    /// Canvases with a higher order are drawn later, on top of those with a lower one.
    int sortingOrder = 0;

    /// The RectTransform beside this canvas, or nullptr when it was built without one.
    RectTransform* rectTransform() const;
    /// No canvas above this one: it covers the screen and draws on its own.
    bool isRootCanvas() const;
    /// The screen the canvas covers: (0, 0, Screen::width, Screen::height) in pixels.
    static ScreenRect pixelRect();

    /// The rectangles of this canvas that are active in the hierarchy, in draw order (its own first).
    std::vector<RectTransform*> ElementsInDrawOrder() const;
    /// Its enabled graphics on active objects, in draw order: what the renderer draws, back to front.
    std::vector<Graphic*> GraphicsInDrawOrder() const;

    /// Every enabled root canvas on an active object, in draw order (back to front).
    static std::vector<Canvas*> AllInDrawOrder();

    /// Writes the layout of every active element into its Transform, so that Transforms read current pixels
    /// (after a resize, after a template was attached under a panel, after anchors changed).
    void UpdateLayout() const;
    /// UpdateLayout of every live root canvas; the UI system does it at the start of each frame.
    static void UpdateAllLayouts();

    void OnEnable() override;
    void OnDisable() override;

private:
    void PlaceOnScreen() const;
    /// Lays out the active subtree of `t` (in draw order) inside its parent's rectangle.
    static void LayOut(const Transform& t, const RectTransform::Rect* parent);

    static inline std::vector<Canvas*> s_live;  // enabled canvases on active objects; OnDisable always runs first
};

/// Creates a root object with a RectTransform and a Canvas drawn at `sortingOrder`.
GameObject& CreateCanvas(std::string name, int sortingOrder = 0);

/// Anchors `rect` to the screen's safe area (Screen::safeArea) with no offsets, for a rectangle straight under a
/// root canvas: what it holds stays clear of notches and rounded corners. Call again when the safe area changes.
void FitToSafeArea(RectTransform& rect);

}  // namespace engine
