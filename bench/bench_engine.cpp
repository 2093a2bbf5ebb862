// The host's frame, destroy, unload, wait, listener and tween costs as the
// island grows. Each scenario runs at 1,000, 10,000 and 100,000 items; the
// reported time is one frame (or one bulk operation), and "per_item" divides
// it by the item count. The per-item cost at 100,000 should stay within twice
// the per-item cost at 1,000 of the same run.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/async/Awaiters.h"
#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"

namespace {

using namespace engine;

// A fresh engine with one scene, quiet console.
struct Host {
    // The console goes quiet before the engine is built, so messages from construction and scene
    // creation are suppressed as well.
    Host() {
        Log::SetConsoleEnabled(false);
        engine = std::make_unique<Engine>();
        scene = engine->CreateScene("Bench", 0);
    }
    std::unique_ptr<Engine> engine;
    Scene* scene = nullptr;
};

// The rate is items times iterations divided by time, and kInvert turns it into time per item.
// With 1,000 items and 50 µs per iteration, that is 20 million items a second, inverted to 50 ns
// per item.
void PerItem(benchmark::State& state) {
    state.counters["per_item"] = benchmark::Counter(static_cast<double>(state.range(0)),
                                                    benchmark::Counter::kIsIterationInvariantRate |
                                                        benchmark::Counter::kInvert);
}

// Each argument arrives in the benchmark as state.range(0), the item count that PerItem divides
// by.
void Sizes(benchmark::internal::Benchmark* b) {
    b->Arg(1'000)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMicrosecond);
}

// The token is tested before each wait, so a cancelled task starts no further round.
Task<> YieldLoop(CancellationToken token) {
    while (!token.IsCancellationRequested()) co_await Yield(token);
}

Task<> DelayLoop(CancellationToken token) {
    while (!token.IsCancellationRequested()) co_await Delay(0.05f, token);
}

// The wait is so long that cancellation, not its own expiry, is what ends the task in
// BM_CancelPendingTasks.
Task<> WaitLong(CancellationToken token) { co_await Delay(1000.f, token, true); }

// Starts one task per item, takes an untimed step to get past their start, then times one engine
// step per iteration. The cancel and the last step come after the timed loop and let the tasks
// wind down while the engine and the token source still exist.
template <class Body>
void LoopingTasks(benchmark::State& state, Body body) {
    Host host;
    CancellationTokenSource source;
    // Forget takes the task over, so nothing in this function has to hold it while it loops.
    for (int i = 0; i < state.range(0); ++i) Forget(body(source.Token()));
    host.engine->Step();
    for (auto _ : state) host.engine->Step();
    source.Cancel();
    host.engine->Step();
    PerItem(state);
}

void BM_YieldLoop(benchmark::State& state) { LoopingTasks(state, YieldLoop); }
BENCHMARK(BM_YieldLoop)->Apply(Sizes);

void BM_DelayLoop(benchmark::State& state) { LoopingTasks(state, DelayLoop); }
BENCHMARK(BM_DelayLoop)->Apply(Sizes);

// Instantiates N copies of a small template and destroys them, one frame.
void BM_InstantiateDestroyChurn(benchmark::State& state) {
    Host host;
    // The template is a Unit with one Part below it, so each copy covers a parent and a child.
    auto original = Engine::CreateTemplate("Unit");
    Engine::CreateTemplate("Part")->transform()->SetParent(original->transform(), false);
    // Objects that stay on the island the whole time.
    for (int i = 0; i < state.range(0); ++i) host.engine->CreateGameObject("Resident");
    // Sized before the loop, so no vector growth falls into the timed part.
    std::vector<GameObject*> made(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        for (auto& g : made) g = host.engine->Instantiate(*original);
        for (auto* g : made) host.engine->Destroy(g);
        // The step is timed together with the Destroy calls, so destruction work that is put off
        // until the frame runs is measured too.
        host.engine->Step();
    }
    PerItem(state);
}
BENCHMARK(BM_InstantiateDestroyChurn)->Apply(Sizes);

void BM_AddListeners(benchmark::State& state) {
    int calls = 0;
    for (auto _ : state) {
        // A new event per iteration, so the time covers filling it from empty and destroying it
        // with all its listeners.
        Event<int> event;
        for (int i = 0; i < state.range(0); ++i) event.Add([&calls](int v) { calls += v; });
        benchmark::DoNotOptimize(event.ListenerCount());
    }
    PerItem(state);
}
BENCHMARK(BM_AddListeners)->Apply(Sizes);

void BM_RaiseEvent(benchmark::State& state) {
    int calls = 0;
    Event<int> event;
    for (int i = 0; i < state.range(0); ++i) event.Add([&calls](int v) { calls += v; });
    for (auto _ : state) event(1);
    // Makes the total count as used, so the listeners' additions cannot be optimized away.
    benchmark::DoNotOptimize(calls);
    PerItem(state);
}
BENCHMARK(BM_RaiseEvent)->Apply(Sizes);

void BM_UnloadScene(benchmark::State& state) {
    Host host;
    for (auto _ : state) {
        // Building the scene and its objects is left out of the time; only the UnloadScene call is
        // measured.
        state.PauseTiming();
        Scene* scene = host.engine->CreateScene("Island", 1);
        for (int i = 0; i < state.range(0); ++i) host.engine->CreateGameObject("Unit");
        state.ResumeTiming();
        host.engine->UnloadScene(scene);
    }
    PerItem(state);
}
BENCHMARK(BM_UnloadScene)->Apply(Sizes);

// Update does next to nothing, so the frame time is mostly the engine's cost of reaching each
// component.
class Ticker : public ComponentOf<Ticker> {
public:
    int ticks = 0;

protected:
    void Update() override { ++ticks; }
};

void BM_UpdateComponents(benchmark::State& state) {
    Host host;
    for (int i = 0; i < state.range(0); ++i) host.engine->CreateGameObject("Unit")->AddComponent<Ticker>();
    // One untimed step keeps the components' first frame out of the measurement.
    host.engine->Step();
    for (auto _ : state) host.engine->Step();
    PerItem(state);
}
BENCHMARK(BM_UpdateComponents)->Apply(Sizes);

// One long float tween per value.
void StartValueTweens(std::vector<float>& values) {
    for (auto& v : values) {
        float* p = &v;
        // The callbacks hold a pointer into the vector, so it must not be resized or destroyed
        // while the tweens can still run. The duration of 1000 keeps them active over many frames.
        Tweens::To<float>([p] { return *p; }, [p](float x) { *p = x; }, 1.f, 1000.f);
    }
}

void BM_ValueTweens(benchmark::State& state) {
    Host host;
    std::vector<float> values(static_cast<std::size_t>(state.range(0)));
    StartValueTweens(values);
    host.engine->Step();
    for (auto _ : state) host.engine->Step();
    PerItem(state);
}
BENCHMARK(BM_ValueTweens)->Apply(Sizes);

void BM_MoveTweens(benchmark::State& state) {
    Host host;
    // Each tween moves the transform of its own object, so the cost includes writing positions,
    // not only a float as in BM_ValueTweens.
    for (int i = 0; i < state.range(0); ++i)
        Tweens::Move(host.engine->CreateGameObject("Flight")->transform(), Vector3(1.f, 2.f, 3.f), 1000.f);
    host.engine->Step();
    for (auto _ : state) host.engine->Step();
    PerItem(state);
}
BENCHMARK(BM_MoveTweens)->Apply(Sizes);

void BM_KillAllTweens(benchmark::State& state) {
    Host host;
    std::vector<float> values(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        // Each pass kills its tweens, so the next one starts a new set while timing is paused.
        StartValueTweens(values);
        state.ResumeTiming();
        host.engine->Tweens().KillAll(false);
    }
    PerItem(state);
}
BENCHMARK(BM_KillAllTweens)->Apply(Sizes);

// N tasks waiting on one token, cancelled at once.
void BM_CancelPendingTasks(benchmark::State& state) {
    Host host;
    for (auto _ : state) {
        state.PauseTiming();
        // A cancelled source cannot serve another round, so each pass makes its own.
        auto source = std::make_unique<CancellationTokenSource>();
        std::vector<Task<>> tasks;
        tasks.reserve(static_cast<std::size_t>(state.range(0)));
        // The tasks are kept instead of forgotten, so their destruction can be moved to the paused
        // part below.
        for (int i = 0; i < state.range(0); ++i) tasks.push_back(WaitLong(source->Token()));
        state.ResumeTiming();
        source->Cancel();
        // Timed with the cancel, so tasks that finish only when the engine next steps are
        // included.
        host.engine->Step();
        state.PauseTiming();
        // The tasks are destroyed before the source whose token they were given.
        tasks.clear();
        source.reset();
        state.ResumeTiming();
    }
    PerItem(state);
}
BENCHMARK(BM_CancelPendingTasks)->Apply(Sizes);

}  // namespace
