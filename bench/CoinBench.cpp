// The frame in which a burst of 30 coins is counted: each collected coin adds one to the balance through a
// call deferred to the next frame, so all 30 land in one frame. Arg 1 is the game as built (the balance is
// written to the store at each coin and flushed to the file once, at the end of the frame); arg 0 flushes after
// every coin as well, the cost the batching saves. The save file is a real one in the temporary folder.
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/storage/Prefs.h"
#include "game/progress/DataPlayerManager.h"
#include "utility/extensions/DelayedCallExtensions.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

using namespace engine;

constexpr int kCoins = 30;

void BM_CoinBurstFrame(benchmark::State& state) {
    const bool flushOnce = state.range(0) != 0;
    Log::EnableConsole(false);
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "hero-bench-coins";
    std::filesystem::create_directories(folder);
    {
        OpenResult opened = KeyValueStore::Open(folder / "prefs.sqlite");
        if (!opened.store) {
            state.SkipWithError(opened.message.c_str());
            return;
        }
        Prefs::Use(opened.store.get());
        Engine engine;
        Template managers("Managers", [](GameObject& root) { root.AddComponent<DataPlayerManager>(); });
        DataPlayerManager& data = *Instantiate(managers).GetComponent<DataPlayerManager>();
        engine.Step(1, 0.02f);
        for (auto _ : state) {
            state.PauseTiming();
            for (int i = 0; i < kCoins; ++i)
                DelayedCallExtensions::Invoke(
                    data,
                    [&data, flushOnce] {
                        data.AddCoins(1);
                        if (!flushOnce) Prefs::Save();
                    },
                    0.0f);
            state.ResumeTiming();
            engine.Step(1, 0.02f);
        }
        benchmark::DoNotOptimize(data.GetCoins());
        Prefs::Use(nullptr);
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_CoinBurstFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
