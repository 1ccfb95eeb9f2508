// One frame of a real level scene (the adventure's first level, built by the game's own builder)
// with a prepared tank: the whole engine loop with the game's behaviours, physics, layout and
// animation, headless. A frame at 60 per second has 16.7 ms; a thousand times real time is
// 16.7 us.
//
// The tank changes as it plays (aliens eat fish, coins sink and fade), so it is rebuilt outside
// the timing every few seconds of play; every timed frame sees a tank close to the prepared one.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>

#include "content/scene_catalogue.hpp"
#include "foundation/global.hpp"
#include "level/game_manager.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/random.hpp"
#include "platform/physics/physics_system.hpp"
#include "platform/storage/memory_pref_store.hpp"
#include "tank/fish/zj_fish_type.hpp"
#include "level_tank.hpp"

namespace {

constexpr double kFrame = 1.0 / 60;
constexpr int kFramesPerTank = 300;  // 5 s of play, then a fresh tank

using bench::Tank;

// A fresh engine with the level loaded and the tank filled.
std::unique_ptr<platform::Engine> Prepare(const Tank& tank) {
  auto engine = std::make_unique<platform::Engine>();
  if (!bench::OpenLevel(*engine)) throw std::runtime_error("no level scene");
  bench::FillTank(*engine, tank);
  engine->step(kFrame);
  return engine;
}

// Out of line so that a profiler can count the timed frames alone.
[[gnu::noinline]] void PlayFrame(platform::Engine& engine) { engine.step(kFrame); }

void RunLevel(benchmark::State& state, const Tank& tank) {
  auto engine = Prepare(tank);
  int played = 0;
  for (auto _ : state) {
    if (played == kFramesPerTank) {
      state.PauseTiming();
      engine.reset();
      engine = Prepare(tank);
      played = 0;
      state.ResumeTiming();
    }
    PlayFrame(*engine);
    ++played;
  }
  state.counters["objects"] = static_cast<double>(engine->all_objects().size());
  state.counters["contacts"] = static_cast<double>(engine->system<platform::PhysicsSystem>()->contact_count());
  state.counters["x_real_time"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * kFrame, benchmark::Counter::kIsRate);
  Global::isGamePaused = false;
}

// 40 fish, 30 coins, 3 pets, 2 aliens.
void BM_BusyLevel(benchmark::State& state) { RunLevel(state, {40, 30, 3, 2}); }
BENCHMARK(BM_BusyLevel)->Unit(benchmark::kMicrosecond);

// The level as it opens: its own starting fish and nothing else.
void BM_EmptyLevel(benchmark::State& state) { RunLevel(state, {}); }
BENCHMARK(BM_EmptyLevel)->Unit(benchmark::kMicrosecond);

// Fish alone, to see the cost grow with their number.
void BM_LevelWithFish(benchmark::State& state) {
  RunLevel(state, {static_cast<int>(state.range(0)), 0, 0, 0});
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_LevelWithFish)->Arg(25)->Arg(50)->Arg(100)->Arg(200)->Unit(benchmark::kMicrosecond)->Complexity();

}  // namespace

// AQ_PROFILE_FRAMES=N runs each level benchmark for exactly N frames, so that an instruction
// count under a profiler compares like with like between builds.
int main(int argc, char** argv) {
  if (const char* frames = std::getenv("AQ_PROFILE_FRAMES")) {
    const long n = std::atol(frames);
    benchmark::RegisterBenchmark("Profile/BusyLevel", BM_BusyLevel)->Iterations(n);
    benchmark::RegisterBenchmark("Profile/EmptyLevel", BM_EmptyLevel)->Iterations(n);
    benchmark::RegisterBenchmark("Profile/LevelWith200Fish", [](benchmark::State& s) {
      RunLevel(s, {200, 0, 0, 0});
    })->Iterations(n);
    benchmark::RegisterBenchmark("Profile/LevelWith100Fish", [](benchmark::State& s) {
      RunLevel(s, {100, 0, 0, 0});
    })->Iterations(n);
    benchmark::RegisterBenchmark("Profile/LevelWith50Fish", [](benchmark::State& s) {
      RunLevel(s, {50, 0, 0, 0});
    })->Iterations(n);
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
