// ArrayHelper: the shuffle returns the same array as a fair permutation, GetRandom picks an element, Print logs.
#include "utility/helpers/ArrayHelper.h"

#include "tests/support/Harness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using PlovanLibrary::Core::ClockRandom;
using PlovanLibrary::Helpers::ArrayHelper;

struct ArrayHelperFixture : ::testing::Test {
    // The seed is static and would carry over into later tests. The destructor runs after a failed
    // assertion too, so the seed is cleared either way.
    ~ArrayHelperFixture() override { ClockRandom::ClearSeed(); }
};

TEST_F(ArrayHelperFixture, ShuffleReturnsTheSameArrayPermutedAndIsReproducibleUnderAFixedSeed) {
    std::array<int, 20> items{};
    for (int i = 0; i < 20; ++i) items[static_cast<size_t>(i)] = i;
    const std::array<int, 20> original = items;
    ClockRandom::SetSeed(5);
    // Comparing addresses shows that the shuffle works in place and returns a reference to its
    // argument, not a shuffled copy.
    EXPECT_EQ(&ArrayHelper::Shuffle(items), &items);
    EXPECT_TRUE(std::is_permutation(items.begin(), items.end(), original.begin()));
    // A fair shuffle may return the starting order, though for 20 items that is one case in 20
    // factorial. The fixed seed makes the outcome the same on each run.
    EXPECT_NE(items, original);

    std::vector<int> again(original.begin(), original.end());
    ClockRandom::SetSeed(5);
    EXPECT_EQ(&ArrayHelper::Shuffle(again), &again);
    // The same seed gives the same order for a std::array and a std::vector of equal length, so
    // the draws do not depend on the container type.
    EXPECT_TRUE(std::equal(again.begin(), again.end(), items.begin()));
}

TEST_F(ArrayHelperFixture, EveryOrderOfThreeItemsComesOutAboutEquallyOften) {
    // As for the list shuffle: 2000 of each order, standard deviation 41, a biased swap rule 222 off.
    ClockRandom::SetSeed(77);
    std::map<std::vector<int>, int> seen;
    for (int i = 0; i < 12000; ++i) {
        std::vector<int> v{1, 2, 3};
        // The map keeps its own copy of the shuffled vector as the key, and a new key starts
        // counting at zero.
        ++seen[ArrayHelper::Shuffle(v)];
    }
    EXPECT_EQ(seen.size(), 6u);
    // The expected count is 12000 / 6 = 2000. The margin of 150 is more than three and a half
    // standard deviations of 41, yet smaller than the 222 by which a biased rule would miss.
    for (const auto& [order, count] : seen) EXPECT_NEAR(count, 2000, 150);
}

TEST_F(ArrayHelperFixture, GetRandomReachesEveryElementAndFailsOnAnEmptyArray) {
    ClockRandom::SetSeed(9);
    const std::array<std::string, 3> names{"HEAD", "SHIRT", "PANT"};
    std::set<std::string> seen;
    // The chance that 100 fair draws miss a given one of three names is (2/3)^100, far below one
    // in a billion, and the seed is fixed as well.
    for (int i = 0; i < 100; ++i) seen.insert(ArrayHelper::GetRandom(names));
    EXPECT_EQ(seen, (std::set<std::string>{"HEAD", "SHIRT", "PANT"}));
    // An empty array has no element to return, so the call throws.
    EXPECT_THROW(ArrayHelper::GetRandom(std::vector<int>{}), std::out_of_range);
}

TEST(ArrayHelper, PrintLogsLikeTheListExtension) {
    test::Harness harness;
    ArrayHelper::Print(std::array<int, 3>{1, 2, 3});
    EXPECT_EQ(harness.log.messages(engine::LogLevel::Info), (std::vector<std::string>{"[1, 2, 3]"}));
}

}  // namespace
