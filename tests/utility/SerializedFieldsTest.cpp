// The serialised-field declaration of engine/core/SerializedFields.h: names and member pointers in the order
// declared, private fields included, and only for the type that declares them.
#include "engine/core/SerializedFields.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The macro lists the fields in another order than they are declared and leaves `unlisted` out, so
// the tests can tell the list's order from the layout of the struct.
struct Settings {
    int count = 2;
    float ratio = 0.5f;
    std::string unlisted = "x";

    float secret() const { return m_fSecret; }

private:
    float m_fSecret = 9.0f;
    HERO_SERIALIZED_FIELDS(Settings, ratio, count, m_fSecret)
};

// Inherits the visiting function from Settings but lists nothing itself, so `extra` would be
// missed by a visit; the trait must therefore be false here.
struct DerivedSettings : Settings {
    int extra = 0;
};

struct Nothing {
    HERO_SERIALIZED_FIELDS(Nothing)
};

struct Plain {
    int value = 0;
};

TEST(SerializedFields, VisitsEachDeclaredFieldByNameAndMemberInOrder) {
    Settings settings;
    std::vector<std::string> names;
    std::vector<std::string> values;
    // The lambda is generic because the member pointers differ in type: `int Settings::*` for
    // `count`, `float Settings::*` for the other two.
    Settings::VisitSerializedFields([&](std::string_view name, auto member) {
        names.emplace_back(name);
        values.push_back(std::to_string(settings.*member));
    });
    EXPECT_EQ(names, (std::vector<std::string>{"ratio", "count", "m_fSecret"}));
    // `std::to_string` prints a float with six decimals and an int with none, hence "0.500000"
    // beside "2".
    EXPECT_EQ(values, (std::vector<std::string>{"0.500000", "2", "9.000000"}));
}

TEST(SerializedFields, MemberPointersWriteThroughIncludingPrivateFields) {
    Settings settings;
    Settings::VisitSerializedFields([&](std::string_view, auto member) { settings.*member += 1; });
    EXPECT_EQ(settings.count, 3);
    EXPECT_EQ(settings.ratio, 1.5f);
    EXPECT_EQ(settings.secret(), 10.0f);
    EXPECT_EQ(settings.unlisted, "x");
}

// An empty list still counts as a declaration: Nothing has the trait and is visited zero times,
// while Plain has no list at all.
TEST(SerializedFields, OnlyATypeThatDeclaresItsOwnListHasSerialisedFields) {
    EXPECT_TRUE(engine::HasSerializedFields<Settings>);
    EXPECT_TRUE(engine::HasSerializedFields<Nothing>);
    EXPECT_FALSE(engine::HasSerializedFields<DerivedSettings>);
    EXPECT_FALSE(engine::HasSerializedFields<Plain>);
    int visits = 0;
    Nothing::VisitSerializedFields([&](std::string_view, auto) { ++visits; });
    EXPECT_EQ(visits, 0);
}

}  // namespace
