// The engine core's per-frame costs: dispatching Update, resuming routines, and building and freeing templates.
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <benchmark/benchmark.h>

namespace {

using namespace engine;

class Counter : public Component {
public:
    int ticks = 0;
    void Update() override { ++ticks; }
};

class Idle : public Component {};

// items_per_second is components updated or routines resumed per second; 1e9 / it is the nanoseconds of one.
void ReportPerItem(benchmark::State& state, int64_t items) { state.SetItemsProcessed(state.iterations() * items); }

void BM_UpdateDispatch(benchmark::State& state) {
    Log::EnableConsole(false);
    Engine engine;
    const int n = static_cast<int>(state.range(0));
    for (int i = 0; i < n; ++i) {
        GameObject& object = GameObject::Create("Mob");
        object.AddComponent<Counter>();
        object.AddComponent<Idle>();  // components without Update cost nothing in the loop
    }
    engine.scene().RunPendingStarts();
    for (auto _ : state) engine.scene().DispatchUpdate();
    ReportPerItem(state, n);
}
BENCHMARK(BM_UpdateDispatch)->Arg(1000)->Arg(10000);

Routine EveryFrame() {
    for (;;) co_await NextFrame();
}

void BM_RoutineResume(benchmark::State& state) {
    Log::EnableConsole(false);
    Engine engine;
    const int n = static_cast<int>(state.range(0));
    Component& host = GameObject::Create("Host").AddComponent<Idle>();
    for (int i = 0; i < n; ++i) host.StartRoutine(EveryFrame());
    for (auto _ : state) {
        ++Time::frameCount;  // every routine is due again
        engine.routines().ResumeDue();
    }
    ReportPerItem(state, n);
}
BENCHMARK(BM_RoutineResume)->Arg(1000)->Arg(10000);

void BM_InstantiateDestroy(benchmark::State& state) {
    Log::EnableConsole(false);
    Engine engine;
    // 20 objects (a root and 19 children in two levels) with 3 components each.
    Template squad("Squad", [](GameObject& root) {
        Transform* parent = &root.transform();
        for (int i = 0; i < 20; ++i) {
            GameObject& object = i == 0 ? root : GameObject::Create("Member", parent);
            object.AddComponent<Counter>();
            object.AddComponent<Idle>();
            object.AddComponent<Idle>();
            if (i == 9) parent = &object.transform();
        }
    });
    for (auto _ : state) {
        GameObject& made = Instantiate(squad);
        Destroy(made);
        engine.scene().FlushDestroyed();
    }
    state.SetItemsProcessed(state.iterations() * 20);
}
BENCHMARK(BM_InstantiateDestroy);

}  // namespace
