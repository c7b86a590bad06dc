// The cost of sound: one device block (512 samples, about 11 ms at 48 kHz) mixed with a busy bus, as a share of
// the block's own time; and rendering every sound of the game at start-up.
#include "content/audio/SoundLibrary.h"
#include "engine/audio/Mixer.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

using namespace engine;

// `state.range(0)` voices playing (pitched, so interpolation is on) plus the music.
void BM_MixerRenderBlock(benchmark::State& state) {
    static const content::SoundLibrary library = content::BuildSoundLibrary();
    Mixer mixer(library.bank);
    std::vector<float> block(512);
    const SoundId music = library.table.Of(SoundCue::MusicRun);
    const SoundId beam = library.table.Of(SoundCue::StrikeBeam);
    mixer.Push({.kind = AudioCommand::Kind::Play, .bus = AudioBus::Music, .loop = true, .sound = music});
    for (auto _ : state) {
        state.PauseTiming();
        // Tops the bus up to its count again (voices end as the beam does), applied outside the measured part.
        for (int missing = int(state.range(0)) - mixer.BusyVoices(AudioBus::Effects); missing > 0; --missing)
            mixer.Push({.kind = AudioCommand::Kind::Play, .sound = beam, .rate = 1.06f});
        mixer.Render(block.data(), 1);
        state.ResumeTiming();
        mixer.Render(block.data(), 512);
        benchmark::DoNotOptimize(block.data());
    }
}
BENCHMARK(BM_MixerRenderBlock)->Arg(1)->Arg(8)->Arg(24);

void BM_BuildSoundLibrary(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(content::BuildSoundLibrary());
}
BENCHMARK(BM_BuildSoundLibrary)->Unit(benchmark::kMillisecond);

}  // namespace
