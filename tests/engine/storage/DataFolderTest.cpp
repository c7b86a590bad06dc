// DataFolder: which folder the rules pick, and creating it.
#include "engine/storage/DataFolder.h"

#include "tests/engine/storage/StorageFixture.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using namespace engine;
using Environment = std::map<std::string, std::string>;

// Each row pairs the two inputs of DataFolder::Resolve with the path it must give. The rows carry
// their own environment map, so the outcome does not depend on the variables of the machine
// running the test.
struct ResolveCase {
    const char* name;
    // nullopt means that no option was given, and the variables decide. An option holding an empty
    // path is a separate failure, checked after the loop.
    std::optional<std::filesystem::path> option;
    Environment environment;
    std::string expected;  // empty: no folder
};

TEST(DataFolder, ResolveAppliesOptionThenXdgDataHomeThenHome) {
    const ResolveCase cases[] = {
        {"option wins", "/games/hero", {{"XDG_DATA_HOME", "/xdg"}, {"HOME", "/home/p"}}, "/games/hero"},
        {"relative option kept as given", "saves", {{"HOME", "/home/p"}}, "saves"},
        {"xdg", std::nullopt, {{"XDG_DATA_HOME", "/xdg"}, {"HOME", "/home/p"}}, "/xdg/hero-arena"},
        {"xdg with trailing slash", std::nullopt, {{"XDG_DATA_HOME", "/xdg/"}}, "/xdg/hero-arena"},
        {"relative xdg ignored",
         std::nullopt,
         {{"XDG_DATA_HOME", "xdg"}, {"HOME", "/home/p"}},
         "/home/p/.local/share/hero-arena"},
        {"empty xdg ignored",
         std::nullopt,
         {{"XDG_DATA_HOME", ""}, {"HOME", "/home/p"}},
         "/home/p/.local/share/hero-arena"},
        {"home", std::nullopt, {{"HOME", "/home/p"}}, "/home/p/.local/share/hero-arena"},
        {"relative xdg and no home", std::nullopt, {{"XDG_DATA_HOME", "xdg"}}, ""},
        {"empty home", std::nullopt, {{"HOME", ""}}, ""},
        {"nothing", std::nullopt, {}, ""},
    };
    for (const ResolveCase& c : cases) {
        SCOPED_TRACE(c.name);
        // An absent variable gives nullopt, while one set to "" gives an empty string, so the
        // "empty xdg" and "empty home" rows really exercise the empty case.
        EnvironmentLookup lookup = [&](const char* name) -> std::optional<std::string> {
            auto it = c.environment.find(name);
            if (it == c.environment.end()) return std::nullopt;
            return it->second;
        };
        Result<std::filesystem::path> result = DataFolder::Resolve(c.option, lookup);
        EXPECT_EQ(result.IsOk(), !c.expected.empty());
        // A failed result has no path to dereference, so only its message is compared. The three
        // failing rows share one text, whether HOME is missing or empty.
        if (c.expected.empty()) {
            EXPECT_EQ(result.Message(),
                      "DataFolder: no data folder: pass --data-dir, or set XDG_DATA_HOME (an absolute path) or HOME");
        } else {
            EXPECT_EQ(*result, std::filesystem::path(c.expected));
        }
    }
    // The lookup finds nothing here either, yet the message must name the option and not the
    // variables: an empty option is an error, not a reason to fall back.
    Result<std::filesystem::path> empty =
        DataFolder::Resolve(std::filesystem::path(), [](const char*) { return std::nullopt; });
    EXPECT_FALSE(empty);
    EXPECT_EQ(empty.Message(), "DataFolder: --data-dir is empty; give the folder to keep data in");
}

using DataFolderOnDisk = test::StorageFolder;
using test::ReadBytes;
using test::WriteBytes;

TEST_F(DataFolderOnDisk, EnsureCreatesTheFolderWithItsParentsAndRefusesAFile) {
    // None of the three levels exists yet, so one call has to create them all.
    std::filesystem::path nested = folder / "a" / "b" / "hero-arena";
    Result<std::filesystem::path> created = DataFolder::Ensure(nested);
    EXPECT_TRUE(created) << created.Message();
    EXPECT_TRUE(std::filesystem::is_directory(nested));
    EXPECT_TRUE(DataFolder::Ensure(nested));  // already there

    WriteBytes(folder / "plain", "a file");
    Result<std::filesystem::path> onFile = DataFolder::Ensure(folder / "plain");
    EXPECT_FALSE(onFile);
    EXPECT_EQ(onFile.Message(), "DataFolder: " + (folder / "plain").string() + " exists and is not a folder");

    // The parent is a plain file, so creation itself fails. The text after the last colon comes
    // from the system and varies, hence the prefix comparison.
    Result<std::filesystem::path> under = DataFolder::Ensure(folder / "plain" / "inside");
    EXPECT_FALSE(under);
    const std::string expected = "DataFolder: cannot create " + (folder / "plain" / "inside").string() + ": ";
    EXPECT_TRUE(under.Message().starts_with(expected)) << under.Message();
    // Neither refused call may replace or alter the file that stood in the way.
    EXPECT_EQ(ReadBytes(folder / "plain"), "a file");
}

}  // namespace
