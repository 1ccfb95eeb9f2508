// The cost of one save of a full tank (40 fish, 30 coins, pellets and an alien), the work the
// level does every 6 s inside a frame: against the 16.7 ms of a frame at 60 per second.
// Measured with the in-memory store (record making alone), with the SQLite store writing inside
// the call, and with the SQLite store writing on its own thread as the game runs it.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "content/scene_catalogue.hpp"
#include "foundation/data_manager.hpp"
#include "level/game_manager.hpp"
#include "platform/core/engine.hpp"
#include "platform/storage/memory_pref_store.hpp"
#include "platform/core/random.hpp"
#include "platform/storage/sqlite_pref_store.hpp"
#include "tank/fish/zj_fish.hpp"
#include "tank/fish/zj_fish_type.hpp"

#include "temp_dir.hpp"

namespace {
namespace fs = std::filesystem;
using platform::GameObject;


GameManager& FullTank(platform::Engine& engine) {
  platform::Random::seed(3);
  content::register_scenes();
  if (!engine.load_scene_now("RiskLV1")) throw std::runtime_error("no level scene");
  engine.step(1.0 / 60);
  GameManager& gm = *engine.find("GameManager")->get_component<GameManager>();
  gm.isLevelFail = true;  // the tank stays as made: nothing starves, nothing is tapped
  for (int i = static_cast<int>(gm.zjFishList.size()); i < 40; ++i) {
    auto type = static_cast<ZJFishType>(i % 11);
    GameObject* go = gm.CreateZJFish(type, {-3.f + (i % 10) * 0.6f, -1.f + (i / 10) * 0.6f}, Direction::Left, false,
                                     false, 0, 0, {}, 50, 0, false, nullptr);
    // A quarter are aquarium fish, carrying their purchase record as nested text.
    if (ZJFish* f = go ? go->get_component<ZJFish>() : nullptr; f && i % 4 == 0) {
      f->isXNiLevelFish = true;
      f->xniFishData.name = "Fish number " + std::to_string(i);
    }
  }
  for (int i = 0; i < 30; ++i)
    gm.CreateJingBi(static_cast<JingBiType>(i % 9), {-3.f + (i % 10) * 0.6f, 1.f + (i / 10) * 0.4f}, 10 + i, true);
  for (int i = 0; i < 6; ++i) gm.CreateShiWu(ShiWuType::Little, {-2.f + i * 0.7f, 2.f}, true);
  gm.ShowBlueAlien({1, 1});
  engine.step(1.0 / 60);
  return gm;
}

void BM_KeepFullTank_MemoryStore(benchmark::State& state) {
  platform::Engine engine;
  engine.set_prefs(std::make_shared<platform::MemoryPrefStore>());
  GameManager& gm = FullTank(engine);
  for (auto _ : state) gm.KeepGameManagerData();
  state.counters["record_bytes"] = static_cast<double>(DataManager::ObtainGameManagerData(GameMode::Risk).size());
}
BENCHMARK(BM_KeepFullTank_MemoryStore)->Unit(benchmark::kMillisecond);

void BM_KeepFullTank_SqliteStore(benchmark::State& state) {
  bench::TempDir dir("aq-bench-save");
  platform::Engine engine;
  engine.set_prefs(std::make_shared<platform::SqlitePrefStore>((dir.path() / "prefs.sqlite").string()));
  GameManager& gm = FullTank(engine);
  for (auto _ : state) gm.KeepGameManagerData();
  state.counters["record_bytes"] = static_cast<double>(DataManager::ObtainGameManagerData(GameMode::Risk).size());
}
BENCHMARK(BM_KeepFullTank_SqliteStore)->Unit(benchmark::kMillisecond);

// As the game runs it: the file is written on the store's own thread, so the frame pays for the
// record and the hand-over only. Each save is timed alone: one comes every 6 s in play, and the
// writer is done long before the next one (the wait for it is not counted).
void BM_KeepFullTank_SqliteStoreInBackground(benchmark::State& state) {
  bench::TempDir dir("aq-bench-save");
  platform::SqlitePrefStore::Options options;
  options.background_writes = true;
  auto store = std::make_shared<platform::SqlitePrefStore>((dir.path() / "prefs.sqlite").string(), options);
  platform::Engine engine;
  engine.set_prefs(store);
  GameManager& gm = FullTank(engine);
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    gm.KeepGameManagerData();
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    store->flush();
  }
  state.counters["record_bytes"] = static_cast<double>(DataManager::ObtainGameManagerData(GameMode::Risk).size());
}
// The writer looks every few milliseconds and each save waits for it: a fixed count of saves.
BENCHMARK(BM_KeepFullTank_SqliteStoreInBackground)->UseManualTime()->Iterations(500)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
