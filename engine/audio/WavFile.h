#pragma once
// Reads back the WAV files WavFileOutput writes (16-bit PCM mono, with markers): for tests and tools that check
// what a run sounded like.

#include "engine/core/Status.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace engine {

struct WavMarker {
    /// Sample the marker stands at.
    uint32_t frame;
    /// Its label: the name of the sound started there.
    std::string name;
};

struct WavContents {
    int sampleRate = 0;
    /// -1 to 1.
    std::vector<float> samples;
    std::vector<WavMarker> markers;
};

/// The samples and markers of `file`; fails naming the file and what is wrong with it.
Result<WavContents> ReadWav(const std::filesystem::path& file);

}  // namespace engine
