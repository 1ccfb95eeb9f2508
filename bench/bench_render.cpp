// Drawing cost of the window backend with SDL's software renderer into an offscreen surface: a
// level-sized scene of 60 objects per frame, the one-off rasterising of a sprite's art, and the
// first drawn frame of a real level, when every picture it shows is rasterised.
#include <benchmark/benchmark.h>

#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "content/scene_catalogue.hpp"
#include "foundation/global.hpp"
#include "level/game_manager.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/random.hpp"
#include "platform/storage/memory_pref_store.hpp"
#include "platform/graphics/renderer.hpp"
#include "platform/sdl/art_rasterizer.hpp"
#include "platform/sdl/font_library.hpp"
#include "platform/sdl/scene_drawer.hpp"
#include "platform/sdl/test_card.hpp"
#include "level_tank.hpp"
#include "tank/fish/zj_fish_type.hpp"

namespace {

using namespace platform;
using namespace platform::sdl;

void BM_DrawLevelFrame(benchmark::State& state) {
  FontLibrary::Lookup files = FontLibrary::locate("");
  if (!files.ok()) {
    state.SkipWithError(files.error.c_str());
    return;
  }
  Engine engine;
  TestCard::build(engine, int(state.range(0)));
  SurfacePtr target(SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_RGBA32));
  RendererPtr renderer(SDL_CreateSoftwareRenderer(target.get()));
  FontLibrary fonts(files);
  SceneDrawer drawer(renderer.get(), fonts);
  engine.step(1.0 / 60);
  drawer.draw(engine, collect_draw_list(engine));  // the textures are made once, before timing
  std::size_t items = 0;
  for (auto _ : state) {
    std::vector<DrawItem> list = collect_draw_list(engine);
    items = list.size();
    drawer.draw(engine, list);
    SDL_RenderPresent(renderer.get());
  }
  state.counters["items"] = double(items);
  state.counters["frames_per_s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_DrawLevelFrame)->Arg(60)->Unit(benchmark::kMillisecond);

void BM_RasteriseFish(benchmark::State& state) {
  auto fish = TestCard::fish_sprite();
  ArtRasterizer raster;
  int px = int(state.range(0));
  for (auto _ : state) {
    SurfacePtr s = raster.rasterize(*fish->art, px, px * 56 / 90);
    benchmark::DoNotOptimize(s.get());
  }
}
BENCHMARK(BM_RasteriseFish)->Arg(90)->Arg(180)->Unit(benchmark::kMillisecond);

// The adventure's first level as it opens, drawn by a drawer with nothing cached yet. The time
// is the worst of its first frames, drawn a frame interval apart until every picture is exact:
// the stall a player sees if rasterising is not spread.
void BM_FirstDrawnFrameOfALevel(benchmark::State& state) {
  FontLibrary::Lookup files = FontLibrary::locate("");
  if (!files.ok()) {
    state.SkipWithError(files.error.c_str());
    return;
  }
  Engine engine;
  engine.screen().resize(1280, 720);
  if (!bench::OpenLevel(engine)) {
    state.SkipWithError("no level scene");
    return;
  }
  SurfacePtr target(SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_RGBA32));
  RendererPtr renderer(SDL_CreateSoftwareRenderer(target.get()));
  FontLibrary fonts(files);
  std::size_t items = 0;
  double first = 0, frames = 0;
  for (auto _ : state) {
    SceneDrawer drawer(renderer.get(), fonts);
    drawer.set_raster_budget_ms(double(state.range(0)));
    double worst = 0;
    for (int frame = 0; frame < 120; ++frame) {
      std::vector<DrawItem> list = collect_draw_list(engine);
      items = list.size();
      std::size_t made = drawer.texture_count();
      const auto start = std::chrono::steady_clock::now();
      drawer.draw(engine, list);
      const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
      SDL_RenderPresent(renderer.get());
      worst = std::max(worst, s);
      if (frame == 0) first += s;
      if (frame > 0 && !drawer.rasterising() && drawer.texture_count() == made) break;
      frames += 1;
      std::this_thread::sleep_for(std::chrono::milliseconds(16));
    }
    state.SetIterationTime(worst);
  }
  state.counters["items"] = double(items);
  state.counters["first_frame_ms"] = first * 1000 / double(state.iterations());
  state.counters["frames_until_exact"] = frames / double(state.iterations());
}
// Argument: the drawer's rasterising budget per frame in ms (0: none, everything at once; 6: as
// the window draws).
BENCHMARK(BM_FirstDrawnFrameOfALevel)->Arg(0)->Arg(6)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

// The window's own heap (this process's malloc: engine, game and the drawer's pictures, which the
// software renderer keeps in the heap too) while a busy level (40 fish, 30 coins, 3 pets, 2
// aliens) is played and drawn at 1280 x 720 for 10 s. The time is one played and drawn frame.
void BM_BusyLevelHeap(benchmark::State& state) {
  FontLibrary::Lookup files = FontLibrary::locate("");
  if (!files.ok()) {
    state.SkipWithError(files.error.c_str());
    return;
  }
  auto heap_mb = [] {
    struct mallinfo2 m = mallinfo2();
    return double(m.uordblks + m.hblkhd) / (1024.0 * 1024.0);
  };
  double peak = 0, at_end = 0;
  for (auto _ : state) {
    Engine engine;
    engine.screen().resize(1280, 720);
    if (!bench::OpenLevel(engine)) {
      state.SkipWithError("no level scene");
      return;
    }
    bench::FillTank(engine, {40, 30, 3, 2});
    SurfacePtr target(SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_RGBA32));
    RendererPtr renderer(SDL_CreateSoftwareRenderer(target.get()));
    FontLibrary fonts(files);
    SceneDrawer drawer(renderer.get(), fonts);
    for (int frame = 0; frame < 600; ++frame) {
      engine.step(1.0 / 60);
      drawer.draw(engine, collect_draw_list(engine));
      SDL_RenderPresent(renderer.get());
      if (frame % 10 == 0) peak = std::max(peak, heap_mb());
    }
    at_end = heap_mb();
  }
  Global::isGamePaused = false;
  state.counters["heap_peak_MB"] = peak;
  state.counters["heap_at_end_MB"] = at_end;
}
BENCHMARK(BM_BusyLevelHeap)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
