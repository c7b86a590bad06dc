#pragma once
// Constants: the names of stored keys, the state and trigger names of the hero's animation controller, the outfit
// themes (AnimeType) and slots (ClothType). The member names of both enumerations are written to the key-value
// store and shown on screen exactly as declared, so they are part of the saved format.

#include <fmt/format.h>

#include <cstdint>
#include <string>
#include <string_view>

class Constants {
public:
    /// Outfit themes. EMPTY means no theme; values are stored and compared, so they never change.
    enum class AnimeType : int32_t {
        EMPTY = 0,
        DRAGONBALL = 1,
        NARUTO = 2,
        ONE_PIECE = 3,
        BLEACH = 4,
        ATTACK_ON_THE_TITAN = 5,
        DEMON_SLAYER = 6,
        ONE_PUNCH_MAN = 7,
        FAIRY_TAIL = 8,
        KAKASHI = 9,
        MY_HERO_ACADEMIA = 10,
    };

    /// Outfit slots; "body" in names means SHIRT and "pants" means PANT.
    enum class ClothType : int32_t {
        HEAD = 0,
        SHIRT = 1,
        PANT = 2,
    };

    // Keys of the key-value store. Do not read these from another file's static initialiser.
    static const std::string KEY_CARD_INIT;
    static const std::string KEY_PLAYER_LEVEL;
    static const std::string KEY_PLAYER_COINS;
    static const std::string KEY_PLAYER_XP;
    static const std::string KEY_ACCESSORIE_HEAD;
    static const std::string KEY_ACCESSORIE_BODY;
    static const std::string KEY_ACCESSORIE_PANTS;
    static const std::string KEY_BONUS_HEAD;
    static const std::string KEY_BONUS_BODY;
    static const std::string KEY_BONUS_PANTS;

    // State and trigger names of the hero's animation controller.
    static const std::string ANIM_EMPTY;
    static const std::string ANIM_CANCELCOMBAT;
    static const std::string ANIM_HIT;  // same text as ANIM_GETHIT
    static const std::string ANIM_NEUTRALRUN;
    static const std::string ANIM_NARUTORUN;
    static const std::string ANIM_GETHIT;
    static const std::string ANIM_SUPERSAIYAN;
    static const std::string ANIM_KAMEHAMEHA;
    static const std::string ANIM_STABBING;
    static const std::string ANIM_1HMAGIC01;
    static const std::string ANIM_SWORDSLASH;
    static const std::string ANIM_ONEPIECE;
    static const std::string ANIM_ONEPUNCH;
    static const std::string ANIM_SLASHBIG;
    static const std::string ANIM_GROUNDPUNCH;
    static const std::string ANIM_FIRESCRATCH;

    /// The theme whose member name is exactly `value` (case-sensitive, nothing trimmed). Throws
    /// std::invalid_argument when no member has that name.
    static AnimeType ConvertStringToAnim(std::string_view value);
    /// The member name of `type` ("ONE_PIECE"); a value outside the enumeration reads as its number ("11").
    static std::string ToString(AnimeType type);
    /// The member name of `type` ("SHIRT"); a value outside the enumeration reads as its number ("3").
    static std::string ToString(ClothType type);
};

// Log lines and formatted texts show a theme or slot by its member name, as ToString does.
template <>
struct fmt::formatter<Constants::AnimeType> : fmt::formatter<std::string_view> {
    auto format(Constants::AnimeType type, format_context& ctx) const {
        return fmt::formatter<std::string_view>::format(Constants::ToString(type), ctx);
    }
};
template <>
struct fmt::formatter<Constants::ClothType> : fmt::formatter<std::string_view> {
    auto format(Constants::ClothType type, format_context& ctx) const {
        return fmt::formatter<std::string_view>::format(Constants::ToString(type), ctx);
    }
};
