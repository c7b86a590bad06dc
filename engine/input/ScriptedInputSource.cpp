/*
 * Expands taps, drags and key presses into single events that all enter through AddAt. The
 * multimap sorts them by frame, so a script may be written in any frame order.
 */
#include "engine/input/ScriptedInputSource.h"

#include "engine/core/Assert.h"

namespace engine {

void ScriptedInputSource::AddAt(int frame, const InputEvent& event) {
    HERO_ASSERT(frame >= 1, "scripted input needs a frame number of 1 or more (the first frame is 1)");
    m_events.emplace(frame, event);
}

void ScriptedInputSource::TapAt(int frame, Vector2 position, int holdFrames) {
    HERO_ASSERT(holdFrames >= 0, "a tap is held for 0 or more frames");
    PressAt(frame, position);
    ReleaseAt(frame + holdFrames, position);
}

void ScriptedInputSource::DragAt(int frame, Vector2 from, Vector2 to, int frames) {
    HERO_ASSERT(frames >= 1, "a drag lasts at least one frame after its press");
    PressAt(frame, from);
    for (int i = 1; i < frames; ++i) {
        // With frames = 4 the moves land at 1/4, 1/2 and 3/4 of the way; with 1 there are none,
        // just press and release.
        MoveAt(frame + i, from + (to - from) * (float(i) / float(frames)));
    }
    ReleaseAt(frame + frames, to);
}

void ScriptedInputSource::KeyPressAt(int frame, Key key, int holdFrames) {
    HERO_ASSERT(holdFrames >= 0, "a key press is held for 0 or more frames");
    KeyDownAt(frame, key);
    KeyUpAt(frame + holdFrames, key);
}

void ScriptedInputSource::Collect(int frame, std::vector<InputEvent>& events) {
    // The first event after `frame`: overdue events go out too, earliest first.
    const auto due = m_events.upper_bound(frame);
    for (auto it = m_events.begin(); it != due; ++it) events.push_back(it->second);
    m_events.erase(m_events.begin(), due);
}

}  // namespace engine
