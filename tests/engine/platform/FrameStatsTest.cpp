// Frame-time statistics: mean, 99th percentile (nearest rank), worst and the frame rate over the wall time.
#include "engine/platform/FrameStats.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace engine;

TEST(FrameStats, SummarisesTheFramesAddedSinceTheLastReset) {
    struct Case {
        const char* name;
        std::vector<double> milliseconds;
        double wallSeconds;
        double mean, p99, worst, frameRate;
    };
    std::vector<double> hundred(99, 10.0);
    hundred.push_back(50.0);  // one frame in a hundred is slow: the 99th percentile does not see it
    std::vector<double> twoHundred(197, 10.0);
    twoHundred.insert(twoHundred.end(), {30.0, 40.0, 50.0});  // three in two hundred: it sees the fastest of them
    const Case cases[] = {
        {"none", {}, 1.0, 0.0, 0.0, 0.0, 0.0},
        {"one", {16.0}, 0.5, 16.0, 16.0, 16.0, 2.0},
        {"steady", {10.0, 20.0, 30.0}, 1.5, 20.0, 30.0, 30.0, 2.0},
        {"one slow in a hundred", hundred, 2.0, 10.4, 10.0, 50.0, 50.0},
        {"three slow in two hundred", twoHundred, 4.0, 10.45, 30.0, 50.0, 50.0},
    };
    for (const Case& c : cases) {
        FrameStats stats(4);
        for (double ms : c.milliseconds) stats.Add(ms / 1000.0);
        const FrameSummary s = stats.Summarize(c.wallSeconds);
        EXPECT_EQ(s.frames, int(c.milliseconds.size())) << c.name;
        EXPECT_NEAR(s.mean, c.mean, 1e-9) << c.name;
        EXPECT_NEAR(s.p99, c.p99, 1e-9) << c.name;
        EXPECT_NEAR(s.worst, c.worst, 1e-9) << c.name;
        EXPECT_NEAR(s.frameRate, c.frameRate, 1e-9) << c.name;
        stats.Reset();
        EXPECT_EQ(stats.Summarize(1.0).frames, 0) << c.name;
    }
}

TEST(FrameStats, DescribesASummaryOnOneLine) {
    FrameSummary s{60, 3.214, 5.4, 6.019, 59.96};
    EXPECT_EQ(Describe(s), "60.0 fps, frame time mean 3.21 ms, p99 5.40 ms, worst 6.02 ms (60 frames)");
}

}  // namespace
