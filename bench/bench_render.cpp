// Drawing cost of the window backend with SDL's software renderer into an offscreen surface: a
// level-sized scene of 60 objects per frame, and the one-off rasterising of a sprite's art.
#include <benchmark/benchmark.h>

#include "platform/core/engine.hpp"
#include "platform/graphics/renderer.hpp"
#include "platform/sdl/art_rasterizer.hpp"
#include "platform/sdl/font_library.hpp"
#include "platform/sdl/scene_drawer.hpp"
#include "platform/sdl/test_card.hpp"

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

}  // namespace

BENCHMARK_MAIN();
