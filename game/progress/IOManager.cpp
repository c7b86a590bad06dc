/*
 * Maps save names to paths under one folder and moves encoded text between memory and disk there.
 * Writing encodes the text, makes sure the folder exists, then swaps in a finished file; reading
 * checks the file's kind, loads it whole and decodes it. WriteText and ReadText expect a name that
 * AcceptSaveName has passed, which Save, Load and Delete see to first. No path or handle is kept
 * between calls: the folder is worked out anew from engine::Application::persistentDataPath.
 */
#include "game/progress/IOManager.h"

#include "engine/core/Application.h"
#include "game/progress/BinaryStringFormat.h"

#include <fmt/format.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <system_error>

#include <fcntl.h>
#include <stdlib.h>  // mkstemp
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

constexpr const char* kMissingSave = "Le nom de sauvegarde n'existe pas";

// Why `saveName` cannot name a file of its own inside the save folder; empty when it can.
std::string_view RefusalOf(std::string_view saveName) {
    // The returned views point at string literals, so they stay valid after the call.
    if (saveName.empty()) return "it is empty";
    if (saveName.find('\0') != std::string_view::npos) return "it contains a NUL byte";
    if (saveName.find_first_of("/\\") != std::string_view::npos) return "it contains a path separator";
    // Matches the two dots anywhere, so "a..b" is refused as well as "..".
    if (saveName.find("..") != std::string_view::npos) return "it contains \"..\"";
    if (saveName == ".") return "it names the save folder itself";
    return {};
}

// Writes `bytes` to a fresh file beside `path`, flushes it to the disk, then renames it over `path`: a kill or a
// full disk at any moment leaves either the old file or the new one, whole. Why it failed; empty on success.
std::string ReplaceFile(const fs::path& path, std::string_view bytes) {
    // Sharing the target's folder keeps both names on one file system, which rename needs. For
    // "slot1" the pattern is ".slot1.saving-XXXXXX"; mkstemp overwrites the six X in place, so the
    // string must be mutable.
    std::string temporary = (path.parent_path() / ("." + path.filename().string() + ".saving-XXXXXX")).string();
    const int fd = mkstemp(temporary.data());
    if (fd < 0) return fmt::format("cannot create a file beside it: {}", std::strerror(errno));
    std::string why;
    // One write may take fewer bytes than asked: if 6 of 10 are taken, the next pass sends the
    // last 4 from offset 6. EINTR leaves `why` empty, so the same range is tried again.
    for (size_t written = 0; written < bytes.size() && why.empty();) {
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n > 0) written += static_cast<size_t>(n);
        else if (n < 0 && errno != EINTR) why = std::strerror(errno);
    }
    // Must come before the rename, or the new name could reach the disk ahead of its contents.
    if (why.empty() && ::fsync(fd) != 0) why = std::strerror(errno);
    // Closes even after a failure, but keeps the first error as the one reported.
    if (::close(fd) != 0 && why.empty()) why = std::strerror(errno);
    if (why.empty() && std::rename(temporary.c_str(), path.c_str()) != 0) why = std::strerror(errno);
    if (!why.empty()) {
        ::unlink(temporary.c_str());
        return why;
    }
    // The rename itself reaches the disk with the folder's entry; without it a power cut may bring the old back.
    if (const int folder = ::open(path.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
    // A failed folder sync is not reported, since the new file already stands under its name.
    return {};
}

}  // namespace

fs::path IOManager::SaveFolder() { return fs::path(engine::Application::persistentDataPath) / "Scriptables"; }

// Appending an absolute path with `/` would discard the save folder, so the name must be accepted
// beforehand.
fs::path IOManager::SavePath(std::string_view saveName) { return SaveFolder() / fs::path(std::string(saveName)); }

bool IOManager::IsSaveDirectory(std::string_view) const {
    std::error_code ec;
    return fs::is_directory(SaveFolder(), ec);
}

// Returns no result: after a failure here, a write fails when ReplaceFile creates its temporary
// file.
void IOManager::CheckDirectory(std::string_view saveName) {
    if (engine::Application::persistentDataPath.empty()) {
        engine::Log::Error("IOManager: no persistent data folder is set; the save folder cannot be made");
        return;
    }
    if (IsSaveDirectory(saveName)) return;
    std::error_code ec;
    fs::create_directories(SaveFolder(), ec);
    if (ec) engine::Log::Error("IOManager: cannot create {0}: {1}", SaveFolder().string(), ec.message());
}

bool IOManager::AcceptSaveName(std::string_view saveName) {
    if (std::string_view why = RefusalOf(saveName); !why.empty()) {
        engine::Log::Error("IOManager: refused the save name \"{0}\": {1}", engine::Printable(saveName, '"'), why);
        return false;
    }
    if (engine::Application::persistentDataPath.empty()) {
        // Without it the folder would be "/Scriptables" at the root of the file system.
        engine::Log::Error("IOManager: no persistent data folder is set; \"{0}\" is not used", saveName);
        return false;
    }
    return true;
}

bool IOManager::WriteText(std::string_view saveName, const std::string& text) {
    // Encoding comes before any disk work, so text that is too long leaves the previous save
    // untouched.
    std::optional<std::string> bytes = BinaryStringFormat::Encode(text);
    if (!bytes) {
        engine::Log::Error("IOManager: cannot save \"{0}\": its text of {1} bytes is too long", saveName, text.size());
        return false;
    }
    CheckDirectory(saveName);
    const fs::path path = SavePath(saveName);
    if (std::string why = ReplaceFile(path, *bytes); !why.empty()) {
        engine::Log::Error("IOManager: cannot write {0}: {1}; the previous save is kept", path.string(), why);
        return false;
    }
    return true;
}

std::optional<std::string> IOManager::ReadText(std::string_view saveName) {
    CheckDirectory(saveName);
    const fs::path path = SavePath(saveName);
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    if (!fs::exists(status)) {
        engine::Log::Warning(kMissingSave);
        return std::nullopt;
    }
    // Rejects folders and special files before opening; opening a pipe, for instance, could block.
    if (!fs::is_regular_file(status)) {
        engine::Log::Error("IOManager: cannot load {0}: it is not a file", path.string());
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (!in.is_open() || in.bad()) {
        engine::Log::Error("IOManager: cannot read {0}", path.string());
        return std::nullopt;
    }
    BinaryStringFormat::Decoded decoded = BinaryStringFormat::Decode(bytes);
    if (!decoded) {
        ReportDamaged(saveName, decoded.error);
        return std::nullopt;
    }
    // `text` is a member, so without the move the string would be copied into the result.
    return std::move(decoded.text);
}

// Also called by Load when the decoded text does not fit the asset.
void IOManager::ReportDamaged(std::string_view saveName, std::string_view why) {
    engine::Log::Error("IOManager: cannot load {0}: {1}; the data asset is left unchanged", SavePath(saveName).string(),
                       why);
}

bool IOManager::Delete(std::string_view saveName) {
    if (!AcceptSaveName(saveName)) return false;
    const fs::path path = SavePath(saveName);
    std::error_code ec;
    // Looks at a link itself rather than its target, so a dangling link can still be deleted.
    const fs::file_status status = fs::symlink_status(path, ec);
    if (!fs::exists(status)) {
        engine::Log::Warning(kMissingSave);
        return false;
    }
    // fs::remove would also delete an empty folder, hence this test first.
    if (fs::is_directory(status)) {
        engine::Log::Error("IOManager: cannot delete {0}: it is a folder, not a save", path.string());
        return false;
    }
    if (!fs::remove(path, ec) || ec) {
        engine::Log::Error("IOManager: cannot delete {0}: {1}", path.string(), ec.message());
        return false;
    }
    return true;
}
