#pragma once
// Input written in advance against frame numbers (Time::frameCount), for tests:
// `script.TapAt(3, {270, 480}); script.KeyDownAt(5, Key::C);`. Events of one frame come in the order they were
// scripted; an event scripted for a frame that has already begun comes in the next frame sampled.

#include "engine/input/InputSource.h"

#include <map>
#include <vector>

namespace engine {

class ScriptedInputSource final : public InputSource {
public:
    /// Any event at `frame`. [Limit: frame >= 1]
    void AddAt(int frame, const InputEvent& event);
    /// The pointer goes down at `position` (pixels from the bottom-left corner) in `frame`.
    void PressAt(int frame, Vector2 position) { AddAt(frame, InputEvent::PointerDown(position)); }
    /// The pointer moves to `position` in `frame`.
    void MoveAt(int frame, Vector2 position) { AddAt(frame, InputEvent::PointerMove(position)); }
    /// The pointer goes up at `position` in `frame`.
    void ReleaseAt(int frame, Vector2 position) { AddAt(frame, InputEvent::PointerUp(position)); }
    /// Press in `frame`, release at the same place `holdFrames` frames later (0: both in `frame`). [Limit: >= 0]
    void TapAt(int frame, Vector2 position, int holdFrames = 1);
    /// Press at `from` in `frame`, move in a straight line one step per frame, release at `to` in
    /// `frame + frames`. [Limit: frames >= 1]
    void DragAt(int frame, Vector2 from, Vector2 to, int frames);
    /// `key` goes down in `frame`.
    void KeyDownAt(int frame, Key key) { AddAt(frame, InputEvent::KeyDown(key)); }
    /// `key` goes up in `frame`.
    void KeyUpAt(int frame, Key key) { AddAt(frame, InputEvent::KeyUp(key)); }
    /// `key` goes down in `frame` and up `holdFrames` frames later (0: both in `frame`). [Limit: >= 0]
    void KeyPressAt(int frame, Key key, int holdFrames = 1);

    /// Hands over every scripted event due by `frame` that has not been handed over yet.
    void Collect(int frame, std::vector<InputEvent>& events) override;
    /// Scripted events not yet handed over.
    size_t pending() const { return m_events.size(); }

private:
    std::multimap<int, InputEvent> m_events;  // by frame; equal frames keep insertion order
};

}  // namespace engine
