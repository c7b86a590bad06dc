/*
 * Turns recording text into an InputRecording and formats the lines that make one up. Parser::Run
 * takes the text through a fixed order of stages (magic, seed, frame time, events, end) and hands
 * each line's words to the reader for its stage. A reader that refuses a line stores a message
 * through Fail and returns false, and Run returns that failure at once. The result grows in a
 * local recording and moves to the caller only once the end line was read, so a cut-off file
 * delivers nothing.
 */
#include "engine/input/InputFile.h"

#include "engine/core/Log.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <optional>

namespace engine {
namespace {

// Splits at runs of spaces and tabs, so a blank line gives no words. The words are views into the
// line and stay valid only as long as the text behind it.
std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> words;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
        const size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
        // After trailing blanks, start is at the end of the line; without this test an empty word
        // would be added and the callers' word counts would be off.
        if (i > start) words.push_back(line.substr(start, i - start));
    }
    return words;
}

// Whole-word numbers only: "12x", "" and "+1" are not numbers.
template <class T>
std::optional<T> ParseWhole(std::string_view word) {
    T value{};
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // Reading must succeed and use up the word: "12x" gives 12 but stops at the x, so it is
    // refused. A number too large for T comes back as an error, not as a wrapped value.
    if (error != std::errc() || end != word.data() + word.size()) return std::nullopt;
    return value;
}

std::optional<float> ParseFinite(std::string_view word) {
    const auto value = ParseWhole<float>(word);
    // from_chars also reads "inf" and "nan" as floats, so being a whole number word is not enough
    // for a position or a frame time.
    if (!value || !std::isfinite(*value)) return std::nullopt;
    return value;
}

// A word of the file as a message quotes it, so what a refusal prints is plain text whatever the file holds.
std::string Quoted(std::string_view word) { return "'" + Printable(word, '\'') + "'"; }

std::optional<InputEventType> EventTypeFromName(std::string_view word) {
    // Compares with the names the writer uses, so both directions share one spelling. A new event
    // type must be added to this list too, or its lines are refused as unknown.
    for (InputEventType type : {InputEventType::PointerDown, InputEventType::PointerMove, InputEventType::PointerUp,
                                InputEventType::KeyDown, InputEventType::KeyUp}) {
        if (InputEventTypeName(type) == word) return type;
    }
    return std::nullopt;
}

// Reads line by line; the first failure stops it with a message naming the line.
class Parser {
public:
    // Keeps a view of the name, so the caller's string must outlive the parser.
    explicit Parser(std::string_view name) : m_name(name) {}

    Status Run(std::string_view text, InputRecording& out) {
        InputRecording recording;
        enum class Expect { Magic, Seed, FrameTime, Events, Nothing } expect = Expect::Magic;
        size_t start = 0;
        int lineCount = 0;
        while (start < text.size()) {
            size_t end = text.find('\n', start);
            if (end == std::string_view::npos) end = text.size();
            std::string_view line = text.substr(start, end - start);
            // Accepts files with Windows line ends; the carriage return would otherwise stick to
            // the last word and make it invalid.
            if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
            // Steps over the newline. A last line without one puts start past the end, which also
            // ends the loop, and a final newline does not count as an extra line.
            start = end + 1;
            m_line = ++lineCount;
            // Tested before the line is split, so an overlong line never fills a word list.
            // Comments are held to the limit as well.
            if (line.size() > kMaxInputLineBytes) {
                Fail(fmt::format("line longer than {} bytes", kMaxInputLineBytes));
                return m_failure;
            }

            const std::vector<std::string_view> words = Words(line);
            // The first line gets no such exemption: a blank or comment there goes to ReadMagic
            // and is refused. For the later stages this also guarantees that words[0] exists.
            // Blank lines and comments may still follow the end line.
            if (expect != Expect::Magic && (words.empty() || words[0].starts_with('#'))) continue;  // blank, comment
            switch (expect) {
                case Expect::Magic:
                    if (!ReadMagic(words)) return m_failure;
                    expect = Expect::Seed;
                    break;
                case Expect::Seed:
                    if (!ReadSeed(words, recording.header)) return m_failure;
                    expect = Expect::FrameTime;
                    break;
                case Expect::FrameTime:
                    if (!ReadFrameTime(words, recording.header)) return m_failure;
                    expect = Expect::Events;
                    break;
                case Expect::Events:
                    if (words[0] == "end") {
                        if (!ReadEnd(words, recording)) return m_failure;
                        expect = Expect::Nothing;
                    } else if (!ReadEvent(words, recording)) {
                        return m_failure;
                    }
                    break;
                case Expect::Nothing: Fail("text after the 'end' line"); return m_failure;
            }
        }
        if (lineCount == 0) return Status::Failure(fmt::format("{}: empty file, not an input recording", m_name));
        // Magic needs no case here, because a first line either moved on to Seed or already
        // returned its failure.
        if (expect == Expect::Seed || expect == Expect::FrameTime) {
            return Status::Failure(
                fmt::format("{}: ends after line {} before its header is complete; the recording was cut short", m_name,
                            lineCount));
        }
        if (expect != Expect::Nothing) {
            return Status::Failure(fmt::format(
                "{}: ends after line {} without its 'end' line; the recording was cut short", m_name, lineCount));
        }
        out = std::move(recording);
        return Status::Ok();
    }

private:
    bool ReadMagic(const std::vector<std::string_view>& words) {
        // The count is tested first, so a blank first line never reaches words[0].
        if (words.size() != 2 || words[0] != kInputFileMagic) {
            return Fail(fmt::format("not an input recording (the first line should be '{} {}')", kInputFileMagic,
                                    kInputFileVersion));
        }
        const auto version = ParseWhole<int>(words[1]);
        if (!version) return Fail(fmt::format("bad format version {}", Quoted(words[1])));
        if (*version != kInputFileVersion) {
            return Fail(fmt::format("input recording of format version {}; this build reads version {}", *version,
                                    kInputFileVersion));
        }
        return true;
    }

    bool ReadSeed(const std::vector<std::string_view>& words, InputFileHeader& header) {
        if (words.size() != 2 || words[0] != "seed") return Fail("expected the header line 'seed N'");
        // Parsed as unsigned, so "-1" is refused instead of wrapping to a huge seed.
        const auto seed = ParseWhole<uint64_t>(words[1]);
        if (!seed) return Fail(fmt::format("bad seed {} (a whole number from 0 to 2^64 - 1)", Quoted(words[1])));
        header.seed = *seed;
        return true;
    }

    bool ReadFrameTime(const std::vector<std::string_view>& words, InputFileHeader& header) {
        if (words.size() != 2 || words[0] != "frame-time") return Fail("expected the header line 'frame-time SECONDS'");
        const auto seconds = ParseFinite(words[1]);
        if (!seconds || *seconds <= 0.0f) {
            return Fail(fmt::format("bad frame time {} (seconds, more than 0)", Quoted(words[1])));
        }
        header.frameTime = *seconds;
        return true;
    }

    bool ReadFrameNumber(std::string_view word, int& frame) {
        const auto value = ParseWhole<int>(word);
        if (!value || *value < 1) return Fail(fmt::format("bad frame number {} (a whole number from 1)", Quoted(word)));
        // An equal frame passes, since one frame can hold several events: after frame 17, another
        // 17 is fine and 16 is refused.
        if (*value < m_lastFrame) {
            return Fail(fmt::format("frame {} comes after frame {}; frames must not go back", *value, m_lastFrame));
        }
        frame = *value;
        return true;
    }

    bool ReadEvent(const std::vector<std::string_view>& words, InputRecording& recording) {
        int frame = 0;
        if (!ReadFrameNumber(words[0], frame)) return false;
        if (words.size() < 2) return Fail("expected an event after the frame number");
        const auto type = EventTypeFromName(words[1]);
        if (!type) return Fail(fmt::format("unknown event {}", Quoted(words[1])));

        InputEvent event;
        event.type = *type;
        // isPointer looks at the type, so the type has to be set before this test chooses between
        // the two layouts: frame, name, x, y or frame, name, key.
        if (event.isPointer()) {
            if (words.size() != 4)
                return Fail(fmt::format("{} takes an x and a y position in pixels", Quoted(words[1])));
            const auto x = ParseFinite(words[2]);
            if (!x) return Fail(fmt::format("bad x position {}", Quoted(words[2])));
            const auto y = ParseFinite(words[3]);
            if (!y) return Fail(fmt::format("bad y position {}", Quoted(words[3])));
            event.position = Vector2(*x, *y);
        } else {
            if (words.size() != 3) return Fail(fmt::format("{} takes one key name", Quoted(words[1])));
            const auto key = KeyFromName(words[2]);
            if (!key) return Fail(fmt::format("unknown key {}", Quoted(words[2])));
            event.key = *key;
        }
        // Moves on only once the whole line is valid; the next event and the end line are checked
        // against this frame.
        m_lastFrame = frame;
        recording.events.push_back({frame, event});
        return true;
    }

    bool ReadEnd(const std::vector<std::string_view>& words, InputRecording& recording) {
        if (words.size() != 2) return Fail("expected 'end N' with N the last frame recorded");
        const auto last = ParseWhole<int>(words[1]);
        // Zero is allowed here, unlike for events: a recorder closed before any frame was recorded
        // writes "end 0".
        if (!last || *last < 0) return Fail(fmt::format("bad last frame {} (a whole number from 0)", Quoted(words[1])));
        // The end may lie after the last event but not before it: with a last event in frame 590,
        // "end 600" passes and "end 589" fails.
        if (*last < m_lastFrame) {
            return Fail(fmt::format("the recording ends at frame {} but has events in frame {}", *last, m_lastFrame));
        }
        recording.lastFrame = *last;
        return true;
    }

    // Returns false every time, so a reader can store the message and leave in one statement. The
    // message starts with name and line, as in "run.txt:2: bad seed '-1' ...".
    bool Fail(std::string what) {
        m_failure = Status::Failure(fmt::format("{}:{}: {}", m_name, m_line, what));
        return false;
    }

    std::string_view m_name;
    // Set by Run before a line is examined, so Fail names the line being read.
    int m_line = 0;
    int m_lastFrame = 0;  // frame of the last event read
    Status m_failure = Status::Ok();
};

}  // namespace

Status ParseInputRecording(std::string_view text, std::string_view name, InputRecording& out) {
    // A new parser for each call starts the line and frame counters at zero.
    return Parser(name).Run(text, out);
}

// Writes the lines in the order Run expects them; a change to either needs the same change in the
// other.
std::string FormatInputHeader(const InputFileHeader& header) {
    // The frame time is written as the shortest text that reads back as the same float.
    return fmt::format("{} {}\nseed {}\nframe-time {}\n", kInputFileMagic, kInputFileVersion, header.seed,
                       header.frameTime);
}

std::string FormatInputEventLine(int frame, const InputEvent& event) {
    return fmt::format("{} {}\n", frame, Describe(event));
}

std::string FormatInputEndLine(int lastFrame) { return fmt::format("end {}\n", lastFrame); }

}  // namespace engine
