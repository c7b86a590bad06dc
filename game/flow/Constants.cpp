/*
 * Defines the key and animation texts and converts the outfit enumerations to text, and AnimeType
 * back from it. Both directions for AnimeType use one name table whose index is the enumeration
 * value, so a member's name survives a round trip. A number written for an unknown value does not:
 * ConvertStringToAnim throws on it.
 */
#include "game/flow/Constants.h"

#include <array>
#include <stdexcept>

// Defined here, in declaration order, so they are assigned once and in that order.
const std::string Constants::KEY_CARD_INIT = "CARD_INIT";
const std::string Constants::KEY_PLAYER_LEVEL = "PLAYER_LEVEL";
const std::string Constants::KEY_PLAYER_COINS = "PLAYER_COINS";
const std::string Constants::KEY_PLAYER_XP = "PLAYER_XP";
// The slot comes first in the text of these three keys, unlike in the constant names and the BONUS
// keys; a changed text would no longer find values already stored.
const std::string Constants::KEY_ACCESSORIE_HEAD = "HEAD_ACCESSORIE";
const std::string Constants::KEY_ACCESSORIE_BODY = "BODY_ACCESSORIE";
const std::string Constants::KEY_ACCESSORIE_PANTS = "PANTS_ACCESSORIE";
const std::string Constants::KEY_BONUS_HEAD = "BONUS_HEAD";
const std::string Constants::KEY_BONUS_BODY = "BONUS_BODY";
const std::string Constants::KEY_BONUS_PANTS = "BONUS_PANTS";
const std::string Constants::ANIM_EMPTY = "Empty";
const std::string Constants::ANIM_CANCELCOMBAT = "CancelCombat";
const std::string Constants::ANIM_HIT = "GetHit";
const std::string Constants::ANIM_NEUTRALRUN = "NeutralRun";
const std::string Constants::ANIM_NARUTORUN = "NarutoRun";
const std::string Constants::ANIM_GETHIT = "GetHit";
const std::string Constants::ANIM_SUPERSAIYAN = "Supersaiyan";
const std::string Constants::ANIM_KAMEHAMEHA = "Kamehameha";
const std::string Constants::ANIM_STABBING = "Stabbing";
const std::string Constants::ANIM_1HMAGIC01 = "1HMagic01";
const std::string Constants::ANIM_SWORDSLASH = "SwordSlash";
const std::string Constants::ANIM_ONEPIECE = "OnePiece";
const std::string Constants::ANIM_ONEPUNCH = "OnePunch";
const std::string Constants::ANIM_SLASHBIG = "SlashBig";
const std::string Constants::ANIM_GROUNDPUNCH = "GroundPunch";
const std::string Constants::ANIM_FIRESCRATCH = "Firescratch";

namespace {

using AnimeType = Constants::AnimeType;

// Indexed by value: the values run 0..10 without gaps.
constexpr std::array<std::string_view, 11> kAnimeNames = {
    "EMPTY",        "DRAGONBALL",    "NARUTO",     "ONE_PIECE", "BLEACH",           "ATTACK_ON_THE_TITAN",
    "DEMON_SLAYER", "ONE_PUNCH_MAN", "FAIRY_TAIL", "KAKASHI",   "MY_HERO_ACADEMIA",
};
// Same order as the values of ClothType; a new slot needs its name at the matching index.
constexpr std::array<std::string_view, 3> kClothNames = {"HEAD", "SHIRT", "PANT"};

// N comes from the table passed in, so the range check follows the table's size.
template <size_t N>
std::string NameOf(const std::array<std::string_view, N>& names, int32_t value) {
    // With kAnimeNames, 2 gives "NARUTO", while 11 and -1 fail the check and come back as "11" and
    // "-1".
    if (value >= 0 && static_cast<size_t>(value) < N) return std::string(names[static_cast<size_t>(value)]);
    return std::to_string(value);
}

}  // namespace

Constants::AnimeType Constants::ConvertStringToAnim(std::string_view value) {
    // The position found is the value: "ONE_PIECE" matches at index 3, which is
    // AnimeType::ONE_PIECE.
    for (size_t i = 0; i < kAnimeNames.size(); ++i)
        if (kAnimeNames[i] == value) return static_cast<AnimeType>(i);
    throw std::invalid_argument("ConvertStringToAnim: '" + std::string(value) + "' names no AnimeType member");
}

std::string Constants::ToString(AnimeType type) { return NameOf(kAnimeNames, static_cast<int32_t>(type)); }

std::string Constants::ToString(ClothType type) { return NameOf(kClothNames, static_cast<int32_t>(type)); }
