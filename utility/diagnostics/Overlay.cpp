#include "utility/diagnostics/Overlay.h"

#include "engine/core/Time.h"

void Overlay::Label(OverlayLabel label) {
    // The first label of a frame drops those of the frame before: the overlay is redrawn from scratch each frame.
    if (s_frame != engine::Time::frameCount) {
        s_labels.clear();
        s_frame = engine::Time::frameCount;
    }
    s_labels.push_back(std::move(label));
}

std::span<const OverlayLabel> Overlay::labels() {
    if (s_frame != engine::Time::frameCount) return {};
    return s_labels;
}

void Overlay::Clear() {
    s_labels.clear();
    s_frame = -1;
}
