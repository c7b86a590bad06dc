#pragma once
// The recording file: a versioned, line-based text file of a run's input, written by InputRecorder and read by
// ReplayInputSource. Its layout is described in README.md beside this file.

#include "engine/core/Status.h"
#include "engine/input/InputEvent.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// First word of every recording; the format version follows it on the same line.
inline constexpr std::string_view kInputFileMagic = "hero-arena-input";
/// The format version this build writes and the only one it reads.
inline constexpr int kInputFileVersion = 1;
/// The largest recording a replay reads. An hour at 60 frames per second with the pointer moving every frame is
/// about 8 MB, so this leaves room for four; anything larger is not a recording and is refused unread.
inline constexpr size_t kMaxInputFileBytes = size_t(32) << 20;
/// The longest line a recording may hold. Event lines are under 60 bytes; the rest is room for comments.
inline constexpr size_t kMaxInputLineBytes = 4096;

/// What a replay needs besides the events: the run's random seed and its fixed frame time.
struct InputFileHeader {
    uint64_t seed = 0;
    /// Seconds per frame. [Limit: > 0]
    float frameTime = 1.0f / 60.0f;
    bool operator==(const InputFileHeader&) const = default;
};

struct RecordedEvent {
    /// Time::frameCount of the frame the event belongs to. [Limit: >= 1]
    int frame = 1;
    InputEvent event;
    bool operator==(const RecordedEvent&) const = default;
};

struct InputRecording {
    InputFileHeader header;
    /// In the order they happened; frames never go back.
    std::vector<RecordedEvent> events;
    /// The last frame the recorder saw (frames after the last event may have had no input).
    int lastFrame = 0;
};

/// Reads a whole recording from `text`. Messages start with `name` (the file's path) and the line number.
/// On failure `out` is left as it was.
Status ParseInputRecording(std::string_view text, std::string_view name, InputRecording& out);

/// The three header lines, each ending in a newline.
std::string FormatInputHeader(const InputFileHeader& header);
/// One event line: "17 pointer-down 270 480\n".
std::string FormatInputEventLine(int frame, const InputEvent& event);
/// The closing line: "end 600\n".
std::string FormatInputEndLine(int lastFrame);

}  // namespace engine
