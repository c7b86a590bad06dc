#pragma once
// The lines of an analytics event file, as tests read them back.

#include "tests/support/TempFolder.h"

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace analyticstest {

/// Every line of `file` without its line break; none when it cannot be read.
inline std::vector<std::string> LinesOf(const std::filesystem::path& file) {
    std::vector<std::string> lines;
    std::istringstream text(test::ReadBytes(file));
    for (std::string line; std::getline(text, line);) lines.push_back(line);
    return lines;
}

}  // namespace analyticstest
