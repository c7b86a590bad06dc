#pragma once
// Frame and physics-step time, written by the frame loop and read by everyone.

namespace engine {

struct Time {
    /// Seconds of scaled game time this frame took; during a physics step, the step (fixedDeltaTime).
    static inline float deltaTime = 0.0f;
    /// Seconds of one physics step. [Limit: > 0]
    static inline float fixedDeltaTime = 0.02f;
    /// Scaled game time in seconds at the start of this frame; during a physics step, that step's time.
    static inline float time = 0.0f;
    /// `time` in double precision, which routines compare against so that long runs do not drift.
    static inline double timeAsDouble = 0.0;
    /// Frame time unaffected by timeScale, in seconds.
    static inline float unscaledDeltaTime = 0.0f;
    /// Game time unaffected by timeScale, in seconds.
    static inline float unscaledTime = 0.0f;
    /// Multiplies the frame time into game time; 0 freezes game time and physics. [Limit: >= 0]
    static inline float timeScale = 1.0f;
    /// Frames begun since the engine started; the first frame is 1.
    static inline int frameCount = 0;
    /// True while FixedUpdate and the physics step run.
    static inline bool inFixedTimeStep = false;

    /// Back to the values of a freshly started engine.
    static void Reset() {
        deltaTime = 0.0f;
        fixedDeltaTime = 0.02f;
        time = 0.0f;
        timeAsDouble = 0.0;
        unscaledDeltaTime = 0.0f;
        unscaledTime = 0.0f;
        timeScale = 1.0f;
        frameCount = 0;
        inFixedTimeStep = false;
    }
};

}  // namespace engine
