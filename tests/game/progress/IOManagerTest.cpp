// The object store: files under <data folder>/Scriptables in the byte layout, saving and loading over an existing
// asset, missing saves, save names that would pick another path, and damaged files.
#include "game/progress/IOManager.h"

#include "engine/core/Application.h"
#include "engine/core/Random.h"
#include "game/progress/BinaryStringFormat.h"
#include "tests/game/progress/TestAssets.h"
#include "tests/support/Harness.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using engine::LogLevel;
using test::ReadBytes;
using test::Tuning;
using test::TuningLite;
using test::WriteBytes;

// Drives Save, Load and Delete of IOManager on a temporary data folder and checks the result of a
// call, the bytes or asset left behind, and the log. Success is silent, a missing save gives one
// warning, and a refused name, damaged file or failed write gives one error. Files are also
// written and read directly, to plant damage and to compare saves with what BinaryStringFormat
// encodes. The last tests cut a write short, kill a saving process and load random files.
constexpr const char* kMissing = "Le nom de sauvegarde n'existe pas";

std::string Bytes(std::initializer_list<int> values) {
    std::string out;
    for (int v : values) out.push_back(static_cast<char>(v));
    return out;
}

// Gives each test its own data folder, with the manager added to a scene but no frame run. The
// manager exists before SetUp changes the path, so these tests also need it to look the path up
// when it is called rather than when it is created.
class ObjectStore : public testing::Test {
protected:
    void SetUp() override {
        // The path is a process-wide setting, kept here so that TearDown can give it back to later
        // tests.
        m_previousDataPath = engine::Application::persistentDataPath;
        engine::Application::persistentDataPath = dataFolder.string();
    }
    void TearDown() override { engine::Application::persistentDataPath = m_previousDataPath; }

    fs::path SaveFile(const std::string& name) const { return dataFolder / "Scriptables" / name; }

    test::TempFolder temp{"hero-objects"};
    fs::path dataFolder = temp.path();
    test::Harness harness;
    IOManager& io = harness.scene().CreateObject("IOManager").AddComponent<IOManager>();

private:
    std::string m_previousDataPath;
};

TEST_F(ObjectStore, ASaveIsTheJsonTextAsOneStringRecordByteForByte) {
    ASSERT_TRUE(IOManager::Instance()->Save("lite", TuningLite{}));
    // The first 0x0B is the length prefix for the 11 bytes of {"lives":3}; the last one is the end
    // record. The 17 bytes before 0x06 are the header.
    const std::string expected = Bytes({0x00, 0x01, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0x01, 0x00, 0x00,
                                        0x00, 0x00, 0x00, 0x00, 0x00, 0x06, 0x01, 0x00, 0x00, 0x00, 0x0B, '{',
                                        '"',  'l',  'i',  'v',  'e',  's',  '"',  ':',  '3',  '}',  0x0B});
    EXPECT_EQ(ReadBytes(dataFolder / "Scriptables" / "lite"), expected);
    // No save has this name: the answer depends on the folder being there.
    EXPECT_TRUE(io.IsSaveDirectory("anything"));
}

TEST_F(ObjectStore, LoadRestoresASavedAssetAndASecondSaveReplacesTheFirst) {
    ASSERT_TRUE(io.Save("tuning", Tuning()));
    const Tuning changed = test::ChangedTuning();
    ASSERT_TRUE(io.Save("tuning", changed));
    EXPECT_EQ(ReadBytes(SaveFile("tuning")), *BinaryStringFormat::Encode(*JsonUtility::ToJson(changed)));
    Tuning loaded;
    // A Load that replaced the whole object instead of filling in its saved fields would lose this
    // value.
    loaded.notSaved = 42;
    ASSERT_TRUE(io.Load("tuning", loaded));
    EXPECT_EQ(loaded.lives, changed.lives);
    EXPECT_EQ(loaded.title, changed.title);
    EXPECT_EQ(loaded.secret(), -3.5);
    EXPECT_EQ(loaded.notSaved, 42) << "Load keeps the object it is given";
    EXPECT_TRUE(harness.log.lines().empty());
}

TEST_F(ObjectStore, LoadingASaveWithFewerFieldsLeavesTheOthersAsTheyWere) {
    // Saved as one type and loaded as another: the file holds field names and values but no type,
    // so lives is set to 12 and the rest of the asset keeps what it had.
    ASSERT_TRUE(io.Save("tuning", TuningLite{12}));
    Tuning loaded = test::ChangedTuning();
    ASSERT_TRUE(io.Load("tuning", loaded));
    Tuning expected = test::ChangedTuning();
    expected.lives = 12;
    EXPECT_EQ(loaded, expected);
}

TEST_F(ObjectStore, AMissingSaveWarnsOnLoadAndDeleteAndChangesNothing) {
    ASSERT_TRUE(io.Save("other", TuningLite{}));
    Tuning tuning = test::ChangedTuning();
    EXPECT_FALSE(io.Load("never", tuning));
    EXPECT_FALSE(io.Delete("never"));
    EXPECT_EQ(harness.log.lines(),
              (std::vector<engine::LogLine>{{LogLevel::Warning, kMissing}, {LogLevel::Warning, kMissing}}));
    EXPECT_EQ(tuning, test::ChangedTuning());
    EXPECT_TRUE(fs::exists(SaveFile("other")));
}

TEST_F(ObjectStore, LoadMakesTheSaveFolderAndDeleteRemovesOnlyItsFile) {
    TuningLite lite;
    EXPECT_FALSE(io.IsSaveDirectory(""));
    // Load creates the folder even though there is no save in it to read.
    EXPECT_FALSE(io.Load("first", lite));
    EXPECT_TRUE(fs::is_directory(dataFolder / "Scriptables"));

    ASSERT_TRUE(io.Save("a", lite));
    ASSERT_TRUE(io.Save("b", lite));
    EXPECT_TRUE(io.Delete("a"));
    EXPECT_FALSE(fs::exists(SaveFile("a")));
    EXPECT_TRUE(fs::exists(SaveFile("b")));
}

TEST_F(ObjectStore, ANameThatWouldPickAnotherPathIsRefusedAndNothingIsWrittenReadOrDeleted) {
    // A file beside the save folder that a path-picking name could reach.
    WriteBytes(dataFolder / "victim", *BinaryStringFormat::Encode(R"({"lives":99})"));
    // From inside Scriptables, ../victim leads to the file planted above, and an absolute path
    // would replace the folder altogether when joined with the / operator of std::filesystem. The
    // last name is built with its length of 8, since a plain literal would end at the NUL; a C
    // file call would read it as victim.
    const std::pair<std::string, const char*> names[] = {
        {"", "it is empty"},
        {".", "it names the save folder itself"},
        {"..", "it contains \"..\""},
        {"../victim", "it contains a path separator"},
        {"x..y", "it contains \"..\""},
        {"a/b", "it contains a path separator"},
        {"a\\b", "it contains a path separator"},
        {(dataFolder / "victim").string(), "it contains a path separator"},
        {std::string("victim\0x", 8), "it contains a NUL byte"},
    };
    for (const auto& [name, reason] : names) {
        SCOPED_TRACE(testing::PrintToString(name));
        harness.log.Clear();
        TuningLite lite{5};
        EXPECT_FALSE(io.Save(name, lite));
        EXPECT_FALSE(io.Load(name, lite));
        EXPECT_FALSE(io.Delete(name));
        EXPECT_EQ(lite.lives, 5);
        const std::vector<std::string> errors = harness.log.messages(LogLevel::Error);
        ASSERT_EQ(errors.size(), 3u);
        EXPECT_EQ(harness.log.lines().size(), 3u);
        EXPECT_NE(errors[0].find(reason), std::string::npos) << errors[0];
    }
    // The log is cleared for each name, so this message comes from the last one; its NUL byte is
    // printed as \x00.
    EXPECT_EQ(harness.log.messages(LogLevel::Error)[0],
              R"(IOManager: refused the save name "victim\x00x": it contains a NUL byte)");
    EXPECT_FALSE(fs::exists(dataFolder / "Scriptables")) << "not even the folder is made";
    EXPECT_EQ(ReadBytes(dataFolder / "victim"), *BinaryStringFormat::Encode(R"({"lives":99})"));
}

TEST_F(ObjectStore, ADamagedFileIsReportedByNameAndTheAssetIsLeftUnchanged) {
    const std::string good = *BinaryStringFormat::Encode(R"({"lives":8})");
    auto stringFile = [](const std::string& text) { return *BinaryStringFormat::Encode(text); };
    // The good file is 35 bytes: 17 of header, 5 of record, the length at offset 22, 11 of text
    // and the end record. The 0x7F put at offset 22 claims 127 bytes where 12 are left. In the row
    // with tier, lives comes first and would fit, yet it must not be applied when tier is refused.
    const std::pair<const char*, std::string> files[] = {
        {"empty", ""},
        {"cut in the header", good.substr(0, 12)},
        {"cut in the text", good.substr(0, good.size() - 4)},
        {"not a string", good.substr(0, 17) + Bytes({0x05, 1, 0, 0, 0, 0x0B})},
        {"length past the end", good.substr(0, 22) + Bytes({0x7F}) + good.substr(23)},
        {"invalid UTF-8", stringFile("{\"title\":\"\xC3\x28\"}")},
        {"JSON that does not parse", stringFile(R"({"lives":8)")},
        {"JSON that is not an object", stringFile("[8]")},
        {"a value that does not fit", stringFile(R"({"lives":8,"tier":1000})")},
        {"bytes after the end record", good + "\x0B"},
    };
    for (const auto& [what, bytes] : files) {
        SCOPED_TRACE(what);
        harness.log.Clear();
        WriteBytes(SaveFile("damaged"), bytes);
        Tuning tuning = test::ChangedTuning();
        EXPECT_FALSE(io.Load("damaged", tuning));
        EXPECT_EQ(tuning, test::ChangedTuning());
        const std::vector<std::string> errors = harness.log.messages(LogLevel::Error);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_EQ(harness.log.lines().size(), 1u);
        // rfind with position 0 finds the text at the very start or not at all, which makes it a
        // prefix test.
        EXPECT_EQ(errors[0].rfind("IOManager: cannot load " + SaveFile("damaged").string() + ": ", 0), 0u) << errors[0];
    }
    EXPECT_EQ(harness.log.messages(LogLevel::Error)[0],
              "IOManager: cannot load " + SaveFile("damaged").string() +
                  ": 1 bytes follow the end record; the data asset is left unchanged");

    harness.log.Clear();
    fs::remove(SaveFile("damaged"));
    // A directory under the save's name is present but not a save, so both calls report an error
    // and not the missing-save warning. It is empty, and std::filesystem::remove would delete an
    // empty directory, hence the check that it is still there after Delete.
    fs::create_directories(SaveFile("damaged"));
    Tuning tuning;
    EXPECT_FALSE(io.Load("damaged", tuning));
    EXPECT_FALSE(io.Delete("damaged"));
    EXPECT_TRUE(fs::is_directory(SaveFile("damaged")));
    EXPECT_EQ(harness.log.messages(LogLevel::Error).size(), 2u);
}

TEST_F(ObjectStore, ASaveThatCannotBeMadeLeavesTheFileBeforeIt) {
    ASSERT_TRUE(io.Save("tuning", Tuning()));
    const std::string before = ReadBytes(SaveFile("tuning"));
    Tuning bad;
    // 0xFF never occurs in UTF-8, so the save fails over its text and the file is not touched.
    bad.title = "\xFF";
    EXPECT_FALSE(io.Save("tuning", bad));
    const std::vector<std::string> errors = harness.log.messages(LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].rfind("IOManager: cannot save \"tuning\": a string field is not valid UTF-8", 0), 0u)
        << errors[0];
    EXPECT_EQ(ReadBytes(SaveFile("tuning")), before);
}

// A disk that fills up in the middle of a save: the previous save stays whole and loadable, and nothing else is
// left in the folder.
TEST_F(ObjectStore, ASaveThatCannotBeWrittenLeavesThePreviousFileWhole) {
    ASSERT_TRUE(io.Save("tuning", Tuning()));
    const std::string before = ReadBytes(SaveFile("tuning"));
    Tuning bigger = test::ChangedTuning();
    // 64 KiB of title against a cap of 16 KiB, so the new save cannot fit.
    bigger.title = std::string(64 * 1024, 'a');
    {
        test::FileSizeCap full(16 * 1024);
        EXPECT_FALSE(io.Save("tuning", bigger));
    }
    EXPECT_EQ(ReadBytes(SaveFile("tuning")), before);
    // Starts from the bigger title, so the old one can come from the file alone.
    Tuning loaded = bigger;
    EXPECT_TRUE(io.Load("tuning", loaded));
    EXPECT_EQ(loaded.title, Tuning().title);
    std::vector<std::string> files;
    for (const auto& entry : fs::directory_iterator(dataFolder / "Scriptables"))
        files.push_back(entry.path().filename());
    EXPECT_EQ(files, std::vector<std::string>{"tuning"});
    const std::vector<std::string> errors = harness.log.messages(LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].rfind("IOManager: cannot write " + SaveFile("tuning").string(), 0), 0u) << errors[0];
}

// A process killed at any moment of a save (the phone closing the game) leaves the previous save or the new one,
// whole, never a file cut short.
TEST_F(ObjectStore, AProcessKilledDuringASaveLeavesAWholeSave) {
    Tuning big = test::ChangedTuning();
    big.title = std::string(512 * 1024, 'b');  // large enough for a kill to land in the middle of writing it
    // Gives the first round a whole save to fall back on if the child dies before finishing one.
    ASSERT_TRUE(io.Save("tuning", Tuning()));
    for (int round = 0; round < 30; ++round) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Never returns, so the child cannot run on into the test framework. Alternating a
            // small and a large asset makes consecutive saves differ in length, so a save cut
            // short or mixed with the other would not decode.
            for (int i = 0;; ++i) (void)io.Save("tuning", i % 2 ? big : Tuning());
        }
        // From 2 ms in round 0 to 22.3 ms in round 29, so that the kills fall at different points
        // of a save.
        usleep(static_cast<useconds_t>(2000 + 700 * round));
        kill(child, SIGKILL);
        // Waits until the child is gone, so nothing writes to the file while Load reads it, and no
        // zombie process is left.
        waitpid(child, nullptr, 0);
        Tuning loaded;
        EXPECT_TRUE(io.Load("tuning", loaded)) << "after the kill of round " << round;
    }
    // Covers the parent's loads; the child logs into its own copy of the memory.
    EXPECT_TRUE(harness.log.messages(LogLevel::Error).empty());
}

// A few thousand random and mutated files: Load either succeeds without a word or logs one error naming the file
// and leaves the asset as it was. It never crashes.
TEST_F(ObjectStore, RandomAndMutatedFilesNeverCrashLoadOrChangeTheAssetOnFailure) {
    engine::RandomStream random(2718);
    const std::string good = *BinaryStringFormat::Encode(*JsonUtility::ToJson(test::ChangedTuning()));
    const std::string prefix = "IOManager: cannot load " + SaveFile("fuzz").string() + ": ";
    int loaded = 0;
    for (int i = 0; i < 3000; ++i) {
        std::string bytes;
        if (i % 4 == 0) {
            bytes.resize(random.NextBelow(80));
            for (char& c : bytes) c = static_cast<char>(random.NextBelow(256));
        } else {
            bytes = good;
            const uint32_t edits = 1 + random.NextBelow(3);
            // An edit can leave nothing, and then there is no position to pick.
            for (uint32_t e = 0; e < edits && !bytes.empty(); ++e) {
                const uint32_t at = random.NextBelow(uint32_t(bytes.size()));
                // Replaces a byte, flips one bit, removes one to three bytes or cuts the rest off
                // at this position. erase stops at the end of the string, so removing near it is
                // allowed.
                switch (random.NextBelow(4)) {
                    case 0: bytes[at] = char(random.NextBelow(256)); break;
                    case 1: bytes[at] = char(bytes[at] ^ (1 << random.NextBelow(8))); break;
                    case 2: bytes.erase(at, 1 + random.NextBelow(3)); break;
                    default: bytes.resize(at);
                }
            }
        }
        WriteBytes(SaveFile("fuzz"), bytes);
        harness.log.Clear();
        Tuning tuning;
        // An edited save that still loads may hold other values, so success is checked by the
        // silent log and failure by the asset still being equal to a default one.
        if (io.Load("fuzz", tuning)) {
            ++loaded;
            ASSERT_TRUE(harness.log.lines().empty());
        } else {
            ASSERT_EQ(tuning, Tuning()) << testing::PrintToString(bytes);
            const std::vector<engine::LogLine> lines = harness.log.lines();
            ASSERT_EQ(lines.size(), 1u);
            ASSERT_EQ(lines[0].level, LogLevel::Error);
            ASSERT_EQ(lines[0].message.rfind(prefix, 0), 0u) << lines[0].message;
        }
    }
    EXPECT_GT(loaded, 0) << "edits inside a number or a string still load";
}

}  // namespace
