#pragma once
// FrameStats: frame times collected over a stretch of frames, summed up as the mean, the 99th percentile and the
// worst, with the frame rate over the stretch's wall time. `--stats` prints one line a second and one at exit.

#include <cstddef>
#include <string>
#include <vector>

namespace engine {

struct FrameSummary {
    int frames = 0;
    /// Milliseconds.
    double mean = 0.0;
    double p99 = 0.0;
    double worst = 0.0;
    /// Frames per second of wall time.
    double frameRate = 0.0;
};

class FrameStats {
public:
    /// Storage for `expectedFrames` is taken at once, so that adding frames does not allocate until it is used up.
    explicit FrameStats(size_t expectedFrames = 256);

    /// Adds one frame that took `seconds`. [Limit: >= 0]
    void Add(double seconds);
    /// The frames added since the last Reset, over `wallSeconds` of wall time (for the frame rate).
    FrameSummary Summarize(double wallSeconds) const;
    void Reset() { m_samples.clear(); }
    size_t count() const { return m_samples.size(); }

private:
    std::vector<double> m_samples;         // seconds
    mutable std::vector<double> m_sorted;  // scratch for the percentile
};

/// "60.0 fps, frame time mean 3.21 ms, p99 5.40 ms, worst 6.02 ms (60 frames)".
std::string Describe(const FrameSummary& summary);

}  // namespace engine
