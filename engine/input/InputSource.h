#pragma once
// Where a frame's input comes from: the platform's live events, a test script, a replayed recording, or the
// autopilot. The input system asks its source once at the start of every frame.

#include "engine/input/InputEvent.h"

#include <vector>

namespace engine {

class InputSource {
public:
    virtual ~InputSource() = default;
    /// Appends to `events`, in the order they happened, the events of frame `frame` (Time::frameCount of the
    /// frame about to run; the first frame is 1).
    virtual void Collect(int frame, std::vector<InputEvent>& events) = 0;
};

}  // namespace engine
