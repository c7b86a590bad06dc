// The cost of the player data's write-through: one integer written and flushed to the save file.
#include "engine/core/Log.h"
#include "engine/storage/KeyValueStore.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

using namespace engine;

void BM_PrefsSetAndSave(benchmark::State& state) {
    Log::EnableConsole(false);
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "hero-bench-prefs";
    std::filesystem::create_directories(folder);
    {
        // The store lives in this inner block so that it is closed before the folder is removed;
        // some platforms refuse to delete an open file.
        OpenResult opened = KeyValueStore::Open(folder / "prefs.sqlite");
        if (!opened.store) {
            state.SkipWithError(opened.message.c_str());
            return;
        }
        int coins = 0;
        for (auto _ : state) {
            // The value grows on each pass, so a save has a real change to write.
            opened.store->SetInt("PLAYER_COINS", ++coins);
            benchmark::DoNotOptimize(opened.store->Save());
        }
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_PrefsSetAndSave);

void BM_PrefsGetInt(benchmark::State& state) {
    Log::EnableConsole(false);
    auto store = KeyValueStore::OpenInMemory();
    store->SetInt("PLAYER_LEVEL", 7);
    // The key was stored as 7, so this times a lookup that finds its value, not the fallback of 1.
    for (auto _ : state) benchmark::DoNotOptimize(store->GetInt("PLAYER_LEVEL", 1));
}
BENCHMARK(BM_PrefsGetInt);

}  // namespace
