// Start-up as the headless game does it, up to the first frame of the menu: the catalogue built
// from nothing (its art, templates and sounds), the saved game opened, the face chosen, the menu
// scene built and one frame played. Each iteration starts from an unloaded catalogue and a fresh
// engine; the saved game is the one the last iteration left, as for a returning player.
// The process's own loading (the shared libraries) comes before main and is not counted.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "content/scene_catalogue.hpp"
#include "foundation/asset_manager.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/random.hpp"
#include "platform/storage/sqlite_pref_store.hpp"
#include "platform/ui/font_metrics.hpp"

#include "temp_dir.hpp"

namespace {
namespace fs = std::filesystem;


void BM_StartToFirstMenuFrame(benchmark::State& state) {
  bench::TempDir dir("aq-bench-start");
  const std::string db = (dir.path() / "prefs.sqlite").string();
  for (auto _ : state) {
    AssetManager::Unload();
    platform::Random::seed(1);
    auto engine = std::make_unique<platform::Engine>();
    engine->screen().resize(1280, 720);
    platform::SqlitePrefStore::Options options;
    options.background_writes = true;
    auto prefs = std::make_shared<platform::SqlitePrefStore>(db, options);
    engine->set_prefs(prefs);
    platform::FontMetrics::use(platform::FontFiles::locate(""));
    content::register_scenes();
    if (!engine->load_scene_now("MainScene")) throw std::runtime_error("no menu scene");
    engine->step(1.0 / 60);
    // Closing is not start-up.
    state.PauseTiming();
    engine.reset();
    prefs.reset();
    state.ResumeTiming();
  }
}
// The first run in the process is the real start: nothing made yet (the synthesised sounds are
// kept for the run once made). Later runs show what a rebuilt catalogue costs.
BENCHMARK(BM_StartToFirstMenuFrame)->Name("BM_StartToFirstMenuFrame/cold")->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartToFirstMenuFrame)->Name("BM_StartToFirstMenuFrame/warm")->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
