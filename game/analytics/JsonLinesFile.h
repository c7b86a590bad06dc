#pragma once
// JsonLinesFile: an append-only file of JSON objects, one per line, each given a "seq" that grows by one per line
// of the file (a later run goes on from the lines already there). Lines go into a memory buffer and reach the disk
// when it is flushed (or fills), so a frame never waits on the disk for an event.
//
//   JsonLinesFile file(folder / "analytics", "app-metrics.jsonl");
//   file.Append({{"call", "flush"}});   // {"seq":1,"call":"flush"}
//   file.Flush();
//
// A file that cannot be written (no data folder, a folder in its place, a full disk) is one warning naming it;
// from then on its lines are dropped and the game goes on.

#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace analytics {

class JsonLinesFile {
public:
    /// The file `name` in `folder`. Opens nothing yet: the file and its folder are made at the first line. An
    /// empty `folder` is a run without a data folder, whose lines are all dropped.
    JsonLinesFile(const std::filesystem::path& folder, std::string_view name);
    /// Flushes.
    ~JsonLinesFile();
    JsonLinesFile(const JsonLinesFile&) = delete;
    JsonLinesFile& operator=(const JsonLinesFile&) = delete;

    /// Appends one line: "seq" first, then the fields of `fields` in their order. Text that is not UTF-8 is
    /// written with replacement characters.
    void Append(const nlohmann::ordered_json& fields);
    /// Writes the buffered lines to the disk.
    void Flush();

    /// Empty without a data folder.
    const std::filesystem::path& file() const { return m_file; }
    /// The file could not be written; its lines are being dropped.
    bool failed() const { return m_failed; }

private:
    bool Open();
    void Fail(std::string_view why);

    std::string m_name;
    std::filesystem::path m_file;
    std::ofstream m_out;
    int64_t m_lastSeq = 0;  // the "seq" of the last line in the file
    bool m_opened = false;
    bool m_failed = false;
};

}  // namespace analytics
