/*
 * Measures the time between frames and sleeps to hold a target rate. Each loop calls BeginFrame,
 * does its work, then calls WaitForNextFrame, which moves a due time forward by one period.
 */
#include "engine/platform/FrameClock.h"

#include <algorithm>
#include <thread>

namespace engine {
namespace {

class SteadySource final : public FrameClock::Source {
public:
    FrameClock::TimePoint Now() override { return std::chrono::steady_clock::now(); }
    void SleepUntil(FrameClock::TimePoint until) override { std::this_thread::sleep_until(until); }
};

}  // namespace

FrameClock::FrameClock(int targetFrameRate, Source* source) {
    // Shared by all clocks without their own source; being static, it outlives the pointer kept
    // here.
    static SteadySource steady;
    m_source = source ? source : &steady;
    SetTargetFrameRate(targetFrameRate);
}

void FrameClock::SetTargetFrameRate(int targetFrameRate) {
    // Zero or less means unpaced, stored as a period of 0.
    m_targetFrameRate = std::max(targetFrameRate, 0);
    m_period = std::chrono::duration<double>(m_targetFrameRate > 0 ? 1.0 / double(m_targetFrameRate) : 0.0);
}

float FrameClock::BeginFrame() {
    const TimePoint now = m_source->Now();
    if (!m_started) {
        m_started = true;
        m_frameStart = now;
        m_due = now;
        // No earlier frame exists to measure from, so one period is assumed, or 1/60 second when
        // unpaced.
        return float(m_period.count() > 0.0 ? m_period.count() : 1.0 / 60.0);
    }
    const std::chrono::duration<double> since = now - m_frameStart;
    m_frameStart = now;
    return float(since.count());
}

float FrameClock::Elapsed() { return float(std::chrono::duration<double>(m_source->Now() - m_frameStart).count()); }

void FrameClock::WaitForNextFrame() {
    if (m_period.count() <= 0.0) {
        m_due = m_source->Now();  // unpaced frames keep the schedule current, for when pacing starts
        return;
    }
    // Counting from the previous due time keeps small oversleeps from adding up. At 50 frames per
    // second, due 100 ms becomes 120; work ending at 112 sleeps 8 ms.
    m_due += std::chrono::duration_cast<std::chrono::steady_clock::duration>(m_period);
    const TimePoint now = m_source->Now();
    if (now >= m_due) {
        m_due = now;  // late: start again from now rather than owe the frames that were missed
        return;
    }
    m_source->SleepUntil(m_due);
}

}  // namespace engine
