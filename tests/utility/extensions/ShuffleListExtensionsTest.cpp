// Shuffles, random picks and removals, and printing, for lists (std::vector) and arrays (std::array, std::span).
#include "utility/extensions/ShuffleListExtensions.h"

#include "engine/core/Random.h"
#include "tests/support/Harness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using PlovanLibrary::Core::ClockRandom;

// Checks shuffling, random picks, removals and printing for vectors, spans and fixed arrays. Two
// generators are involved: shuffles draw from a clock-based source that can be given a fixed seed,
// while picks and removals draw from the engine's generator. For the latter, a test seeds the
// generator, draws the index itself, seeds it again with the same value and expects the call to
// act on that index. Shuffles are run through a table of wrappers so that the same checks apply to
// each kind of container.
struct ShuffleFixture : ::testing::Test {
    // Runs after each test of the fixture, even one that failed, so a fixed seed does not carry
    // over into the next test.
    ~ShuffleFixture() override { ClockRandom::ClearSeed(); }
};

using Shuffler = std::function<std::vector<int>(std::vector<int>)>;

// The wrapper takes its vector by value and returns the shuffled copy, so a caller can reuse the
// same input.
struct NamedShuffler {
    const char* name;
    Shuffler shuffle;
};

// clang-format off
const NamedShuffler kShufflers[] = {
    {"list", [](std::vector<int> v) { ShuffleListExtensions::Shuffle(v); return v; }},
    {"span", [](std::vector<int> v) { ShuffleListExtensions::Shuffle(std::span(v)); return v; }},
    {"std::array", [](std::vector<int> v) {
         // Holds exactly three items; a longer input would make the copy below write past its end.
         std::array<int, 3> a{};
         std::copy(v.begin(), v.end(), a.begin());
         ShuffleListExtensions::Shuffle(a);
         return std::vector<int>(a.begin(), a.end());
     }},
};
// clang-format on

TEST_F(ShuffleFixture, ShufflesArePermutationsReproducibleUnderAFixedSeed) {
    std::vector<int> items(50);
    for (int i = 0; i < 50; ++i) items[static_cast<size_t>(i)] = i;
    // Only the list and span entries are used, because the std::array one is fixed at three items
    // and this test has fifty.
    for (const NamedShuffler& s : {kShufflers[0], kShufflers[1]}) {
        SCOPED_TRACE(s.name);
        ClockRandom::SetSeed(99);
        std::vector<int> first = s.shuffle(items);
        std::vector<int> second = s.shuffle(items);
        EXPECT_TRUE(std::is_permutation(first.begin(), first.end(), items.begin()));
        EXPECT_NE(first, items);
        EXPECT_NE(first, second) << "each call draws from a new generator";
        // Setting the seed again restarts the whole series of generators, so the first and second
        // shuffles come back in the same order.
        ClockRandom::SetSeed(99);
        EXPECT_EQ(s.shuffle(items), first);
        EXPECT_EQ(s.shuffle(items), second);
    }
}

TEST_F(ShuffleFixture, EveryOrderOfThreeItemsComesOutAboutEquallyOften) {
    // 12000 shuffles with a fixed seed: about 2000 of each of the 6 orders (standard deviation 41); the classic
    // biased rule (swap with any index, not only the unshuffled ones) is 222 off.
    for (const NamedShuffler& s : kShufflers) {
        SCOPED_TRACE(s.name);
        ClockRandom::SetSeed(2024);
        std::map<std::vector<int>, int> seen;
        for (int i = 0; i < 12000; ++i) ++seen[s.shuffle({1, 2, 3})];
        // An order that never came up would have no entry for the loop below to examine, so the
        // number of orders is checked separately.
        EXPECT_EQ(seen.size(), 6u);
        // The allowance of 150 is more than three and a half standard deviations, yet well under
        // the 222 by which the biased rule would miss.
        for (const auto& [order, count] : seen) EXPECT_NEAR(count, 2000, 150);
    }
}

TEST_F(ShuffleFixture, ShufflingNothingOrOneItemLeavesItAsItIs) {
    std::vector<int> none;
    ShuffleListExtensions::Shuffle(none);
    ShuffleListExtensions::Shuffle(std::span(none));
    std::vector<int> one{7};
    ShuffleListExtensions::Shuffle(one);
    ShuffleListExtensions::Shuffle(std::span(one));
    EXPECT_TRUE(none.empty());
    EXPECT_EQ(one, (std::vector<int>{7}));
}

TEST(ShuffleListExtensions, RandomItemPicksTheIndexTheEngineGeneratorDraws) {
    const std::vector<std::string> list{"a", "b", "c", "d", "e"};
    const std::array<std::string, 5> arr{"a", "b", "c", "d", "e"};
    for (uint64_t seed : {1u, 2u, 3u}) {
        engine::Random::InitState(seed);
        // The upper bound is exclusive, so the draw lies between 0 and 4 and is a valid index.
        const auto index = static_cast<size_t>(engine::Random::Range(0, 5));
        engine::Random::InitState(seed);
        EXPECT_EQ(ShuffleListExtensions::RandomItem(list), list[index]);
        // Each draw moves the generator on, so it needs the same seed again before the array
        // version can pick the same index.
        engine::Random::InitState(seed);
        EXPECT_EQ(ShuffleListExtensions::RandomItem(arr), arr[index]);
    }
}

// Passes only if the call throws std::out_of_range with exactly this text. An exception of another
// type is not caught here and reaches the test framework as a failure.
template <class Call>
void ExpectOutOfRange(Call call, const std::string& message) {
    try {
        call();
        ADD_FAILURE() << "expected std::out_of_range: " << message;
    } catch (const std::out_of_range& e) {
        EXPECT_EQ(std::string(e.what()), message);
    }
}

TEST(ShuffleListExtensions, EmptyCollectionsRaiseIndexErrorsWithTheirMessages) {
    std::vector<int> list;
    // A std::array of length zero must still compile with both functions; the error comes at run
    // time.
    std::array<int, 0> arr{};
    const std::string select = "Cannot select a random item from an empty list";
    const std::string remove = "Cannot remove a random item from an empty list";
    ExpectOutOfRange([&] { ShuffleListExtensions::RandomItem(list); }, select);
    ExpectOutOfRange([&] { ShuffleListExtensions::RandomItem(arr); }, select);
    ExpectOutOfRange([&] { ShuffleListExtensions::RandomItem(std::span(list)); }, select);
    ExpectOutOfRange([&] { ShuffleListExtensions::RemoveRandom(list); }, remove);
    ExpectOutOfRange([&] { ShuffleListExtensions::RemoveRandom(arr); }, remove);
    ExpectOutOfRange([&] { ShuffleListExtensions::RemoveRandom(std::span(list)); }, remove);
}

TEST(ShuffleListExtensions, RemoveRandomFromAListTakesOutTheDrawnElementAndKeepsTheOthersInOrder) {
    std::vector<int> list{10, 20, 30, 40};
    engine::Random::InitState(4);
    const auto index = static_cast<size_t>(engine::Random::Range(0, 4));
    std::vector<int> expected = list;
    expected.erase(expected.begin() + static_cast<ptrdiff_t>(index));
    engine::Random::InitState(4);
    // The values are ten times the position counted from 1, so the drawn index gives the expected
    // element: index 2 means 30.
    EXPECT_EQ(ShuffleListExtensions::RemoveRandom(list), 10 * int(index + 1));
    EXPECT_EQ(list, expected);

    // Removing the last remaining element is allowed and leaves the list empty.
    std::vector<int> one{5};
    EXPECT_EQ(ShuffleListExtensions::RemoveRandom(one), 5);
    EXPECT_TRUE(one.empty());
}

TEST(ShuffleListExtensions, RemoveRandomFromAnArrayReturnsTheRestAsANewArrayAndTheElement) {
    const std::array<int, 1> one{5};
    // The result unpacks into the remaining elements and the removed one; from a single element
    // the remainder is empty.
    auto [rest, removed] = ShuffleListExtensions::RemoveRandom(one);
    EXPECT_TRUE(rest.empty());
    EXPECT_EQ(removed, 5);

    const std::array<int, 4> four{10, 20, 30, 40};
    engine::Random::InitState(8);
    const auto index = static_cast<size_t>(engine::Random::Range(0, 4));
    engine::Random::InitState(8);
    auto [others, taken] = ShuffleListExtensions::RemoveRandom(four);
    EXPECT_EQ(taken, four[index]);
    // Ties the random removal to RemoveAt: with the same index, both must leave the same elements
    // in the same order.
    EXPECT_EQ(others, ShuffleListExtensions::RemoveAt(four, static_cast<int>(index)));
    EXPECT_EQ(four, (std::array<int, 4>{10, 20, 30, 40})) << "the source array is left alone";
}

TEST(ShuffleListExtensions, RemoveAtMakesANewArrayWithoutThatIndex) {
    const std::array<char, 4> source{'a', 'b', 'c', 'd'};
    struct Case {
        int index;
        std::vector<char> expected;
    };
    // Covers the first, an inner and the last index, with the other elements keeping their order.
    const Case cases[] = {{0, {'b', 'c', 'd'}}, {2, {'a', 'b', 'd'}}, {3, {'a', 'b', 'c'}}};
    for (const Case& c : cases) EXPECT_EQ(ShuffleListExtensions::RemoveAt(source, c.index), c.expected) << c.index;
    // 4 is the length, so it is the first index past the end; -1 is the nearest one before the
    // start.
    EXPECT_THROW(ShuffleListExtensions::RemoveAt(source, 4), std::out_of_range);
    EXPECT_THROW(ShuffleListExtensions::RemoveAt(source, -1), std::out_of_range);
}

TEST(ShuffleListExtensions, PrintLogsTheElementsInBrackets) {
    test::Harness harness;
    ShuffleListExtensions::Print(std::vector<int>{1, 2, 3});
    // An empty string still takes its place, so the output begins with the separator: "[, b]".
    ShuffleListExtensions::Print(std::array<std::string, 2>{"", "b"});
    ShuffleListExtensions::Print(std::vector<float>{0.5f});
    ShuffleListExtensions::Print(std::vector<int>{});
    EXPECT_EQ(harness.log.messages(engine::LogLevel::Info),
              (std::vector<std::string>{"[1, 2, 3]", "[, b]", "[0.5]", "[]"}));
}

}  // namespace
