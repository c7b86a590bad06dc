#pragma once
// FrameClock: the windowed loop's clock. BeginFrame gives the time since the previous frame began (what the
// frame is run with); WaitForNextFrame sleeps until the next frame is due at the target rate. A late frame starts
// the next one at once and the schedule restarts from there, so a hitch never turns into a burst of short frames.
//
//   FrameClock clock(Application::targetFrameRate);
//   for (;;) { engine.RunFrame(clock.BeginFrame()); window.Present(); clock.WaitForNextFrame(); }

#include <chrono>

namespace engine {

class FrameClock {
public:
    using TimePoint = std::chrono::steady_clock::time_point;

    /// Where the clock reads the time and how it sleeps; the steady clock unless a test gives another.
    class Source {
    public:
        virtual ~Source() = default;
        virtual TimePoint Now() = 0;
        virtual void SleepUntil(TimePoint until) = 0;
    };

    /// Paces to `targetFrameRate` frames per second (<= 0: no pacing). `source` is not owned.
    explicit FrameClock(int targetFrameRate, Source* source = nullptr);

    /// Starts a frame; seconds since the previous one started (one frame's period for the first frame).
    float BeginFrame();
    /// Seconds since the current frame started: the frame's own work.
    float Elapsed();
    /// Sleeps until the next frame is due (nothing when this one ran late).
    void WaitForNextFrame();

    /// Seconds of one frame at the target rate (0 without pacing).
    double period() const { return m_period.count(); }
    int targetFrameRate() const { return m_targetFrameRate; }
    /// Paces to a new rate from the next frame on (<= 0: no pacing).
    void SetTargetFrameRate(int targetFrameRate);

private:
    Source* m_source;
    int m_targetFrameRate = 0;
    std::chrono::duration<double> m_period{0.0};
    TimePoint m_frameStart{};
    TimePoint m_due{};
    bool m_started = false;
};

}  // namespace engine
