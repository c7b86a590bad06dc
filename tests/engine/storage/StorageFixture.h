#pragma once
// A fresh folder per test for store files, the log captured and kept off the console, and file helpers.

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include <stdlib.h>

namespace test {

class StorageFolder : public testing::Test {
protected:
    void SetUp() override {
        engine::Log::EnableConsole(false);
        std::string pattern = (std::filesystem::temp_directory_path() / "hero-storage-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
        file = folder / "prefs.sqlite";
    }
    void TearDown() override {
        std::filesystem::remove_all(folder);
        engine::Log::EnableConsole(true);
    }

    /// The names of the files in the folder.
    std::set<std::string> Files() const {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) names.insert(entry.path().filename());
        return names;
    }

    static void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary) << bytes;
    }
    static std::string ReadBytes(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    std::filesystem::path folder;
    std::filesystem::path file;
    engine::LogCapture log;
};

}  // namespace test
