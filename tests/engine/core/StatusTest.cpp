// Status and Result: success carries nothing, a failure carries its one line, and a Result hands out its value
// only on success.
#include "engine/core/Status.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using engine::Result;
using engine::Status;

Result<int> ParseDigit(char c) {
    if (c < '0' || c > '9') return Result<int>::Failure(std::string("not a digit: ") + c);
    return c - '0';
}

TEST(StatusTest, OkHasNoMessageAndAFailureKeepsItsLine) {
    Status ok = Status::Ok();
    Status failed = Status::Failure("cannot read saves/a.json");
    EXPECT_TRUE(ok);
    EXPECT_EQ(ok.Message(), "");
    EXPECT_FALSE(failed);
    EXPECT_EQ(failed.Message(), "cannot read saves/a.json");
}

TEST(StatusTest, AResultHoldsEitherItsValueOrTheFailure) {
    Result<int> seven = ParseDigit('7');
    Result<int> letter = ParseDigit('x');
    ASSERT_TRUE(seven);
    EXPECT_EQ(*seven, 7);
    EXPECT_TRUE(seven.Error().IsOk());
    EXPECT_FALSE(letter);
    EXPECT_EQ(letter.Message(), "not a digit: x");
    Status passedUp = letter.Error();
    EXPECT_EQ(passedUp.Message(), "not a digit: x");
}

}  // namespace
