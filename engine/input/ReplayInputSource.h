#pragma once
// Plays a recording back (`--replay FILE`): each frame gets the events recorded for the same frame number. The
// header's seed and frame time are there for the runner to set up the same run.

#include "engine/input/InputFile.h"
#include "engine/input/InputSource.h"

#include <filesystem>

namespace engine {

class ReplayInputSource final : public InputSource {
public:
    /// Reads the recording at `path` and starts playing it from its first event. A file that cannot be read, is
    /// malformed, cut short or of another format version is refused with a message naming the file, the line and
    /// what is wrong (or the version found); the source then stays exactly as it was. What is not a regular file
    /// (a pipe, a device) and a file over kMaxInputFileBytes are refused without being read.
    Status Load(const std::filesystem::path& path);
    /// Hands over every recorded event due by `frame` that has not been handed over yet.
    void Collect(int frame, std::vector<InputEvent>& events) override;

    /// A recording has been loaded (a refused Load does not count).
    bool loaded() const { return m_loaded; }
    /// The seed and frame time of the loaded recording.
    const InputFileHeader& header() const { return m_recording.header; }
    /// The last frame of the recorded run; a replay that runs this many frames has replayed all of it.
    int lastFrame() const { return m_recording.lastFrame; }
    /// Recorded events not yet handed over.
    size_t pending() const { return m_recording.events.size() - m_next; }

private:
    InputRecording m_recording;
    size_t m_next = 0;
    bool m_loaded = false;
};

}  // namespace engine
