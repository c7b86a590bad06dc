// Recording and replay: the file's layout, a recorded run replayed through real frames, refused files, and key
// names as the file writes them.
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/input/InputRecorder.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ReplayInputSource.h"
#include "engine/input/ScriptedInputSource.h"
#include "tests/support/Harness.h"
#include "tests/support/TempFolder.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <sys/stat.h>  // mkfifo

namespace {

using namespace engine;
namespace fs = std::filesystem;

using test::ReadBytes;
using test::TempFolder;
using test::WriteBytes;

// Everything game code can read in one frame, as one line.
std::string Snapshot() {
    // The text is built from Input calls alone, so two runs with equal snapshots look the same to
    // a component, whichever source fed them.
    const Vector3 at = Input::mousePosition();
    std::string line =
        fmt::format("{}{}{} {},{}", Input::GetMouseButtonDown(0) ? 'D' : '-', Input::GetMouseButton(0) ? 'H' : '-',
                    Input::GetMouseButtonUp(0) ? 'U' : '-', at.x, at.y);
    // Starts at 1: the values from 1 to kKeyCount - 1 are the ones whose names read back as keys,
    // as the KeyNames test checks. Going by value also keeps the keys in a fixed order, so lines
    // can be compared as text.
    for (int i = 1; i < kKeyCount; ++i) {
        const Key key = static_cast<Key>(i);
        // A key with nothing to report adds no text, and one pressed and released inside a frame
        // adds all three words.
        if (Input::GetKeyDown(key)) line += fmt::format(" {}:down", KeyName(key));
        if (Input::GetKey(key)) line += fmt::format(" {}:held", KeyName(key));
        if (Input::GetKeyUp(key)) line += fmt::format(" {}:up", KeyName(key));
    }
    return line;
}

// Notes the snapshot of every frame from inside Update, as game code sees it.
class SnapshotEveryFrame : public Component {
public:
    // Not owned. It has to be set before the first frame runs, since Update uses it without a
    // check.
    std::vector<std::string>* frames = nullptr;
    void Update() override { frames->push_back(Snapshot()); }
};

// Runs `frames` frames with `source` (and `recorder`, if given) and returns what Update saw in each.
std::vector<std::string> PlayFrames(InputSource& source, int frames, InputRecorder* recorder = nullptr) {
    // A new harness for each call starts the frame count at 1 again. That is what lets a replay be
    // compared with its recording entry by entry: entry i is frame i + 1 in both.
    test::Harness harness;
    InputSystem input(&source);
    // Null plays without recording. Closing the recorder is left to the caller, who may want to
    // check the result.
    input.SetRecorder(recorder);
    harness.engine.SetInput(&input);
    Input::Use(&input);
    std::vector<std::string> seen;
    // The component writes straight into the local vector, so the pointer is set here, before Step
    // runs the first Update.
    GameObject::Create("Probe").AddComponent<SnapshotEveryFrame>().frames = &seen;
    harness.Step(frames);
    return seen;
}

TEST(InputRecorder, WritesTheHeaderOneLinePerEventAndTheLastFrame) {
    TempFolder folder;
    ScriptedInputSource script;
    script.PressAt(2, {10.5f, 20.0f});
    // A third of 100 has no exact float. The file needs enough digits to give the same float back,
    // here 33.333332, or a replay would drift from the run.
    script.MoveAt(3, {100.0f / 3.0f, 20.0f});
    // Covers a negative position and a large one, which is written as 1000000 and not with an
    // exponent.
    script.ReleaseAt(3, {-4.0f, 1e6f});
    script.KeyPressAt(4, Key::Space, 1);
    InputRecorder recorder;
    ASSERT_TRUE(recorder.Open(folder / "run.txt", {42, 1.0f / 60.0f}));
    // The last event is in frame 5 but six frames run, so the file must end with "end 6": the
    // length of the run, not the frame of its last event. The snapshots are not needed here.
    PlayFrames(script, 6, &recorder);
    // The file is read back only after Close, which completes it with the "end" line and reports
    // whether that worked.
    ASSERT_TRUE(recorder.Close());

    EXPECT_EQ(ReadBytes(folder / "run.txt"),
              "hero-arena-input 1\n"
              "seed 42\n"
              "frame-time 0.016666668\n"
              "2 pointer-down 10.5 20\n"
              "3 pointer-move 33.333332 20\n"
              "3 pointer-up -4 1000000\n"
              "4 key-down Space\n"
              "5 key-up Space\n"
              "end 6\n");
}

TEST(InputRecorder, ClosesItsFileWhenDestroyedAndNamesAFileItCannotCreate) {
    TempFolder folder;
    {
        // The block ends without a call to Close, so the destructor has to write the "end" line.
        // Without that line the file would be refused as cut short.
        InputRecorder recorder;
        ASSERT_TRUE(recorder.Open(folder / "run.txt", {7, 0.02f}));
        const std::vector<InputEvent> events{InputEvent::KeyDown(Key::C)};
        recorder.Record(1, events);
        // A frame without events adds no line of its own, yet it moves the end of the recording
        // from 1 to 2.
        recorder.Record(2, {});
    }
    EXPECT_EQ(ReadBytes(folder / "run.txt"), "hero-arena-input 1\nseed 7\nframe-time 0.02\n1 key-down C\nend 2\n");

    InputRecorder recorder;
    // The parent folder does not exist, and Open does not create it. The message joins the path
    // with the system's own reason.
    const fs::path unreachable = folder / "missing-folder" / "run.txt";
    const Status result = recorder.Open(unreachable, {});
    EXPECT_FALSE(result);
    EXPECT_EQ(result.Message(), unreachable.string() + ": cannot be created for recording: No such file or directory");
    EXPECT_FALSE(recorder.isOpen());
}

TEST(InputReplay, RecordedRunReplaysFrameForFrameWithItsHeader) {
    TempFolder folder;
    const fs::path file = folder / "run.txt";
    const float frameTime = 1.0f / 30.0f;
    ScriptedInputSource script;
    script.TapAt(2, {270.25f, 480.0f}, 3);
    // Seven steps, so that positions become fractions: each step is 100/7 by 50/7 pixels, from the
    // press in frame 8 to the release in frame 15.
    script.DragAt(8, {10.0f, 10.0f}, {110.0f, 60.0f}, 7);
    script.TapAt(20, {1.0f, 2.0f}, 0);
    script.KeyPressAt(3, Key::Up, 4);
    script.KeyPressAt(5, Key::C, 0);
    script.KeyDownAt(6, Key::Keypad2);
    script.KeyDownAt(7, Key::Keypad2);  // a repeat: recorded, and ignored again when replayed
    script.KeyUpAt(25, Key::Keypad2);
    script.TapAt(30, {5.0f, 5.0f}, 0);  // in the last frame

    InputRecorder recorder;
    // This seed does not fit in 32 bits, so a reader or writer that narrowed it would fail the
    // header check below.
    ASSERT_TRUE(recorder.Open(file, {123456789012345ULL, frameTime}));
    const std::vector<std::string> original = PlayFrames(script, 30, &recorder);
    ASSERT_TRUE(recorder.Close());

    ReplayInputSource replay;
    const Status loaded = replay.Load(file);
    ASSERT_TRUE(loaded) << loaded.Message();
    // The frame time is compared exactly: 1/30 has to come back from its text as the same float.
    EXPECT_EQ(replay.header(), (InputFileHeader{123456789012345ULL, frameTime}));
    EXPECT_EQ(replay.lastFrame(), 30);
    // The length comes from the file's "end" line, so the replay runs as many frames as the
    // recording did.
    const std::vector<std::string> replayed = PlayFrames(replay, replay.lastFrame());

    // Compares every frame, not just the final state, so an event that arrives one frame early or
    // late fails here.
    EXPECT_EQ(replayed, original);
    EXPECT_EQ(replay.pending(), 0u);
    // Index 9 is frame 10, two steps into the drag that began in frame 8: x = 10 + 2 * 100/7 =
    // 38.57143 and y = 10 + 2 * 50/7 = 24.285715. Keypad2 is held from frame 6 to 25.
    EXPECT_EQ(original[9], "-H- 38.57143,24.285715 Keypad2:held");  // mid-drag: fractional pixels survive the file
}

TEST(InputReplay, HandWrittenFileWithCommentsAndBlankLinesPlays) {
    TempFolder folder;
    // Mixes what an editor may leave behind: a CRLF line end, comments, blank lines between header
    // lines and after the end, and double spaces or a tab between words.
    const fs::path file = WriteBytes(folder / "hand.txt",
                                     "hero-arena-input 1\r\n"
                                     "# made by hand\n"
                                     "seed 0\n"
                                     "\n"
                                     "frame-time 0.5\n"
                                     "2  pointer-down\t3 4\n"
                                     "# the end\n"
                                     "end 2\n"
                                     "\n");
    ReplayInputSource replay;
    const Status loaded = replay.Load(file);
    ASSERT_TRUE(loaded) << loaded.Message();
    EXPECT_EQ(replay.header(), (InputFileHeader{0, 0.5f}));
    // Frame 1 has no line in the file and plays as a frame without input. The press arrives in
    // frame 2.
    EXPECT_EQ(PlayFrames(replay, 2), (std::vector<std::string>{"--- 0,0", "DH- 3,4"}));
}

// A file that should be refused, and the message that refuses it (after the file's path).
struct BadFile {
    // Shown by SCOPED_TRACE when a check fails, to tell the cases of the loop apart.
    const char* what;
    bool afterGoodHeader;  // `text` is the body that follows a good header
    const char* text;
    const char* message;
};

// The seed and frame time also appear in the checks on the source that keeps its good file. Change
// them together.
constexpr const char* kGoodHeader = "hero-arena-input 1\nseed 7\nframe-time 0.02\n";

const BadFile kBadFiles[] = {
    {"empty", false, "", ": empty file, not an input recording"},
    {"another kind of file", false, "PNG\n",
     ":1: not an input recording (the first line should be 'hero-arena-input 1')"},
    {"leading blank line", false, "\nhero-arena-input 1\n",
     ":1: not an input recording (the first line should be 'hero-arena-input 1')"},
    {"another version", false, "hero-arena-input 2\nseed 7\nframe-time 0.02\nend 0\n",
     ":1: input recording of format version 2; this build reads version 1"},
    {"bad version", false, "hero-arena-input one\n", ":1: bad format version 'one'"},
    {"missing seed", false, "hero-arena-input 1\nframe-time 0.02\nend 0\n", ":2: expected the header line 'seed N'"},
    {"negative seed", false, "hero-arena-input 1\nseed -1\n", ":2: bad seed '-1' (a whole number from 0 to 2^64 - 1)"},
    {"seed too large", false, "hero-arena-input 1\nseed 18446744073709551616\n",
     ":2: bad seed '18446744073709551616' (a whole number from 0 to 2^64 - 1)"},
    {"missing frame time", false, "hero-arena-input 1\nseed 7\n3 key-down A\n",
     ":3: expected the header line 'frame-time SECONDS'"},
    {"zero frame time", false, "hero-arena-input 1\nseed 7\nframe-time 0\n",
     ":3: bad frame time '0' (seconds, more than 0)"},
    {"frame time not a number", false, "hero-arena-input 1\nseed 7\nframe-time nan\n",
     ":3: bad frame time 'nan' (seconds, more than 0)"},
    {"frame time negative not a number", false, "hero-arena-input 1\nseed 7\nframe-time -nan\n",
     ":3: bad frame time '-nan' (seconds, more than 0)"},
    {"frame time infinite", false, "hero-arena-input 1\nseed 7\nframe-time inf\n",
     ":3: bad frame time 'inf' (seconds, more than 0)"},
    {"unknown event", true, "3 tap 1 2\nend 3\n", ":4: unknown event 'tap'"},
    {"event without its word", true, "3\nend 3\n", ":4: expected an event after the frame number"},
    {"bad x", true, "3 pointer-down 12x 5\nend 3\n", ":4: bad x position '12x'"},
    {"y not finite", true, "3 pointer-move 1 nan\nend 3\n", ":4: bad y position 'nan'"},
    {"missing y", true, "3 pointer-up 1\nend 3\n", ":4: 'pointer-up' takes an x and a y position in pixels"},
    {"unknown key", true, "3 key-down Foo\nend 3\n", ":4: unknown key 'Foo'"},
    {"no key", true, "3 key-up\nend 3\n", ":4: 'key-up' takes one key name"},
    {"bad frame number", true, "three key-down A\nend 3\n", ":4: bad frame number 'three' (a whole number from 1)"},
    {"frame zero", true, "0 key-down A\nend 3\n", ":4: bad frame number '0' (a whole number from 1)"},
    {"frames out of order", true, "5 key-down A\n5 key-up A\n3 key-down B\nend 5\n",
     ":6: frame 3 comes after frame 5; frames must not go back"},
    {"end before the last event", true, "5 key-down A\nend 4\n",
     ":5: the recording ends at frame 4 but has events in frame 5"},
    {"bad end", true, "end soon\n", ":4: bad last frame 'soon' (a whole number from 0)"},
    {"text after the end", true, "3 key-down A\nend 3\n4 key-up A\n", ":6: text after the 'end' line"},
    {"truncated after an event", true, "3 key-down A\n4 key-up A\n",
     ": ends after line 5 without its 'end' line; the recording was cut short"},
    {"truncated inside a line", true, "3 key-down A\n4 pointer-down 27",
     ":5: 'pointer-down' takes an x and a y position in pixels"},
    {"truncated in the header", false, "hero-arena-input 1\nseed 7\n",
     ": ends after line 2 before its header is complete; the recording was cut short"},
};

TEST(InputReplay, MalformedFilesAreRefusedWithTheirLineAndLeaveNoPartialState) {
    TempFolder folder;
    const fs::path goodFile = WriteBytes(folder / "good.txt", std::string(kGoodHeader) + "1 pointer-down 8 9\nend 4\n");
    // Loaded once and then offered every bad file. A refused load must leave its earlier recording
    // as it was, so it is not played until after the loop.
    ReplayInputSource kept;
    ASSERT_TRUE(kept.Load(goodFile));

    for (const BadFile& bad : kBadFiles) {
        SCOPED_TRACE(bad.what);
        // The same path is overwritten for each case. The std::string around the header is needed:
        // two plain character pointers cannot be joined with +.
        const fs::path file =
            WriteBytes(folder / "bad.txt", std::string(bad.afterGoodHeader ? kGoodHeader : "") + bad.text);

        // A new source for each case, so that anything left behind by a failed load shows up as
        // loaded or pending.
        ReplayInputSource fresh;
        const Status result = fresh.Load(file);
        EXPECT_FALSE(result);
        EXPECT_EQ(result.Message(), file.string() + bad.message);
        EXPECT_FALSE(fresh.loaded());
        EXPECT_EQ(fresh.pending(), 0u);

        // The same file again, now on a source that already holds a recording: the load fails, but
        // header, last frame and events stay those of the good file.
        EXPECT_FALSE(kept.Load(file));
        EXPECT_TRUE(kept.loaded());
        EXPECT_EQ(kept.header(), (InputFileHeader{7, 0.02f}));
        EXPECT_EQ(kept.lastFrame(), 4);
    }
    std::vector<InputEvent> events;
    // The header checks in the loop would not notice lost events, so the press in frame 1 is
    // collected here, after all the refusals.
    kept.Collect(1, events);
    EXPECT_EQ(events, (std::vector<InputEvent>{InputEvent::PointerDown({8.0f, 9.0f})}));
}

TEST(InputReplay, FileThatCannotBeReadIsRefusedWithItsReason) {
    TempFolder folder;
    ReplayInputSource replay;
    const fs::path missing = folder / "missing.txt";
    const Status absent = replay.Load(missing);
    EXPECT_FALSE(absent);
    EXPECT_EQ(absent.Message(), missing.string() + ": cannot be opened: No such file or directory");

    // A folder exists, so the reason "cannot be opened" would mislead. It gets a message of its
    // own.
    const Status notAFile = replay.Load(folder.path());
    EXPECT_FALSE(notAFile);
    EXPECT_EQ(notAFile.Message(), folder.path().string() + ": is a folder, not an input recording");
    EXPECT_FALSE(replay.loaded());
}

// A replay is a small text file: a device, a pipe, or a file or line past any real recording is refused at once
// with one line naming it, rather than read without end.
TEST(InputReplay, WhatIsNotASmallRegularFileIsRefusedWithoutReadingIt) {
    TempFolder folder;
    const fs::path fifo = folder / "pipe";
    // Opening a pipe for reading normally blocks until something opens it for writing, and nothing
    // here does. The kind of file has to be checked before a blocking open, or this test would
    // hang.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const fs::path huge = folder / "huge.txt";
    WriteBytes(huge, std::string(kGoodHeader) + "# a comment\n");
    // One byte past the limit, so the size alone decides: the text at the start is a good header.
    fs::resize_file(huge, kMaxInputFileBytes + 1);  // sparse: nothing is written to the disk
    const fs::path longLine = WriteBytes(
        folder / "long.txt", std::string(kGoodHeader) + "# " + std::string(kMaxInputLineBytes, 'x') + "\nend 1\n");
    struct Case {
        fs::path file;
        std::string message;
    };
    // /dev/zero never reaches an end, and the pipe has no writer. Both must be refused by their
    // kind, while the long line can only be found by reading as far as it.
    const Case cases[] = {
        {"/dev/zero", "/dev/zero: is not a regular file (a device, a pipe or a socket), not an input recording"},
        {fifo, fifo.string() + ": is not a regular file (a device, a pipe or a socket), not an input recording"},
        {huge, huge.string() +
                   fmt::format(": is larger than {} bytes, too large for an input recording", kMaxInputFileBytes)},
        {longLine, longLine.string() + fmt::format(":4: line longer than {} bytes", kMaxInputLineBytes)},
    };
    for (const Case& c : cases) {
        ReplayInputSource replay;
        const Status refused = replay.Load(c.file);
        EXPECT_FALSE(refused);
        EXPECT_EQ(refused.Message(), c.message);
        EXPECT_FALSE(replay.loaded());
    }
}

// Words quoted from a refused file are escaped, so control bytes in it never reach the terminal.
TEST(InputReplay, ARefusalQuotesTheFileEscaped) {
    TempFolder folder;
    // Text and message are kept as strings because some texts are joined to the good header. The
    // message leaves out the file's path, which is added in the loop.
    struct Case {
        std::string text;
        std::string message;
    };
    // A carriage return inside a line is not part of a line end, so it stays in the quoted word
    // and shows as \x0D. The backslash is escaped too, as \x5C, so that one from the file cannot
    // be taken for the start of an escape.
    const Case cases[] = {
        {"hero-arena-input 1\nseed 12\rOK\n", ":2: bad seed '12\\x0DOK' (a whole number from 0 to 2^64 - 1)"},
        {std::string(kGoodHeader) + "3 key-down \x1b[2J\nend 3\n", ":4: unknown key '\\x1B[2J'"},
        {std::string(kGoodHeader) + "3 \x07tap\\ 1 2\nend 3\n", ":4: unknown event '\\x07tap\\x5C'"},
    };
    for (const Case& c : cases) {
        const fs::path file = WriteBytes(folder / "bad.txt", c.text);
        ReplayInputSource replay;
        const Status refused = replay.Load(file);
        EXPECT_EQ(refused.Message(), file.string() + c.message);
    }
}

TEST(KeyNames, EveryKeyReadsBackFromItsNameAndOtherNamesReadAsNone) {
    // Going from key to name and back also proves the names distinct: if two keys shared a name,
    // one of them would read back as the other.
    for (int i = 1; i < kKeyCount; ++i) {
        const Key key = static_cast<Key>(i);
        EXPECT_EQ(KeyFromName(KeyName(key)), key) << KeyName(key);
    }
    // The loop would still pass if a key were renamed, but recordings store these names, and files
    // already written would no longer load. These two spellings are therefore fixed here.
    EXPECT_EQ(KeyName(Key::Keypad1), "Keypad1");
    EXPECT_EQ(KeyName(Key::Return), "Return");
    // Names are matched exactly, including case: "Space" is a key and "space" is not. Unknown or
    // empty names give nullopt and not some default key, which lets the loader refuse the line.
    for (const char* name : {"None", "space", "", "Count", "Digit10"}) {
        EXPECT_EQ(KeyFromName(name), std::nullopt) << name;
    }
}

}  // namespace
