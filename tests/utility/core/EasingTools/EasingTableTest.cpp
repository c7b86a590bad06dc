// The designers' easing table: its header, one row per function and x in order, and the number formats.
#include "utility/core/EasingTools/EasingTable.h"

#include "utility/core/EasingTools/Easing.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

namespace {

using PlovanLibrary::Core::EasingTools::Easing;
using PlovanLibrary::Core::EasingTools::WriteEasingTable;

std::vector<std::string> Lines() {
    std::ostringstream out;
    WriteEasingTable(out);
    std::vector<std::string> lines;
    std::istringstream in(out.str());
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    // Checked on the raw text, because getline yields the same lines with or without a final
    // newline.
    EXPECT_TRUE(out.str().ends_with("\n"));
    return lines;
}

TEST(EasingTable, HasTheHeaderThenEveryFunctionAtTheHundredAndOnePointsInOrder) {
    const std::vector<std::string> lines = Lines();
    // 1 + 31 * 101 = 3132 lines; the test stops here on a mismatch, so the indexing below stays in
    // range.
    ASSERT_EQ(lines.size(), 1u + 31u * 101u);
    EXPECT_EQ(lines[0], "function,x,value");
    size_t row = 1;
    for (const Easing::Named& ease : Easing::All()) {
        for (int i = 0; i <= 100; ++i, ++row) {
            // The trailing comma matters: without it, the prefix for x = 0.1 would also accept
            // 0.11.
            const std::string prefix = fmt::format("{},{},", ease.name, float(i) / 100.0f);
            ASSERT_TRUE(lines[row].starts_with(prefix)) << lines[row] << " should start with " << prefix;
        }
    }
}

TEST(EasingTable, WritesXAsWrittenByHandAndValuesWithNineSignificantDigits) {
    const std::vector<std::string> lines = Lines();
    auto has = [&](const std::string& line) { return std::find(lines.begin(), lines.end(), line) != lines.end(); };
    EXPECT_EQ(lines[1], "EaseLinear,0,0");
    EXPECT_EQ(lines[2], "EaseLinear,0.01,0.00999999978") << "the float 0.01 as it is";
    EXPECT_EQ(lines[101], "EaseLinear,1,1");
    EXPECT_TRUE(has("EaseInBack,0.5,-0.087697506"));
    EXPECT_TRUE(has("EaseOutElastic,0.5,1.015625"));
    EXPECT_TRUE(has("EaseInQuad,0.01,9.99999975e-05"));
    EXPECT_TRUE(has("EaseInOutBack,0,0")) << "no negative zero";
    EXPECT_EQ(lines.back(), "EaseInOutBounce,1,1");
}

}  // namespace
