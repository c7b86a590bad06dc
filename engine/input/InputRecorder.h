#pragma once
// Writes a run's input to a recording file (`--record FILE`): the header when opened, the events of every frame
// as they are sampled, and the closing line on Close. Nothing is promised on disk before Close.

#include "engine/input/InputEvent.h"
#include "engine/input/InputFile.h"

#include <filesystem>
#include <fstream>
#include <span>

namespace engine {

class InputRecorder {
public:
    InputRecorder() = default;
    /// Closes the file if it is open; a failure to write is logged as an error.
    ~InputRecorder();
    InputRecorder(const InputRecorder&) = delete;
    InputRecorder& operator=(const InputRecorder&) = delete;

    /// Creates (or empties) `path` and writes the header. Fails with a message when the file cannot be created.
    Status Open(const std::filesystem::path& path, const InputFileHeader& header);
    /// Between a successful Open and Close.
    bool isOpen() const { return m_file.is_open(); }
    /// Appends the events of frame `frame` (none is fine: the frame still counts towards the last frame).
    /// [Limit: frame >= 1, never less than the frame recorded before]
    void Record(int frame, std::span<const InputEvent> events);
    /// Writes the closing line, flushes and closes. Fails with a message when the file could not be written.
    /// Nothing to do (success) when it is not open.
    Status Close();

    /// The file last opened.
    const std::filesystem::path& path() const { return m_path; }

private:
    std::ofstream m_file;
    std::filesystem::path m_path;
    int m_lastFrame = 0;
};

}  // namespace engine
