/*
 * Gathers frame times in seconds and condenses them into one summary in milliseconds. Add appends
 * to a list that grows until Reset empties it. Summarize leaves that list as it is, so it can be
 * asked repeatedly in the middle of a stretch, and Describe formats its result.
 */
#include "engine/platform/FrameStats.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace engine {

FrameStats::FrameStats(size_t expectedFrames) {
    m_samples.reserve(expectedFrames);
    m_sorted.reserve(expectedFrames);
}

// A negative time counts as a frame of 0 seconds.
void FrameStats::Add(double seconds) { m_samples.push_back(std::max(seconds, 0.0)); }

FrameSummary FrameStats::Summarize(double wallSeconds) const {
    FrameSummary summary;
    summary.frames = int(m_samples.size());
    if (m_samples.empty()) return summary;
    const double total = std::accumulate(m_samples.begin(), m_samples.end(), 0.0);
    summary.mean = total / double(m_samples.size()) * 1000.0;
    summary.worst = *std::max_element(m_samples.begin(), m_samples.end()) * 1000.0;
    // Nearest rank: the smallest time that at least 99 % of the frames do not exceed.
    m_sorted.assign(m_samples.begin(), m_samples.end());
    // For 60 frames 0.99 * 60 = 59.4 rounds up to rank 60, index 59: the worst frame. For 256
    // frames 253.44 gives index 253, which leaves out the two slowest.
    const size_t rank = size_t(std::ceil(0.99 * double(m_sorted.size())));
    const size_t index = std::clamp<size_t>(rank, 1, m_sorted.size()) - 1;
    // This reorders the scratch copy just enough to put the right value at index, which is cheaper
    // than a full sort.
    std::nth_element(m_sorted.begin(), m_sorted.begin() + std::ptrdiff_t(index), m_sorted.end());
    summary.p99 = m_sorted[index] * 1000.0;
    summary.frameRate = wallSeconds > 0.0 ? double(m_samples.size()) / wallSeconds : 0.0;
    return summary;
}

std::string Describe(const FrameSummary& s) {
    return fmt::format("{:.1f} fps, frame time mean {:.2f} ms, p99 {:.2f} ms, worst {:.2f} ms ({} frames)", s.frameRate,
                       s.mean, s.p99, s.worst, s.frames);
}

}  // namespace engine
