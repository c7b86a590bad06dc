#pragma once
// A fresh folder per test for store files, the log captured and kept off the console, and file helpers.

#include "engine/core/Log.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

namespace test {

class StorageFolder : public testing::Test {
protected:
    void SetUp() override { engine::Log::EnableConsole(false); }
    void TearDown() override { engine::Log::EnableConsole(true); }

    /// The names of the files in the folder.
    std::set<std::string> Files() const {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) names.insert(entry.path().filename());
        return names;
    }

    TempFolder temp{"hero-storage"};
    std::filesystem::path folder = temp.path();
    std::filesystem::path file = folder / "prefs.sqlite";
    engine::LogCapture log;
};

}  // namespace test
