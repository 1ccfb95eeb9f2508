// One fixed physics step with moving trigger colliders: body integration, broad and narrow
// phase, contact bookkeeping and handler calls.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "platform/physics/box_collider_2d.hpp"
#include "platform/physics/circle_collider_2d.hpp"
#include "platform/core/engine.hpp"
#include "platform/physics/physics_system.hpp"
#include "platform/core/random.hpp"
#include "platform/physics/rigidbody_2d.hpp"

namespace {

using namespace platform;

class Counter : public Behaviour {
 public:
  void on_trigger_enter(Collider2D&) override { ++events; }
  void on_trigger_stay(Collider2D&) override { ++events; }
  void on_trigger_exit(Collider2D&) override { ++events; }
  long events = 0;
};

// A tank-sized field (19 x 11 units, as the default camera shows) at constant density, so the
// work per collider stays the same as the count grows.
void BM_PhysicsStep(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  const float scale = std::sqrt(count / 500.f);
  Engine engine;
  Random::seed(7);
  std::vector<Rigidbody2D*> bodies;
  for (int i = 0; i < count; ++i) {
    GameObject& go = engine.create_object("Mover");
    go.transform().set_position({Random::range(-9.5f, 9.5f) * scale, Random::range(-5.5f, 5.5f) * scale});
    go.transform().set_rotation_z(Random::range(0.f, 360.f));
    if (i % 2) go.add_component<CircleCollider2D>(0.3f).is_trigger = true;
    else go.add_component<BoxCollider2D>(Vec2{0.6f, 0.4f}).is_trigger = true;
    go.add_component<Counter>();
    auto& body = go.add_component<Rigidbody2D>(RigidbodyType2D::Kinematic);
    body.velocity = {Random::range(-2.f, 2.f), Random::range(-2.f, 2.f)};
    body.angular_velocity = 30;
    bodies.push_back(&body);
  }
  auto* physics = engine.system<PhysicsSystem>();
  physics->fixed_step(0.02f);  // warm the scratch buffers
  int steps = 0;
  for (auto _ : state) {
    physics->fixed_step(0.02f);
    // Turn back now and then so the field keeps its density.
    if (++steps % 50 == 0)
      for (auto* b : bodies) b->velocity = b->velocity * -1.f;
  }
  state.counters["contacts"] = static_cast<double>(physics->contact_count());
  state.SetComplexityN(count);
}
BENCHMARK(BM_PhysicsStep)->Arg(500)->RangeMultiplier(2)->Range(125, 4000)->Complexity(benchmark::oN);

}  // namespace

BENCHMARK_MAIN();
