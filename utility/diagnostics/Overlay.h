#pragma once
// Overlay: the immediate-mode overlay of diagnostic labels. Components queue their labels each frame (in LateUpdate,
// as an immediate-mode GUI draws them anew every frame); the frame's render stage draws what was queued in that
// frame on top of everything, by depth. Labels are placed in GUI coordinates: pixels from the top-left corner of
// the screen, y growing downwards.

#include "engine/core/Math.h"
#include "engine/ui/Sprite.h"

#include <span>
#include <string>
#include <vector>

struct OverlayLabel {
    /// Top-left corner and size, GUI pixels (from the top-left, y down).
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
    std::string text;
    engine::Color textColor;
    /// Points.
    int fontSize = 12;
    /// Stretched over the label's rectangle; nothing: no background.
    engine::SpritePtr background;
    /// Labels of a lower depth are drawn over those of a higher one.
    int depth = 0;
};

class Overlay {
public:
    /// Queues `label` for the current frame's overlay.
    static void Label(OverlayLabel label);
    /// The labels queued during the current frame (Time::frameCount), in the order they were queued.
    static std::span<const OverlayLabel> labels();
    /// Drops every queued label (the render stage after drawing; a new run).
    static void Clear();

private:
    static inline std::vector<OverlayLabel> s_labels;
    static inline int s_frame = -1;  // the frame s_labels belong to
};
