#pragma once
// The folder the game keeps its persistent data in (prefs.sqlite, the log): --data-dir when given, else
// $XDG_DATA_HOME/hero-arena, else ~/.local/share/hero-arena.

#include "engine/core/Status.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace engine {

/// Looks up an environment variable by name; nullopt when it is not set.
using EnvironmentLookup = std::function<std::optional<std::string>(const char* name)>;

class DataFolder {
public:
    /// The name of the folder under XDG_DATA_HOME or ~/.local/share.
    static constexpr const char* kAppName = "hero-arena";
    /// The store's file name inside the data folder.
    static constexpr const char* kPrefsFileName = "prefs.sqlite";

    /// The process environment, as Resolve reads it by default.
    static std::optional<std::string> SystemEnvironment(const char* name);

    /// `dataDirOption` as given when present (a relative one stays relative to the working folder); else
    /// $XDG_DATA_HOME/hero-arena when XDG_DATA_HOME is an absolute path (empty or relative is ignored); else
    /// $HOME/.local/share/hero-arena. Fails when the option is empty or none of the three is usable.
    static Result<std::filesystem::path> Resolve(const std::optional<std::filesystem::path>& dataDirOption,
                                                 const EnvironmentLookup& environment = SystemEnvironment);
    /// Creates `folder` and its parents when missing; fails when it cannot, or when `folder` is not a folder.
    static Result<std::filesystem::path> Ensure(const std::filesystem::path& folder);
    /// `folder`/prefs.sqlite.
    static std::filesystem::path PrefsFile(const std::filesystem::path& folder) { return folder / kPrefsFileName; }
};

}  // namespace engine
