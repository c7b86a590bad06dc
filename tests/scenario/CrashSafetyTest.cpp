// The game killed (SIGKILL) at random moments of headless autopilot runs, again and again on one data folder. Just
// before each kill the game is frozen (SIGSTOP) and the test reads prefs.sqlite as it stands: everything in the
// file then has been flushed. After the kill the file must pass SQLite's integrity check and hold exactly those
// values: a flush is never half kept, never lost, and unflushed writes never show up. When the freeze caught the
// game inside a flush (the file is busy), the flush may land or not, but nothing flushed before it may go.
#include "tests/scenario/GameProcess.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <random>
#include <thread>

namespace {

using scenario::GameProcess;
using scenario::ReadStore;
using scenario::StoreRead;

// Kills per test; each lands at a random time within the first `kMaxDelay` of a start, so early ones hit the
// start-up's first flushes and late ones the runs' coin, experience and level flushes.
constexpr int kKills = 24;
constexpr std::chrono::milliseconds kMaxDelay{1500};

// The file's rows, or none when the game had not created it (or its table) yet.
StoreRead Snapshot(const std::filesystem::path& file) {
    if (!std::filesystem::exists(file)) return {};
    StoreRead read = ReadStore(file);
    if (read.problem.find("no such table") != std::string::npos) read.problem.clear();
    return read;
}

std::string Describe(const std::map<std::string, std::string>& rows) {
    std::string text;
    for (const auto& [key, value] : rows) text += key + "=" + value + " ";
    return text;
}

TEST(CrashSafety, AKilledGameKeepsEveryFlushedValueAndASoundFile) {
    test::TempFolder folder("hero-crash");
    const std::filesystem::path data = folder / "data";
    const std::filesystem::path prefs = data / "prefs.sqlite";
    std::mt19937 random(std::random_device{}());
    std::uniform_int_distribution<int> delayMs(0, int(kMaxDelay.count()));
    std::map<std::string, std::string> lastKnown;  // the last flushed state seen: later kills may not lose it
    int exact = 0;

    for (int kill = 0; kill < kKills; ++kill) {
        const int seed = int(random() % 100000);
        const int delay = delayMs(random);
        SCOPED_TRACE("kill " + std::to_string(kill) + ": seed " + std::to_string(seed) + ", after " +
                     std::to_string(delay) + " ms");
        GameProcess game({"--headless", "--autopilot", "--runs", "50", "--seed", std::to_string(seed), "--log-level",
                          "warning", "--data-dir", data.string()});
        ASSERT_TRUE(game.started());
        if (game.WaitFor(delay / 1000.0)) FAIL() << "the game ended before the kill: " << game.output();

        game.Stop();
        const StoreRead frozen = Snapshot(prefs);
        game.Kill();
        EXPECT_EQ(game.output().find("damaged"), std::string::npos) << game.output();

        const StoreRead after = Snapshot(prefs);
        ASSERT_TRUE(after.problem.empty()) << after.problem;
        if (std::filesystem::exists(prefs)) {
            EXPECT_EQ(after.integrity, "ok");
        }
        if (frozen.problem.empty()) {
            EXPECT_EQ(Describe(after.rows), Describe(frozen.rows)) << "the file changed across the kill";
            lastKnown = frozen.rows;
            ++exact;
        } else {
            // Frozen inside a flush: whatever it wrote lands whole or not at all; keys flushed before remain.
            ASSERT_EQ(frozen.problem, "busy");
            for (const auto& [key, value] : lastKnown) EXPECT_TRUE(after.rows.count(key)) << key << " was lost";
            lastKnown = after.rows;
        }
    }
    // Almost every freeze falls between flushes; the exact comparison must have been made most of the time.
    EXPECT_GT(exact, kKills / 2);

    // The killed games never took the file for damaged, and a clean run still opens it and plays on from it.
    for (const auto& entry : std::filesystem::directory_iterator(data))
        EXPECT_EQ(entry.path().filename().string().find("damaged"), std::string::npos) << entry.path();
    GameProcess clean({"--headless", "--frames", "5", "--log-level", "warning", "--data-dir", data.string()});
    EXPECT_EQ(clean.Wait(), 0) << clean.output();
    // It keeps every value flushed before; it may add its own first-launch values when no kill came after the
    // game's first flush (a slow start, as under the address sanitizer).
    const std::map<std::string, std::string> reopened = Snapshot(prefs).rows;
    for (const auto& [key, value] : lastKnown) {
        const auto kept = reopened.find(key);
        EXPECT_TRUE(kept != reopened.end() && kept->second == value) << key << "=" << value << " was lost";
    }
}

}  // namespace
