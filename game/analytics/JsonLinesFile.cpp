#include "game/analytics/JsonLinesFile.h"

#include "engine/core/Log.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <system_error>

namespace analytics {
namespace {

// The lines already in `file` and whether its last one lacks its line break (a run stopped mid-write).
struct ExistingLines {
    int64_t count = 0;
    bool unfinished = false;
};

ExistingLines CountLines(const std::filesystem::path& file) {
    ExistingLines lines;
    std::ifstream in(file, std::ios::binary);
    std::array<char, 64 * 1024> chunk;
    char last = '\n';
    while (in) {
        in.read(chunk.data(), std::streamsize(chunk.size()));
        const std::streamsize read = in.gcount();
        for (std::streamsize i = 0; i < read; ++i) lines.count += chunk[size_t(i)] == '\n';
        if (read > 0) last = chunk[size_t(read - 1)];
    }
    lines.unfinished = last != '\n';
    return lines;
}

}  // namespace

JsonLinesFile::JsonLinesFile(const std::filesystem::path& folder, std::string_view name)
    : m_name(name), m_file(folder.empty() ? folder : folder / name) {}

JsonLinesFile::~JsonLinesFile() { Flush(); }

void JsonLinesFile::Append(const nlohmann::ordered_json& fields) {
    if (m_failed || (!m_opened && !Open())) return;
    nlohmann::ordered_json line;
    line["seq"] = m_lastSeq + 1;
    for (const auto& [key, value] : fields.items()) line[key] = value;
    m_out << line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n';
    if (!m_out) return Fail(std::strerror(errno));
    ++m_lastSeq;
}

void JsonLinesFile::Flush() {
    if (!m_opened || m_failed) return;
    m_out.flush();
    if (!m_out) Fail(std::strerror(errno));
}

bool JsonLinesFile::Open() {
    if (m_file.empty()) {
        m_failed = true;
        engine::Log::Warning("Analytics: no data folder; the events of {0} are dropped", m_name);
        return false;
    }
    std::error_code error;
    std::filesystem::create_directories(m_file.parent_path(), error);
    if (error) {
        Fail(error.message());
        return false;
    }
    // The numbering goes on from the lines already there; a line cut short by an earlier run gets its line break
    // first, so that the next line is not glued to it.
    const ExistingLines existing = CountLines(m_file);
    m_out.open(m_file, std::ios::binary | std::ios::app);
    if (!m_out) {
        Fail(std::strerror(errno));
        return false;
    }
    m_lastSeq = existing.count;
    if (existing.unfinished) {
        m_out << '\n';
        ++m_lastSeq;
    }
    m_opened = true;
    return true;
}

void JsonLinesFile::Fail(std::string_view why) {
    m_failed = true;
    m_out.close();
    engine::Log::Warning("Analytics: cannot write {0} ({1}); its events are dropped", m_file.string(), why);
}

}  // namespace analytics
