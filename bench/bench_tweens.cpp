// One frame of 200 running tweens of the kinds a busy tank has going at once.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/core/engine.hpp"
#include "platform/graphics/renderer.hpp"
#include "platform/animation/tween_system.hpp"
#include "platform/animation/tweens.hpp"

namespace {

void BM_FrameOf200Tweens(benchmark::State& state) {
  platform::Engine engine;
  std::vector<platform::GameObject*> objects;
  for (int i = 0; i < 50; ++i) {
    auto& go = engine.create_object("Coin");
    auto& r = go.add_component<platform::Renderer>();
    // Endless, so the count stays at 200 however long the benchmark runs.
    platform::Tweens::move(go.transform(), {float(i), 3, 0}, 2).set_loops(-1, platform::LoopType::Yoyo);
    platform::Tweens::fade(r, 0, 1).set_loops(-1, platform::LoopType::Yoyo);
    platform::Tweens::scale(go.transform(), 1.5f, 0.5f).set_ease(platform::Ease::OutBack).set_loops(-1);
    platform::Sequence seq = platform::Tweens::sequence(&go);
    seq.append(platform::Tweens::rotate(go.transform(), 30, 0.5f)).append_interval(0.2f).append_callback([] {});
    seq.set_loops(-1);
  }
  auto* sys = engine.system<platform::TweenSystem>();
  engine.step(1.0 / 60);
  for (auto _ : state) sys->frame_update(1.f / 60, 1.f / 60);
  state.counters["tweens"] = static_cast<double>(sys->running_count());
}
BENCHMARK(BM_FrameOf200Tweens);

}  // namespace

BENCHMARK_MAIN();
