// Shared constants: the stored and shown names of themes and slots, their values, and the exact key and animation
// texts.
#include "game/flow/Constants.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using AnimeType = Constants::AnimeType;
using ClothType = Constants::ClothType;

// Fixes the exact texts and numbers behind the shared constants, so that a renamed or renumbered
// member shows up as a failure. The theme table drives the conversions in both directions, and
// further tests cover refused names, slots, numbers without a member and the key and animation
// texts. The table is written by hand and nothing here checks that it is complete, so a new theme
// needs its own row.
struct Theme {
    const char* name;
    AnimeType type;
    int32_t value;
};

// Values are not in name order: ONE_PUNCH_MAN is 7, KAKASHI 9.
const Theme kThemes[] = {
    {"EMPTY", AnimeType::EMPTY, 0},
    {"DRAGONBALL", AnimeType::DRAGONBALL, 1},
    {"NARUTO", AnimeType::NARUTO, 2},
    {"ONE_PIECE", AnimeType::ONE_PIECE, 3},
    {"BLEACH", AnimeType::BLEACH, 4},
    {"ATTACK_ON_THE_TITAN", AnimeType::ATTACK_ON_THE_TITAN, 5},
    {"DEMON_SLAYER", AnimeType::DEMON_SLAYER, 6},
    {"ONE_PUNCH_MAN", AnimeType::ONE_PUNCH_MAN, 7},
    {"FAIRY_TAIL", AnimeType::FAIRY_TAIL, 8},
    {"KAKASHI", AnimeType::KAKASHI, 9},
    {"MY_HERO_ACADEMIA", AnimeType::MY_HERO_ACADEMIA, 10},
};

TEST(Constants, EveryThemeConvertsBothWaysByItsExactNameAndKeepsItsValue) {
    // Both enumerations must take four bytes, the same size as the int32_t their values are
    // compared as.
    static_assert(sizeof(AnimeType) == 4 && sizeof(ClothType) == 4);
    for (const Theme& theme : kThemes) {
        // Puts the row's name into a failure message, which a check inside a loop would not show
        // by itself.
        SCOPED_TRACE(theme.name);
        EXPECT_EQ(static_cast<int32_t>(theme.type), theme.value);
        EXPECT_EQ(Constants::ConvertStringToAnim(theme.name), theme.type);
        EXPECT_EQ(Constants::ToString(theme.type), theme.name);
        // Formatting is checked apart from ToString, so that text built with fmt shows the same
        // name and not the number.
        EXPECT_EQ(fmt::format("{0}", theme.type), theme.name);
    }
}

// Nothing is trimmed, split or matched without regard to case. Even "3", the value of ONE_PIECE,
// is refused, because names alone are accepted.
TEST(Constants, ConvertStringToAnimAcceptsOnlyAnExactMemberName) {
    for (const char* text : {"dragonball", "Naruto", " NARUTO", "NARUTO ", "ONE PIECE", "3", "", "HIT", "NONE",
                             "EMPTY,NARUTO", "KAKASHI\n"}) {
        SCOPED_TRACE(text);
        EXPECT_THROW(Constants::ConvertStringToAnim(text), std::invalid_argument);
    }
    try {
        Constants::ConvertStringToAnim("Bleach");
    } catch (const std::invalid_argument& e) {
        // The message quotes the refused text just as it was passed in, so a wrong stored name can
        // be recognised from the error.
        EXPECT_EQ(std::string(e.what()), "ConvertStringToAnim: 'Bleach' names no AnimeType member");
    }
}

TEST(Constants, SlotsHaveTheirValuesAndNames) {
    const std::pair<ClothType, const char*> slots[] = {
        {ClothType::HEAD, "HEAD"}, {ClothType::SHIRT, "SHIRT"}, {ClothType::PANT, "PANT"}};
    // The array index serves as the expected value, so the rows must stay in the order 0, 1, 2 and
    // the loop bound must match their number.
    for (int32_t value = 0; value < 3; ++value) {
        EXPECT_EQ(static_cast<int32_t>(slots[value].first), value);
        EXPECT_EQ(Constants::ToString(slots[value].first), slots[value].second);
        EXPECT_EQ(fmt::format("{0}", slots[value].first), slots[value].second);
    }
}

// The values lie just outside the ranges: 11 follows MY_HERO_ACADEMIA at 10, -1 comes before
// EMPTY, and 3 follows PANT at 2. They give a signed decimal number and no exception, but
// ConvertStringToAnim does not read such a number back.
TEST(Constants, ValuesOutsideTheEnumerationsReadAsTheirNumbers) {
    EXPECT_EQ(Constants::ToString(static_cast<AnimeType>(11)), "11");
    EXPECT_EQ(Constants::ToString(static_cast<AnimeType>(-1)), "-1");
    EXPECT_EQ(Constants::ToString(static_cast<ClothType>(3)), "3");
}

TEST(Constants, KeyAndAnimationTextsAreExact) {
    // The pairs refer to the constants themselves and make no copies. Word order differs between
    // keys: the accessory keys put the slot first, as in HEAD_ACCESSORIE, and the bonus keys put
    // it last.
    const std::pair<const std::string&, const char*> texts[] = {
        {Constants::KEY_CARD_INIT, "CARD_INIT"},
        {Constants::KEY_PLAYER_LEVEL, "PLAYER_LEVEL"},
        {Constants::KEY_PLAYER_COINS, "PLAYER_COINS"},
        {Constants::KEY_PLAYER_XP, "PLAYER_XP"},
        {Constants::KEY_ACCESSORIE_HEAD, "HEAD_ACCESSORIE"},
        {Constants::KEY_ACCESSORIE_BODY, "BODY_ACCESSORIE"},
        {Constants::KEY_ACCESSORIE_PANTS, "PANTS_ACCESSORIE"},
        {Constants::KEY_BONUS_HEAD, "BONUS_HEAD"},
        {Constants::KEY_BONUS_BODY, "BONUS_BODY"},
        {Constants::KEY_BONUS_PANTS, "BONUS_PANTS"},
        {Constants::ANIM_EMPTY, "Empty"},
        {Constants::ANIM_CANCELCOMBAT, "CancelCombat"},
        {Constants::ANIM_HIT, "GetHit"},
        {Constants::ANIM_NEUTRALRUN, "NeutralRun"},
        {Constants::ANIM_NARUTORUN, "NarutoRun"},
        {Constants::ANIM_GETHIT, "GetHit"},
        {Constants::ANIM_SUPERSAIYAN, "Supersaiyan"},
        {Constants::ANIM_KAMEHAMEHA, "Kamehameha"},
        {Constants::ANIM_STABBING, "Stabbing"},
        {Constants::ANIM_1HMAGIC01, "1HMagic01"},
        {Constants::ANIM_SWORDSLASH, "SwordSlash"},
        {Constants::ANIM_ONEPIECE, "OnePiece"},
        {Constants::ANIM_ONEPUNCH, "OnePunch"},
        {Constants::ANIM_SLASHBIG, "SlashBig"},
        {Constants::ANIM_GROUNDPUNCH, "GroundPunch"},
        {Constants::ANIM_FIRESCRATCH, "Firescratch"},
    };
    for (const auto& [constant, text] : texts) {
        EXPECT_EQ(constant, text);
        // No constant may read "HIT", not even ANIM_HIT, whose text is "GetHit" despite its name.
        EXPECT_NE(constant, "HIT");
    }
    // Two names share one animation text, so changing only one of them would break this.
    EXPECT_EQ(Constants::ANIM_HIT, Constants::ANIM_GETHIT);
}

}  // namespace
