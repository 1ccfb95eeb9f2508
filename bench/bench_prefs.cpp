// The cost of saving: one preference write of a large record, and a record's JSON round trip.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/storage/record.hpp"
#include "platform/storage/sqlite_pref_store.hpp"

#include "temp_dir.hpp"

namespace {
namespace fs = std::filesystem;


// Kept contiguous from 0 because the round trip benchmark casts i % 3 straight to a Kind.
enum class Kind { Guppy = 0, Carnivore = 1, Star = 2 };

struct Fish {
  int id = 0;
  Kind kind = Kind::Guppy;
  float hunger = 0;
  float speed = 1.5f;
  platform::Vec2 pos;
  platform::Vec2 target;
  bool alive = true;
  std::string name;
  std::vector<int> drops;
  // One list of names serves both write_record and read_record, hence the non-const reference:
  // writing reads through it, reading assigns through it.
  template <class V>
  void fields(V& v) {
    v("id", id);
    v("kind", kind);
    v("hunger", hunger);
    v("speed", speed);
    v("pos", pos);
    v("target", target);
    v("alive", alive);
    v("name", name);
    v("drops", drops);
  }
};

struct Tank {
  int money = 200;
  double time = 0;
  std::vector<Fish> fish;
  template <class V>
  void fields(V& v) {
    v("money", money);
    v("time", time);
    v("fish", fish);
  }
};

void BM_SqliteSetString20KB(benchmark::State& state) {
  // Declared before the store so that it is destroyed after it.
  bench::TempDir dir;
  // No options are passed, so the write runs inside set_string and is timed whole.
  platform::SqlitePrefStore store((dir.path() / "prefs.db").string());
  std::string value;
  while (value.size() < 20 * 1024) value += R"({"id":17,"kind":1,"hunger":0.35,"pos":{"x":-3.25,"y":1.5}}@)";
  // The loop overshoots: 348 pieces of 59 bytes make 20532, cut here to exactly 20480, which may
  // split the last piece.
  value.resize(20 * 1024);
  for (auto _ : state) store.set_string("GameManagerData-0", value);
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(value.size()));
}
BENCHMARK(BM_SqliteSetString20KB);

void BM_RecordWriteRead40Entries(benchmark::State& state) {
  Tank tank;
  for (int i = 0; i < 40; ++i) {
    Fish f;
    f.id = i;
    f.kind = Kind(i % 3);
    f.hunger = 0.01f * float(i);
    // Fish 10 gets pos (-3.3, 2.7) and, swapped, target (2.7, -3.3).
    f.pos = {float(i) * 0.37f - 7.f, float(i % 7) * 0.9f};
    f.target = {f.pos.y, f.pos.x};
    f.name = "fish " + std::to_string(i);
    f.drops = {i, i * 2, i * 3};
    tank.fish.push_back(f);
  }
  for (auto _ : state) {
    std::string text = platform::write_record(tank);
    // A new Tank each round makes the read fill an empty list, so growing it is timed too.
    Tank back;
    bool ok = platform::read_record(text, back);
    benchmark::DoNotOptimize(ok);
    benchmark::DoNotOptimize(back.fish.data());
  }
}
BENCHMARK(BM_RecordWriteRead40Entries);

}  // namespace

BENCHMARK_MAIN();
