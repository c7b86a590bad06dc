#pragma once
// The source the platform layer pushes its window events into (mouse button 0 or the first touch as the primary
// pointer, in pixels from the bottom-left corner); each frame takes everything pushed since the last one.

#include "engine/input/InputSource.h"

#include <vector>

namespace engine {

class LiveInputSource final : public InputSource {
public:
    /// Queues one event for the next frame. Called from the thread that runs the frames.
    void Push(const InputEvent& event) { m_queue.push_back(event); }
    /// Hands over every queued event, in the order pushed, and empties the queue; `frame` plays no part.
    void Collect(int frame, std::vector<InputEvent>& events) override;
    /// Events pushed and not yet collected.
    size_t pending() const { return m_queue.size(); }

private:
    std::vector<InputEvent> m_queue;
};

}  // namespace engine
