// The JSON text of a data asset's serialised fields, and reading it back over an existing object: only the fields
// present change, and text that does not fit changes nothing.
#include "game/progress/JsonUtility.h"

#include "tests/game/progress/TestAssets.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using test::Tuning;

// The whole text is compared, so this one string fixes the order, the spacing and the absence of
// notSaved. The enum and the uint8_t tier come out as plain integers, and the private m_dSecret is
// written because the type's own list names it.
TEST(JsonUtility, WritesEachListedFieldUnderItsNameInOrder) {
    EXPECT_EQ(JsonUtility::ToJson(Tuning()),
              R"({"lives":3,"speed":2.5,"title":"Arena","hard":false,"theme":2,"waves":[1,2],)"
              R"("boss":{"mobs":2,"delay":0.5},"tier":1,"m_dSecret":0.25})");
    Tuning tenth;
    tenth.speed = 0.1f;  // the shortest text that reads back as the same float
    // The comma in the pattern marks the end of the number: 0.1f widened to double would print as
    // 0.10000000149011612 and not match.
    EXPECT_NE(JsonUtility::ToJson(tenth)->find(R"("speed":0.1,)"), std::string::npos);
}

TEST(JsonUtility, ReadingBackRestoresEveryFieldAndLeavesAbsentOnesAlone) {
    const Tuning changed = test::ChangedTuning();
    Tuning loaded;
    // The loaded object starts from defaults that differ from the saved value in each listed
    // field, so a field skipped in either direction shows in the comparison.
    ASSERT_TRUE(JsonUtility::FromJsonOverwrite(*JsonUtility::ToJson(changed), loaded));
    EXPECT_EQ(loaded, changed);

    Tuning partial;
    partial.title = "kept";
    ASSERT_TRUE(
        JsonUtility::FromJsonOverwrite(R"({"lives":11,"boss":{"delay":4},"unknown":[1],"notSaved":5})", partial));
    EXPECT_EQ(partial.lives, 11);
    EXPECT_EQ(partial.title, "kept");
    EXPECT_EQ(partial.boss, (test::Wave{2, 4.0f})) << "a nested object also keeps its absent fields";
    EXPECT_EQ(partial.notSaved, 0) << "a field the type does not list is not read";
}

TEST(JsonUtility, TextThatDoesNotFitChangesNothingAndSaysWhy) {
    struct Row {
        const char* text;
        const char* error;
    };
    // The first field row puts a valid "lives":9 before the bad one, so a reader that stored
    // values while still checking would leave 9 behind. The range rows sit outside int, uint8_t (0
    // to 255) and float. Nested errors carry the path to the value, with elements counted from 0.
    const Row rows[] = {
        {R"({"lives":)", "the text is not valid JSON"},
        {R"([1,2])", "the text is not a JSON object"},
        {R"("lives")", "the text is not a JSON object"},
        {R"({"lives":9,"hard":"yes"})", R"(field "hard": expected a boolean, found string)"},
        {R"({"lives":2.5})", R"(field "lives": expected an integer, found number)"},
        {R"({"lives":3000000000})", R"(field "lives": the integer 3000000000 is out of range)"},
        {R"({"tier":-1})", R"(field "tier": the integer -1 is out of range)"},
        {R"({"tier":256})", R"(field "tier": the integer 256 is out of range)"},
        {R"({"speed":1e300})", R"(field "speed": the number 1e+300 is out of range)"},
        {R"({"title":7})", R"(field "title": expected a string, found number)"},
        {R"({"waves":[1,"x"]})", R"(field "waves": element 1: expected an integer, found string)"},
        {R"({"boss":{"mobs":1,"delay":true}})", R"(field "boss": field "delay": expected a number, found boolean)"},
        {R"({"boss":[]})", R"(field "boss": expected an object, found array)"},
        {R"({"theme":"NARUTO"})", R"(field "theme": expected an integer, found string)"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        Tuning tuning;
        std::string error;
        EXPECT_FALSE(JsonUtility::FromJsonOverwrite(row.text, tuning, &error));
        EXPECT_EQ(error, row.error);
        EXPECT_EQ(tuning, Tuning());
    }
}

TEST(JsonUtility, ANotANumberIsWrittenNullAndReadsBackAsNotANumber) {
    Tuning tuning;
    tuning.speed = std::numeric_limits<float>::quiet_NaN();
    const std::string text = *JsonUtility::ToJson(tuning);
    // JSON has no literal for not-a-number, so null stands in for it and must be accepted back for
    // a float field.
    EXPECT_NE(text.find(R"("speed":null)"), std::string::npos);
    Tuning loaded;
    ASSERT_TRUE(JsonUtility::FromJsonOverwrite(text, loaded));
    // NaN compares unequal to itself, so comparing the two objects with == would fail here even
    // after a correct read.
    EXPECT_TRUE(std::isnan(loaded.speed));
}

TEST(JsonUtility, AStringFieldThatIsNotUtf8HasNoText) {
    Tuning tuning;
    // 0xC3 opens a two-byte UTF-8 sequence, and the string ends before the second byte.
    tuning.title = "bad \xC3";
    std::string error;
    EXPECT_FALSE(JsonUtility::ToJson(tuning, &error));
    EXPECT_NE(error.find("a string field is not valid UTF-8"), std::string::npos) << error;
}

}  // namespace
