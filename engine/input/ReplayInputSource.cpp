#include "engine/input/ReplayInputSource.h"

#include <fmt/format.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

namespace engine {

Status ReplayInputSource::Load(const std::filesystem::path& path) {
    const std::string name = path.string();
    std::error_code error;
    if (std::filesystem::is_directory(path, error)) {
        return Status::Failure(fmt::format("{}: is a folder, not an input recording", name));
    }
    std::ifstream file(path, std::ios::in | std::ios::binary);
    if (!file.is_open()) {
        return Status::Failure(fmt::format("{}: cannot be opened: {}", name, std::strerror(errno)));
    }
    std::ostringstream text;
    text << file.rdbuf();
    if (file.bad()) return Status::Failure(fmt::format("{}: could not be read", name));

    // Parsed into a fresh recording so that a refused file leaves the source as it was.
    InputRecording recording;
    Status result = ParseInputRecording(text.str(), name, recording);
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
