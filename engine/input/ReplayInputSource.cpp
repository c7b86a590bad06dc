#include "engine/input/ReplayInputSource.h"

#include <fmt/format.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {
namespace {

// Closes the descriptor on every way out of Load.
struct FileDescriptor {
    int fd = -1;
    ~FileDescriptor() {
        if (fd >= 0) ::close(fd);
    }
};

// The whole file, or a refusal naming it. Opened without blocking and checked on the open descriptor: a pipe
// would block the open and a device (/dev/zero) would never end, so only a regular file of a recording's size is
// read, and no more of it than the limit even if it grows meanwhile.
Result<std::string> ReadSmallRegularFile(const std::filesystem::path& path) {
    const std::string name = path.string();
    FileDescriptor file{::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)};
    if (file.fd < 0) return Status::Failure(fmt::format("{}: cannot be opened: {}", name, std::strerror(errno)));
    struct stat info {};
    if (::fstat(file.fd, &info) != 0)
        return Status::Failure(fmt::format("{}: cannot be opened: {}", name, std::strerror(errno)));
    if (S_ISDIR(info.st_mode)) return Status::Failure(fmt::format("{}: is a folder, not an input recording", name));
    if (!S_ISREG(info.st_mode)) {
        return Status::Failure(
            fmt::format("{}: is not a regular file (a device, a pipe or a socket), not an input recording", name));
    }
    const auto tooLarge = [&] {
        return Status::Failure(
            fmt::format("{}: is larger than {} bytes, too large for an input recording", name, kMaxInputFileBytes));
    };
    if (info.st_size < 0 || static_cast<uintmax_t>(info.st_size) > kMaxInputFileBytes) return tooLarge();

    std::string text(static_cast<size_t>(info.st_size), '\0');
    size_t filled = 0;
    for (;;) {
        if (filled == text.size()) {
            if (text.size() > kMaxInputFileBytes) return tooLarge();
            text.resize(std::min(text.size() + 4096, kMaxInputFileBytes + 1));  // the file grew since fstat
        }
        const ssize_t got = ::read(file.fd, text.data() + filled, text.size() - filled);
        if (got == 0) break;
        if (got < 0) {
            if (errno == EINTR) continue;
            return Status::Failure(fmt::format("{}: could not be read: {}", name, std::strerror(errno)));
        }
        filled += static_cast<size_t>(got);
    }
    text.resize(filled);
    return text;
}

}  // namespace

Status ReplayInputSource::Load(const std::filesystem::path& path) {
    Result<std::string> text = ReadSmallRegularFile(path);
    if (!text) return text.Error();

    // Parsed into a fresh recording so that a refused file leaves the source as it was.
    InputRecording recording;
    Status result = ParseInputRecording(*text, path.string(), recording);
    if (!result) return result;
    m_recording = std::move(recording);
    m_next = 0;
    m_loaded = true;
    return result;
}

void ReplayInputSource::Collect(int frame, std::vector<InputEvent>& events) {
    while (m_next < m_recording.events.size() && m_recording.events[m_next].frame <= frame) {
        events.push_back(m_recording.events[m_next].event);
        ++m_next;
    }
}

}  // namespace engine
