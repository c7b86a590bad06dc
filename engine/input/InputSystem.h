#pragma once
// The input stage of the frame loop: at the start of every frame it takes the frame's events from its source,
// hands them to the recorder if one is attached, and builds the frame's InputState. Plug it in with
// `engine.SetInput(&system)` and make it what game code reads with `Input::Use(&system)`.

#include "engine/core/FrameStages.h"
#include "engine/input/InputRecorder.h"
#include "engine/input/InputSource.h"
#include "engine/input/InputState.h"

#include <vector>

namespace engine {

class InputSystem final : public InputStage {
public:
    /// A system without a source, or one that samples `source`.
    InputSystem() = default;
    explicit InputSystem(InputSource* source) : m_source(source) {}
    /// Stops being what Input reads, if it was.
    ~InputSystem() override;
    InputSystem(const InputSystem&) = delete;
    InputSystem& operator=(const InputSystem&) = delete;

    /// Where the events come from; nullptr: no events. Not owned; must outlive its use here.
    void SetSource(InputSource* source) { m_source = source; }
    /// The source sampled each frame; nullptr when none.
    InputSource* source() const { return m_source; }
    /// Gets every sampled frame's events; nullptr: none. Not owned; must outlive its use here.
    void SetRecorder(InputRecorder* recorder) { m_recorder = recorder; }

    /// Samples the frame Time::frameCount: collect, record, then apply the events in order.
    void Sample() override;

    /// The state of the frame being run.
    const InputState& state() const { return m_state; }

private:
    InputSource* m_source = nullptr;
    InputRecorder* m_recorder = nullptr;
    InputState m_state;
    std::vector<InputEvent> m_events;  // kept to reuse its storage
};

}  // namespace engine
