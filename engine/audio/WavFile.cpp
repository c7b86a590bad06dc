/*
 * Loads a whole WAV file into memory and walks its chunks, checking each declared size against the
 * bytes present before reading the body. Cue points and labels are gathered in separate maps and
 * joined by cue id at the end, so their chunks may come in either order. Chunks of other kinds are
 * skipped.
 */
#include "engine/audio/WavFile.h"

#include <fmt/format.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <map>

namespace engine {

namespace {

// WAV numbers are little-endian; assembling them byte by byte works whatever the host's byte
// order. The caller checks beforehand that the bytes exist.
uint32_t Get32(const std::vector<uint8_t>& b, size_t at) {
    return uint32_t(b[at]) | uint32_t(b[at + 1]) << 8 | uint32_t(b[at + 2]) << 16 | uint32_t(b[at + 3]) << 24;
}
uint16_t Get16(const std::vector<uint8_t>& b, size_t at) { return uint16_t(b[at] | b[at + 1] << 8); }
bool Tag(const std::vector<uint8_t>& b, size_t at, const char* tag) { return std::memcmp(&b[at], tag, 4) == 0; }

}  // namespace

Result<WavContents> ReadWav(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return Status::Failure(fmt::format("cannot read {}", file.string()));
    const std::vector<uint8_t> b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto bad = [&](const char* why) {
        return Status::Failure(fmt::format("{} is not a WAV file: {}", file.string(), why));
    };
    if (b.size() < 12 || !Tag(b, 0, "RIFF") || !Tag(b, 8, "WAVE")) return bad("no RIFF WAVE header");

    WavContents wav;
    std::map<uint32_t, uint32_t> cueFrames;  // cue id -> frame
    std::map<uint32_t, std::string> labels;  // cue id -> label
    bool format = false;
    for (size_t at = 12; at + 8 <= b.size();) {
        const uint32_t size = Get32(b, at + 4);
        const size_t body = at + 8;
        if (body + size > b.size()) return bad("a chunk runs past the end");
        if (Tag(b, at, "fmt ")) {
            if (size < 16 || Get16(b, body) != 1 || Get16(b, body + 2) != 1 || Get16(b, body + 14) != 16)
                return bad("not 16-bit PCM mono");
            wav.sampleRate = int(Get32(b, body + 4));
            format = true;
        } else if (Tag(b, at, "data")) {
            wav.samples.resize(size / 2);
            for (size_t i = 0; i < wav.samples.size(); ++i)
                wav.samples[i] = float(int16_t(Get16(b, body + 2 * i))) / 32768.0f;
        } else if (Tag(b, at, "cue ") && size >= 4) {
            const uint32_t count = Get32(b, body);
            if (4 + size_t(count) * 24 > size) return bad("the cue chunk is cut short");
            // A cue point is 24 bytes: its id comes first and its sample offset is the last field,
            // 20 bytes in.
            for (uint32_t i = 0; i < count; ++i)
                cueFrames[Get32(b, body + 4 + 24 * i)] = Get32(b, body + 4 + 24 * i + 20);
        } else if (Tag(b, at, "LIST") && size >= 4 && Tag(b, body, "adtl")) {
            for (size_t sub = body + 4; sub + 12 <= body + size;) {
                const uint32_t subSize = Get32(b, sub + 4);
                if (sub + 8 + subSize > body + size) return bad("a label runs past its list");
                if (Tag(b, sub, "labl") && subSize >= 4) {
                    const char* text = reinterpret_cast<const char*>(&b[sub + 12]);
                    // The text ends at its zero byte or, lacking one, at the end of the chunk.
                    labels[Get32(b, sub + 8)] = std::string(text, strnlen(text, subSize - 4));
                }
                sub += 8 + subSize + (subSize % 2);
            }
        }
        // The padding byte after an odd body is not counted in the size: a body of 5 bytes moves
        // on by 6.
        at = body + size + (size % 2);
    }
    if (!format) return bad("no format chunk");
    // The map orders markers by cue id, not by frame; a cue without a label gets an empty name,
    // and a label without a cue is dropped.
    for (const auto& [id, frame] : cueFrames) wav.markers.push_back({frame, labels.count(id) ? labels[id] : ""});
    return wav;
}

}  // namespace engine
