/*
 * Appends queued events to the caller's list, keeping what it holds.
 */
#include "engine/input/LiveInputSource.h"

namespace engine {

void LiveInputSource::Collect(int, std::vector<InputEvent>& events) {
    events.insert(events.end(), m_queue.begin(), m_queue.end());
    m_queue.clear();
}

}  // namespace engine
