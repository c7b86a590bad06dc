#pragma once
// The settings file: TOML, one table per subsystem ([flow], [arena], ...), read at start-up into GameSettings.
// The shipped file (content/data/settings.toml) is built into the game; `hero-arena --settings FILE` reads
// another one instead, in which a key left out keeps its default. Every key is checked against its subsystem's
// Describe: an unknown table or key, a value of the wrong type and a value out of range are each one line naming
// the file, the line and the key,
//
//   mine.toml:4: flow.normalAttackRepeat: 99 is out of range 0..20
//
// and a file with any problem gives no settings at all (nothing of it is applied). Every problem found is reported,
// in file order, one line each.
//
//   engine::Result<GameSettings> settings = LoadSettings(options.settingsFile);
//   if (!settings) return Refuse(settings.Message());   // hero-arena exits 2
//   content::RegisterScenes(engine.scenes(), *settings);

#include "content/settings/GameSettings.h"
#include "engine/core/Status.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace content {

/// Whether a key the file leaves out keeps its default (a player's or designer's file) or is a problem (the check
/// that the shipped file names every setting).
enum class MissingKeys { KeepDefaults, AreProblems };

/// The text of the shipped settings file.
std::string_view ShippedSettingsText();

/// Reads settings from `text`, named `fileName` in messages. On failure the message holds one line per problem.
engine::Result<GameSettings> ParseSettings(std::string_view text, std::string_view fileName,
                                           MissingKeys missing = MissingKeys::KeepDefaults);
/// Reads the settings file `file` (named in messages as given); a file that cannot be read is one line too.
engine::Result<GameSettings> LoadSettingsFile(const std::filesystem::path& file);
/// What start-up reads: `file` when given, else the shipped settings.
engine::Result<GameSettings> LoadSettings(const std::optional<std::filesystem::path>& file);

/// Every setting of `settings` as the text of a settings file, one table per subsystem in file order.
std::string WriteSettings(const GameSettings& settings);

}  // namespace content
