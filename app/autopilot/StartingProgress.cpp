/*
 * Turns the starting-progress options into a StartingProgress and writes that into the store. The
 * text parsers serve twice: as validators that reject bad input while the command line is read,
 * and then as the converters that fill the struct. Card levels travel as a list with one entry per
 * theme in enumeration order, and an empty list signals failure. AddStartingProgressOptions has to
 * run before the command line is parsed, and ApplyStartingProgress after it, once a store is
 * installed in Prefs.
 */
#include "app/autopilot/StartingProgress.h"

#include "app/OptionText.h"
#include "engine/storage/Prefs.h"

#include <CLI/CLI.hpp>

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

namespace app::autopilot {
namespace {

using AnimeType = Constants::AnimeType;

// The loops below step through the enumeration's values from first to last, so a theme declared
// outside these bounds would get no card level and no place in the error text.
constexpr int kFirstTheme = int(AnimeType::DRAGONBALL);
constexpr int kLastTheme = int(AnimeType::MY_HERO_ACADEMIA);

std::optional<int> ParseCardLevel(std::string_view text) { return ParseDecimal(text, 0, kMaxCardLevel); }

std::string Upper(std::string_view text) {
    std::string upper(text);
    // The unsigned char parameter matters: std::toupper is undefined for negative values, which a
    // plain char can hold for non-ASCII input.
    std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return char(std::toupper(c)); });
    return upper;
}

std::string ThemeList() {
    std::string list;
    for (int theme = kFirstTheme; theme <= kLastTheme; ++theme)
        list += (list.empty() ? "" : ", ") + Constants::ToString(AnimeType(theme));
    return list;
}

CardLevels AllCardsAt(int level) {
    CardLevels levels;
    for (int theme = kFirstTheme; theme <= kLastTheme; ++theme) levels.emplace_back(AnimeType(theme), level);
    return levels;
}

}  // namespace

std::optional<int> ParsePlayerLevel(std::string_view text) { return ParseDecimal(text, 1, kMaxPlayerLevel); }

CardLevels ParseCardLevels(std::string_view text, std::string& problem) {
    const std::string range = fmt::format("a card level is a whole number from 0 to {}", kMaxCardLevel);
    // The equals sign alone picks the form: "2" sets every theme to 2, while anything containing
    // "=" is read as a list.
    if (text.find('=') == std::string_view::npos) {
        if (const std::optional<int> level = ParseCardLevel(text)) return AllCardsAt(*level);
        problem = fmt::format("'{}' is neither one level for every card nor THEME=LEVEL,...; {}", text, range);
        return {};
    }
    CardLevels levels = AllCardsAt(0);
    // Runs parallel to levels. It is kept apart because a level of 0 can't tell a theme left out
    // from one given as 0, so "NARUTO=0,NARUTO=2" is still refused as a duplicate.
    std::vector<bool> given(levels.size(), false);
    // For "DRAGONBALL=3,naruto=1" the comma at 12 moves start to 13; the second item finds none,
    // so comma becomes the size, 21, and start 22 ends the loop. The <= lets a trailing comma
    // yield one last empty item, which is refused.
    for (size_t start = 0; start <= text.size();) {
        const size_t comma = std::min(text.find(',', start), text.size());
        const std::string_view item = text.substr(start, comma - start);
        start = comma + 1;
        const size_t equals = item.find('=');
        if (equals == std::string_view::npos) {
            problem = fmt::format("'{}' is not THEME=LEVEL", item);
            return {};
        }
        const std::string name = Upper(item.substr(0, equals));
        auto named = std::find_if(levels.begin(), levels.end(),
                                  [&](const auto& card) { return Constants::ToString(card.first) == name; });
        if (named == levels.end()) {
            problem = fmt::format("no theme called '{}' (the themes are {})", item.substr(0, equals), ThemeList());
            return {};
        }
        const size_t index = size_t(named - levels.begin());
        if (given[index]) {
            problem = fmt::format("{} is given twice", name);
            return {};
        }
        const std::optional<int> level = ParseCardLevel(item.substr(equals + 1));
        if (!level) {
            problem = fmt::format("{}: '{}' is no level; {}", name, item.substr(equals + 1), range);
            return {};
        }
        named->second = *level;
        given[index] = true;
    }
    return levels;
}

void AddStartingProgressOptions(CLI::App& cli, StartingProgress& start, const std::string& autopilot) {
    // Set before parsing, so the list has every theme at 0 when --card-levels is absent.
    start.cardLevels = AllCardsAt(0);
    // The handle is kept for the two options below that depend on it. get_option throws if the
    // autopilot flag is not declared yet, so that declaration comes first.
    CLI::Option* level =
        cli.add_option_function<std::string>(
               "--player-level", [&start](const std::string& text) { start.playerLevel = ParsePlayerLevel(text); },
               "Start from a fresh store at player level L (the data folder must hold no save yet)")
            ->check(Accepts(ParsePlayerLevel, fmt::format("must be a whole number from 1 to {}", kMaxPlayerLevel)))
            ->needs(cli.get_option(autopilot))
            ->type_name("L");
    cli.add_option_function<std::string>(
           "--card-levels",
           [&start](const std::string& text) {
               // The check below has already accepted this text by the time CLI11 runs the
               // callback.
               std::string ignored;
               start.cardLevels = ParseCardLevels(text, ignored);
           },
           "Card levels of that store: N for every card, or THEME=N,THEME=N (the others 0; default all 0)")
        ->check(CLI::Validator(
            [](std::string& text) {
                // CLI11 takes an empty string from a validator as acceptance and other text as the
                // error.
                std::string problem;
                return ParseCardLevels(text, problem).empty() ? problem : std::string();
            },
            ""))
        ->needs(level)
        ->type_name("LEVELS");
    cli.add_flag("--hold-level", start.holdLevel,
                 "Start every run at that level and those card levels again, so the level does not climb")
        ->needs(level);
}

void ApplyStartingProgress(const StartingProgress& start) {
    if (!start.playerLevel) return;
    // The key names are the saved format's (game/progress).
    engine::Prefs::SetInt(Constants::KEY_PLAYER_LEVEL, *start.playerLevel);
    engine::Prefs::SetInt(Constants::KEY_PLAYER_XP, 0);
    engine::Prefs::SetInt("firstLevel", 1);
    // Zeros are written too, so applying this again overwrites levels bought since. Keys look like
    // "DRAGONBALL_CARD".
    for (const auto& [theme, level] : start.cardLevels)
        engine::Prefs::SetInt(Constants::ToString(theme) + "_CARD", level);
}

}  // namespace app::autopilot
