#pragma once
// A folder of one test's own under the system's temporary folder, removed with everything in it afterwards, and
// the two file helpers tests use on the files in it. Each folder gets a fresh name, so tests running side by side
// (ctest -j, one process per test) never share one.
//
//     test::TempFolder folder;
//     test::WriteBytes(folder / "prefs.sqlite", "not a database");
//     EXPECT_EQ(test::ReadBytes(folder / "prefs.sqlite"), "not a database");

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <system_error>

#include <csignal>

#include <stdlib.h>  // mkdtemp
#include <sys/resource.h>

namespace test {

class TempFolder {
public:
    /// Creates "<temporary folder>/<prefix>-XXXXXX" with a fresh suffix; a failure fails the test at once.
    explicit TempFolder(std::string_view prefix = "hero-test") {
        std::string pattern = (std::filesystem::temp_directory_path() / (std::string(prefix) + "-XXXXXX")).string();
        if (mkdtemp(pattern.data()) == nullptr) {
            ADD_FAILURE() << "cannot create a temporary folder from " << pattern;
            return;
        }
        m_path = pattern;
    }
    ~TempFolder() {
        if (m_path.empty()) return;
        std::error_code ignored;
        std::filesystem::permissions(m_path, std::filesystem::perms::owner_all, ignored);  // a test may lock it
        std::filesystem::remove_all(m_path, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return m_path; }
    std::filesystem::path operator/(const std::filesystem::path& name) const { return m_path / name; }

private:
    std::filesystem::path m_path;
};

/// Writes `bytes` to `file` exactly, replacing it and creating its folders; returns `file`.
inline std::filesystem::path WriteBytes(const std::filesystem::path& file, std::string_view bytes) {
    std::error_code ignored;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ignored);
    std::ofstream(file, std::ios::binary | std::ios::trunc).write(bytes.data(), std::streamsize(bytes.size()));
    return file;
}

/// The bytes of `file`; empty when it cannot be read.
inline std::string ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

/// A disk that is full past `bytes`, for this process while the object lives: no file may grow beyond that size,
/// and a write that would fails (EFBIG) instead of the process being stopped.
class FileSizeCap {
public:
    explicit FileSizeCap(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &m_before);
        m_handler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit capped = m_before;
        capped.rlim_cur = bytes;
        if (setrlimit(RLIMIT_FSIZE, &capped) != 0) ADD_FAILURE() << "cannot cap the size of files";
    }
    ~FileSizeCap() {
        setrlimit(RLIMIT_FSIZE, &m_before);
        std::signal(SIGXFSZ, m_handler);
    }
    FileSizeCap(const FileSizeCap&) = delete;
    FileSizeCap& operator=(const FileSizeCap&) = delete;

private:
    rlimit m_before{};
    void (*m_handler)(int) = SIG_DFL;
};

}  // namespace test
