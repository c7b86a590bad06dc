/*
 * Chooses the folder for persistent data and, as a separate step, makes sure it exists. Resolve
 * only builds a path, so its result may name a missing folder until Ensure has been run on it.
 * Both report failure through the returned Result.
 */
#include "engine/storage/DataFolder.h"

#include <cstdlib>
#include <system_error>

namespace engine {

std::optional<std::string> DataFolder::SystemEnvironment(const char* name) {
    const char* value = std::getenv(name);
    if (!value) return std::nullopt;
    // Copied because later changes to the environment may invalidate getenv's pointer.
    return std::string(value);
}

Result<std::filesystem::path> DataFolder::Resolve(const std::optional<std::filesystem::path>& dataDirOption,
                                                  const EnvironmentLookup& environment) {
    if (dataDirOption) {
        if (dataDirOption->empty())
            return Status::Failure("DataFolder: --data-dir is empty; give the folder to keep data in");
        return *dataDirOption;
    }
    // The XDG base-directory rules: an empty value counts as unset and a relative one is invalid and ignored.
    if (std::optional<std::string> xdg = environment("XDG_DATA_HOME"); xdg && !xdg->empty()) {
        std::filesystem::path base(*xdg);
        // A relative value such as "data" falls through to HOME instead of failing.
        if (base.is_absolute()) return base / kAppName;
    }
    if (std::optional<std::string> home = environment("HOME"); home && !home->empty())
        return std::filesystem::path(*home) / ".local" / "share" / kAppName;
    return Status::Failure(
        "DataFolder: no data folder: pass --data-dir, or set XDG_DATA_HOME (an absolute path) or HOME");
}

Result<std::filesystem::path> DataFolder::Ensure(const std::filesystem::path& folder) {
    std::error_code ec;
    if (std::filesystem::exists(folder, ec) && !std::filesystem::is_directory(folder, ec))
        return Status::Failure("DataFolder: " + folder.string() + " exists and is not a folder");
    // An error in the checks above lands here too; this call resets ec, and an existing folder
    // leaves it clear.
    std::filesystem::create_directories(folder, ec);
    if (ec) return Status::Failure("DataFolder: cannot create " + folder.string() + ": " + ec.message());
    return folder;
}

}  // namespace engine
