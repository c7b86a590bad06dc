#pragma once
// Where the autopilot's runs start in the progression: --player-level L, --card-levels LEVELS and --hold-level.
// A balance run plays at a chosen level from a fresh store instead of climbing there from level 1:
//
//   hero-arena --headless --autopilot --player-level 8 --card-levels 2 --hold-level --runs 40 --data-dir D
//
// --card-levels takes one level for every theme's card ("2") or a comma list of THEME=LEVEL ("DRAGONBALL=3,
// NARUTO=1"; the themes left out stay at 0). --hold-level puts the store back to the starting level, experience
// and card levels before every run, so no run climbs.

#include "game/flow/Constants.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace CLI {
class App;
}  // namespace CLI

namespace app::autopilot {

/// Highest --player-level. Level shapes stop changing at level 7 and mob strength grows linearly with the level,
/// so a higher one only repeats the tables; the limit catches a slip of the keyboard.
inline constexpr int kMaxPlayerLevel = 1000;
/// Highest --card-levels value: each card level adds 5 % of the base life or damage, so 100 is six times the base.
inline constexpr int kMaxCardLevel = 100;

/// A card level per theme, every theme but EMPTY, in the enumeration's order.
using CardLevels = std::vector<std::pair<Constants::AnimeType, int>>;

struct StartingProgress {
    /// Set: start from a fresh store at this player level. [Limit: 1 .. kMaxPlayerLevel]
    std::optional<int> playerLevel;
    /// The cards' levels in that store (default: all 0, locked).
    CardLevels cardLevels;
    /// Every run starts at the starting progress again.
    bool holdLevel = false;
};

/// A player level: a plain decimal from 1 to kMaxPlayerLevel.
std::optional<int> ParsePlayerLevel(std::string_view text);

/// Card levels as --card-levels reads them: "N" for every card, or "THEME=N,THEME=N" (theme names as the
/// enumeration spells them, any case; each at most once). Returns the level of every theme, or an empty list with
/// `problem` naming what is wrong.
CardLevels ParseCardLevels(std::string_view text, std::string& problem);

/// Declares --player-level, --card-levels and --hold-level on `cli`, filling `start`. --player-level needs
/// `autopilot` (the flag that turns the autopilot on); the other two need --player-level.
void AddStartingProgressOptions(CLI::App& cli, StartingProgress& start, const std::string& autopilot);

/// Writes the starting progress into the installed store (engine::Prefs): player level, no experience, the card
/// levels, and the first-game mark, so a level is played as a returning player plays it rather than as the one-
/// arena first game of an installation. Nothing when no player level is set.
void ApplyStartingProgress(const StartingProgress& start);

}  // namespace app::autopilot
