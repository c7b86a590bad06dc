/*
 * Writes the mix as a WAV file whose length follows the frame time. Create writes a header with
 * zero sizes, each Submit first renders up to the present and then queues its command, and Close
 * renders the rest, appends the markers and rewrites the header with the real sizes. m_frames is
 * the file's clock: it counts the samples rendered, decides how many are still due and dates the
 * markers. Failed sample writes are remembered in m_failed and reported by Close.
 */
#include "engine/audio/WavFileOutput.h"

#include "engine/audio/Mixer.h"
#include "engine/audio/SoundBank.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <fmt/format.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>

namespace engine {

namespace {

constexpr int kBlock = 1024;
constexpr long kDataSizeOffset = 40;  // in the 44-byte header below

void Put32(std::vector<uint8_t>& out, uint32_t value) {
    for (int i = 0; i < 4; ++i) out.push_back(uint8_t(value >> (8 * i)));
}
void Put16(std::vector<uint8_t>& out, uint16_t value) {
    out.push_back(uint8_t(value));
    out.push_back(uint8_t(value >> 8));
}
void PutTag(std::vector<uint8_t>& out, const char* tag) {
    for (int i = 0; i < 4; ++i) out.push_back(uint8_t(tag[i]));
}

// RIFF, WAVE and the format of 16-bit PCM mono; the sizes are filled in by Close.
std::vector<uint8_t> Header(uint32_t riffSize, uint32_t dataSize) {
    std::vector<uint8_t> h;
    PutTag(h, "RIFF");
    Put32(h, riffSize);
    PutTag(h, "WAVE");
    PutTag(h, "fmt ");
    Put32(h, 16);
    Put16(h, 1);  // PCM
    Put16(h, 1);  // mono
    Put32(h, uint32_t(kSampleRate));
    Put32(h, uint32_t(kSampleRate) * 2);  // bytes per second
    Put16(h, 2);                          // bytes per sample frame
    Put16(h, 16);                         // bits
    PutTag(h, "data");
    Put32(h, dataSize);
    return h;
}

}  // namespace

WavFileOutput::WavFileOutput(std::FILE* file, std::filesystem::path path, Mixer& mixer, const SoundBank& bank)
    : m_file(file), m_path(std::move(path)), m_mixer(mixer), m_bank(bank), m_block(kBlock), m_pcm(kBlock) {
    m_markers.reserve(4096);
}

Result<std::unique_ptr<WavFileOutput>> WavFileOutput::Create(const std::filesystem::path& file, Mixer& mixer,
                                                             const SoundBank& bank) {
    std::FILE* handle = std::fopen(file.string().c_str(), "wb");
    if (!handle) return Status::Failure(fmt::format("cannot write {}: {}", file.string(), std::strerror(errno)));
    const std::vector<uint8_t> header = Header(0, 0);
    std::fwrite(header.data(), 1, header.size(), handle);
    return std::unique_ptr<WavFileOutput>(new WavFileOutput(handle, file, mixer, bank));
}

WavFileOutput::~WavFileOutput() {
    if (m_file) std::fclose(m_file);
}

void WavFileOutput::RenderUntil(double seconds) {
    // The target is counted from time zero and rounded to the nearest sample, so rounding errors
    // do not build up from frame to frame: 0.01 s at 48 kHz is sample 480. A time already rendered
    // gives no work.
    auto target = uint64_t(std::max(0.0, std::floor(seconds * kSampleRate + 0.5)));
    if (target > kMaxFrames && !m_full) {
        m_full = true;
        Log::Warning("Audio: {0} is full ({1} s, the most a WAV file holds); the rest of the run is not written",
                     m_path.string(), kMaxFrames / kSampleRate);
    }
    target = std::min(target, kMaxFrames);
    while (m_file && m_frames < target) {
        // The last block is cut to fit: 2500 samples due are rendered as 1024, 1024 and 452.
        const int n = int(std::min<uint64_t>(kBlock, target - m_frames));
        m_mixer.Render(m_block.data(), n);
        // Full scale becomes 32767, so the mix must stay within -1 to 1 to fit 16 bits.
        for (int i = 0; i < n; ++i) m_pcm[size_t(i)] = int16_t(std::lrint(m_block[size_t(i)] * 32767.0f));
        // A failed write does not stop the loop: the mixer keeps pace with time, and the failure
        // comes out at Close.
        if (std::fwrite(m_pcm.data(), sizeof(int16_t), size_t(n), m_file) != size_t(n)) m_failed = true;
        m_frames += uint64_t(n);
    }
}

void WavFileOutput::Submit(const AudioCommand& command) {
    // Rendering comes first, so the samples before this moment are mixed without the new command.
    RenderUntil(Time::unscaledTime);
    // One command at a time, and the block rendered next applies it: the queue never fills here.
    m_mixer.Push(command);
    if (command.kind == AudioCommand::Kind::Play && m_bank.Contains(command.sound) && !m_full)
        m_markers.push_back({uint32_t(m_frames), command.sound});
}

Status WavFileOutput::Close(double endSeconds) {
    if (!m_file) return Status::Failure(fmt::format("{} is closed already", m_path.string()));
    RenderUntil(endSeconds);
    const uint32_t dataSize = uint32_t(m_frames * 2);

    // The markers: a "cue " chunk of points, then their labels in a LIST "adtl" chunk.
    std::vector<uint8_t> tail;
    PutTag(tail, "cue ");
    // Four bytes of count and 24 for each point: two markers make 52.
    Put32(tail, uint32_t(4 + 24 * m_markers.size()));
    Put32(tail, uint32_t(m_markers.size()));
    for (size_t i = 0; i < m_markers.size(); ++i) {
        Put32(tail, uint32_t(i + 1));  // id
        Put32(tail, m_markers[i].frame);
        PutTag(tail, "data");
        Put32(tail, 0);
        Put32(tail, 0);
        Put32(tail, m_markers[i].frame);
    }
    std::vector<uint8_t> labels;
    PutTag(labels, "adtl");
    for (size_t i = 0; i < m_markers.size(); ++i) {
        const std::string& name = m_bank[m_markers[i].sound].name;
        PutTag(labels, "labl");
        // The size covers the id, the name and its closing zero, but not the padding: a name of 4
        // letters gives 9, followed by one padding byte.
        Put32(labels, uint32_t(4 + name.size() + 1));
        Put32(labels, uint32_t(i + 1));
        labels.insert(labels.end(), name.begin(), name.end());
        labels.push_back(0);
        if ((name.size() + 1) % 2) labels.push_back(0);  // chunks start on even offsets
    }
    PutTag(tail, "LIST");
    Put32(tail, uint32_t(labels.size()));
    tail.insert(tail.end(), labels.begin(), labels.end());
    if (std::fwrite(tail.data(), 1, tail.size(), m_file) != tail.size()) m_failed = true;

    // The RIFF size leaves out its own tag and size field, so 36 of the header's 44 bytes count.
    const std::vector<uint8_t> header = Header(uint32_t(36 + dataSize + tail.size()), dataSize);
    if (std::fseek(m_file, 0, SEEK_SET) != 0 || std::fwrite(header.data(), 1, header.size(), m_file) != header.size())
        m_failed = true;
    static_assert(kDataSizeOffset + 4 == 44, "the header is 44 bytes");
    // Closing flushes buffered data, so a failure here also means an incomplete file. Clearing
    // m_file afterwards keeps the destructor from closing it again.
    const bool closed = std::fclose(m_file) == 0;
    m_file = nullptr;
    if (m_failed || !closed) return Status::Failure(fmt::format("cannot write {}", m_path.string()));
    return Status::Ok();
}

}  // namespace engine
