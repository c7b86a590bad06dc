/*
 * Writes a recording through one file stream, whose open state decides whether Record and Close do
 * anything. m_lastFrame carries the newest frame from Record to the closing line. Write errors are
 * not checked line by line; they stay in the stream until Close reports them.
 */
#include "engine/input/InputRecorder.h"

#include "engine/core/Assert.h"
#include "engine/core/Log.h"

#include <cerrno>
#include <cstring>

namespace engine {

InputRecorder::~InputRecorder() {
    // A destructor cannot return the Status, so callers who need the result must call Close
    // themselves.
    const Status result = Close();
    if (!result) Log::Error("{0}", result.Message());
}

Status InputRecorder::Open(const std::filesystem::path& path, const InputFileHeader& header) {
    HERO_ASSERT(!isOpen(), "close the recorder before opening another file with it");
    // Lets a second file start again at frame 1.
    m_lastFrame = 0;
    m_file.open(path, std::ios::out | std::ios::trunc | std::ios::binary);
    if (!m_file.is_open()) {
        return Status::Failure(
            fmt::format("{}: cannot be created for recording: {}", path.string(), std::strerror(errno)));
    }
    m_path = path;
    m_file << FormatInputHeader(header);
    return Status::Ok();
}

void InputRecorder::Record(int frame, std::span<const InputEvent> events) {
    if (!isOpen()) return;
    HERO_ASSERT(frame >= 1 && frame >= m_lastFrame,
                "recorded frames must not go back: give each recording one engine run, "
                "starting a new file for a new run");
    for (const InputEvent& event : events) m_file << FormatInputEventLine(frame, event);
    m_lastFrame = frame;
}

Status InputRecorder::Close() {
    if (!isOpen()) return Status::Ok();
    m_file << FormatInputEndLine(m_lastFrame);
    m_file.flush();
    const bool written = m_file.good();
    m_file.close();
    // Also catches an error that shows up only while closing.
    if (!written || m_file.fail()) {
        return Status::Failure(fmt::format("{}: the recording could not be written", m_path.string()));
    }
    return Status::Ok();
}

}  // namespace engine
