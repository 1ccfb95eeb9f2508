// Cost of the frame loop itself: one frame with many active objects carrying an empty behaviour.
#include <benchmark/benchmark.h>

#include "platform/core/engine.hpp"

namespace {
struct Empty : platform::Behaviour {
  void on_update() override {}
};

void BM_FrameWithEmptyBehaviours(benchmark::State& state) {
  platform::Engine engine;
  for (int i = 0; i < state.range(0); ++i) engine.create_object("Obj").add_component<Empty>();
  engine.step(1.0 / 60);
  for (auto _ : state) engine.step(1.0 / 60);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameWithEmptyBehaviours)->Arg(1000);
}  // namespace

BENCHMARK_MAIN();
