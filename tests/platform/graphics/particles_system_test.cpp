/*
 * Drives a particle emitter frame by frame and checks its counts, motion, random draws and draw
 * items. Tests of timed emission set fields directly, run one starting frame in which nothing is
 * emitted by rate or burst, and then count: at 10 a second, half a second later 5 have appeared.
 * emit() bypasses that clock and adds particles at once. Settings persist within a test, so
 * stop(), clear() and play() separate one stage from the next.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "platform/core/behaviour.hpp"
#include "platform/core/engine.hpp"
#include "platform/graphics/particle_driver.hpp"
#include "platform/graphics/particle_system.hpp"
#include "platform/core/random.hpp"
#include "platform/graphics/renderer.hpp"
#include "platform/core/time.hpp"

using platform::DrawItem;
using platform::ParticleSystem;
using platform::Vec2;
using platform::Vec3;
using Burst = ParticleSystem::Burst;

namespace {
constexpr double kFrame = 1.0 / 60;

class ParticleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Adding the component already starts it playing, before a test has changed any field.
    ps = &engine.create_object("Bubbles").add_component<ParticleSystem>();
    ps->start_lifetime = 100;  // nothing dies unless a test says so
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) engine.step(kFrame);
  }
  void seconds(double s) { frames(int(std::lround(s * 60))); }

  platform::Engine engine;
  // Points to a component that engine owns; not to be used once its object is destroyed and a
  // frame has run.
  ParticleSystem* ps = nullptr;
};

// Configures its emitter in its start call, as the game's bubble effect does.
class Configure : public platform::Behaviour {
 protected:
  void on_start() override {
    auto* p = game_object().get_component<ParticleSystem>();
    p->rate_over_time = 0;
    p->bursts = {Burst{0, 2}};
  }
};

// Makes an emitter during its first frame call.
class Spawner : public platform::Behaviour {
 public:
  ParticleSystem* made = nullptr;

 protected:
  void on_update() override {
    if (made) return;
    auto& go = game_object().engine().create_object("Made");
    made = &go.add_component<ParticleSystem>();
    made->bursts = {Burst{0, 50}};  // what the template says before its owner configures it
    go.add_component<Configure>();
  }
};
}  // namespace

TEST_F(ParticleTest, PlaysOnAwakeAndFirstEmitsOnTheNextFrame) {
  EXPECT_TRUE(ps->is_playing());
  frames(1);
  EXPECT_EQ(ps->particle_count(), 0);
  frames(6);
  EXPECT_EQ(ps->particle_count(), 1);  // 10 a second

  // Made during a frame and configured in its start call: the defaults never emit.
  auto& spawner = engine.create_object("Spawner").add_component<Spawner>();
  frames(1);
  ASSERT_NE(spawner.made, nullptr);
  EXPECT_EQ(spawner.made->particle_count(), 0);
  frames(1);
  // Configure's start call has run before the first emission, so its burst of 2 has replaced the
  // 50, and its rate of 0 adds nothing later.
  EXPECT_EQ(spawner.made->particle_count(), 2);
  frames(60);
  EXPECT_EQ(spawner.made->particle_count(), 2);
}

TEST_F(ParticleTest, CountOverTimeFollowsRateLifetimeAndCap) {
  struct Case {
    float rate;
    int max;
    float lifetime;
    double seconds;
    int count;
  };
  // With a lifetime of 0.55, the particles alive at 2 s are those born from 1.5 to 2.0, which is
  // 6. A rate of 0.5 has built up only half a particle after 1 s, so none appears. 120 a second
  // needs two per frame. Zero and negative rates and a cap of 0 give none.
  for (Case c : {Case{10, 1000, 100, 1, 10}, Case{10, 5, 100, 1, 5}, Case{10, 1000, 0.55f, 2, 6},
                 Case{0.5f, 1000, 100, 1, 0}, Case{0.5f, 1000, 100, 4, 2}, Case{3, 4, 100, 3, 4},
                 Case{120, 1000, 100, 0.5, 60}, Case{0, 1000, 100, 2, 0}, Case{10, 0, 100, 1, 0},
                 Case{-5, 1000, 100, 1, 0}}) {
    ps->stop();
    ps->clear();
    ps->rate_over_time = c.rate;
    ps->max_particles = c.max;
    ps->start_lifetime = c.lifetime;
    ps->duration = 100;
    ps->play();
    // The starting frame emits nothing, so the seconds that follow are counted from zero.
    frames(1);
    seconds(c.seconds);
    EXPECT_EQ(ps->particle_count(), c.count)
        << "rate " << c.rate << " max " << c.max << " lifetime " << c.lifetime << " after " << c.seconds;
  }
  // A dead particle frees its place under the cap at once.
  ps->stop();
  ps->clear();
  ps->rate_over_time = 10;
  ps->max_particles = 3;
  ps->start_lifetime = 1;
  ps->play();
  frames(1);
  seconds(5);
  EXPECT_EQ(ps->particle_count(), 3);
}

TEST_F(ParticleTest, BurstsFireAtTheirTimesInEveryCycleUpToTheCap) {
  ps->rate_over_time = 0;
  ps->duration = 1;
  ps->looping = true;
  // The second burst fires 3 particles twice, at 0.5 s and again 0.25 s later.
  ps->bursts = {Burst{0, 5}, Burst{0.5f, 3, 2, 0.25f}};
  frames(1);  // the starting frame
  struct Step {
    int frames;
    int count;
  };
  // The steps end at frames 1, 27, 33, 48 and 63 after the start: 5 at once, still 5 at 0.45 s, 8
  // after 0.5 s, 11 after 0.75 s, and 16 once the next cycle repeats the first burst.
  for (Step s : {Step{1, 5}, Step{26, 5}, Step{6, 8}, Step{15, 11}, Step{15, 16}}) {
    frames(s.frames);
    EXPECT_EQ(ps->particle_count(), s.count) << "at frame " << engine.time().frame;
  }
  ps->max_particles = 18;
  // Another second would add 11 to the 16 already there; the cap admits only 2.
  seconds(1);
  EXPECT_EQ(ps->particle_count(), 18);

  ps->stop();
  ps->clear();
  ps->emit(4);  // at once, even while stopped
  EXPECT_EQ(ps->particle_count(), 4);
}

TEST_F(ParticleTest, ParticlesExpireAtTheEndOfTheirLifetime) {
  ps->rate_over_time = 0;
  ps->start_lifetime = 1;
  ps->emit(3);
  // 58 frames fall short of the 60-frame lifetime and 61 pass it, which leaves room for rounding
  // in the summed age.
  frames(58);
  EXPECT_EQ(ps->particle_count(), 3);
  frames(3);
  EXPECT_EQ(ps->particle_count(), 0);

  ps->start_lifetime = {0.5f, 1.5f};
  ps->emit(50);
  seconds(0.45);
  EXPECT_EQ(ps->particle_count(), 50);
  seconds(0.6);
  // At 63 frames, or 1.05 s, lifetimes drawn evenly from 0.5 to 1.5 leave about 22 of 50 alive;
  // the bounds are wide because the draws are random.
  int mid = ps->particle_count();
  EXPECT_GT(mid, 10);
  EXPECT_LT(mid, 40);
  seconds(0.5);
  EXPECT_EQ(ps->particle_count(), 0);
}

TEST_F(ParticleTest, StopLetsLiveParticlesFinishAndClearRemovesThem) {
  ps->start_lifetime = 1;
  frames(1);
  seconds(0.95);
  ps->stop();
  EXPECT_FALSE(ps->is_playing());
  EXPECT_FALSE(ps->is_emitting());
  EXPECT_TRUE(ps->is_alive());
  int at_stop = ps->particle_count();
  // 0.95 s at 10 a second is 9.5, and the half particle does not count.
  EXPECT_EQ(at_stop, 9);
  // At 1.45 s the particles born up to 0.4 s have expired, while those born from 0.5 s on remain.
  seconds(0.5);
  EXPECT_GT(ps->particle_count(), 0);
  EXPECT_LT(ps->particle_count(), at_stop);
  seconds(0.6);
  EXPECT_EQ(ps->particle_count(), 0);
  EXPECT_FALSE(ps->is_alive());

  ps->play();
  frames(1);
  seconds(0.5);
  ps->clear();
  EXPECT_EQ(ps->particle_count(), 0);
  EXPECT_TRUE(ps->is_emitting());  // clearing does not stop emission
  seconds(0.5);
  // Only emissions since the clear are left; without it there would be 10.
  EXPECT_EQ(ps->particle_count(), 5);
}

TEST_F(ParticleTest, NonLoopingSystemEmitsForItsDurationOnly) {
  struct Case {
    bool looping;
    int after_three_seconds;
  };
  // The lifetime of 5 outlasts the 3 seconds, so the count equals all that was emitted: one cycle
  // of 10 or three.
  for (Case c : {Case{false, 10}, Case{true, 30}}) {
    ps->stop();
    ps->clear();
    ps->looping = c.looping;
    ps->duration = 1;
    ps->start_lifetime = 5;
    ps->play();
    frames(1);
    seconds(3);
    EXPECT_EQ(ps->particle_count(), c.after_three_seconds) << c.looping;
    EXPECT_EQ(ps->is_emitting(), c.looping);
    EXPECT_TRUE(ps->is_playing());  // the non-looping one still has live particles
  }
  ps->looping = false;
  ps->stop();
  ps->clear();
  ps->play();
  frames(1);
  // The last particle is born at 1 s and dies at 6 s; only then does a non-looping system stop
  // playing by itself.
  seconds(6.1);
  EXPECT_EQ(ps->particle_count(), 0);
  EXPECT_FALSE(ps->is_playing());
  ps->play();  // plays again from the start
  frames(1);
  seconds(0.5);
  EXPECT_EQ(ps->particle_count(), 5);
}

TEST_F(ParticleTest, ZeroTimeScaleFreezesUnlessOnUnscaledTime) {
  ps->start_speed = 1;
  // Not a multiple of the 0.1 s between emissions, so a death never falls on the same frame as a
  // birth and the later count is steady.
  ps->start_lifetime = 0.95f;
  frames(1);
  seconds(0.5);
  auto before = ps->particles();
  platform::Time::set_time_scale(0);
  seconds(2);
  ASSERT_EQ(ps->particle_count(), int(before.size()));
  for (std::size_t i = 0; i < before.size(); ++i) {
    EXPECT_EQ(ps->particles()[i].position, before[i].position);
    EXPECT_EQ(ps->particles()[i].age, before[i].age);
  }
  ps->use_unscaled_time = true;
  seconds(2);
  EXPECT_EQ(ps->particle_count(), 10);  // steady at rate times lifetime
  EXPECT_GT(ps->particles().front().position.y, before.back().position.y);
}

TEST_F(ParticleTest, MovementFollowsSpeedDirectionAndGravity) {
  ps->rate_over_time = 0;
  ps->start_speed = 2;
  ps->direction = 90;
  ps->emit(1);
  // Set after the first particle was emitted, yet both must fall alike: gravity is read while
  // particles move, not stored at birth.
  ps->gravity_modifier = 1;
  ps->emit(1);
  seconds(0.5);
  float t = float(30 * float(kFrame));
  // About 1 - 1.23 = -0.23; the tolerance allows for moving in frame-sized steps, which differs
  // from the exact curve by about 0.04.
  EXPECT_NEAR(ps->particles()[0].position.y, 2 * t - 0.5f * 9.81f * t * t, 0.05f);
  EXPECT_NEAR(ps->particles()[1].position.y, 2 * t - 0.5f * 9.81f * t * t, 0.05f);
  ps->gravity_modifier = 0;
  ps->clear();
  ps->emit(1);
  seconds(0.5);
  EXPECT_NEAR(ps->particles()[0].position.y, 1.0f, 1e-4f);
  EXPECT_NEAR(ps->particles()[0].position.x, 0.0f, 1e-4f);
  // The emitter's rotation turns the direction.
  ps->transform().set_rotation_z(90);
  ps->clear();
  ps->emit(1);
  // Direction 90 plus rotation 90 points along negative x at speed 2.
  EXPECT_NEAR(ps->particles()[0].velocity.x, -2.f, 1e-4f);
}

TEST_F(ParticleTest, ShapesPlaceAndAimParticles) {
  ps->rate_over_time = 0;
  ps->start_speed = 1;
  ps->shape = ParticleSystem::Shape::Box;
  // 4 wide and 0 high, centred on the emitter: x spans -2 to 2 and y stays exactly 0.
  ps->shape_scale = {4, 0};
  ps->spread_angle = 10;
  ps->emit(200);
  // Start beyond the opposite edges, so the first particle replaces both.
  float lo = 10, hi = -10;
  for (const auto& p : ps->particles()) {
    lo = std::min(lo, p.position.x), hi = std::max(hi, p.position.x);
    ASSERT_EQ(p.position.y, 0.f);
    float angle = std::atan2(p.velocity.y, p.velocity.x) * platform::mathf::rad2deg;
    // The spread applies to each side of the default upward direction, giving 80 to 100 degrees.
    ASSERT_GE(angle, 80 - 1e-3f);
    ASSERT_LE(angle, 100 + 1e-3f);
  }
  EXPECT_LT(lo, -1.8f);  // spread over the whole width
  EXPECT_GT(hi, 1.8f);
  EXPECT_GE(lo, -2.f);
  EXPECT_LE(hi, 2.f);

  ps->clear();
  ps->shape = ParticleSystem::Shape::Circle;
  ps->shape_radius = 0.5f;
  ps->emit(100);
  for (const auto& p : ps->particles()) {
    ASSERT_LE(p.position.length(), 0.5f + 1e-5f);
    // Outwards from the centre.
    float cross = p.position.x * p.velocity.y - p.position.y * p.velocity.x;
    // A zero cross product means velocity lies along the line from the centre, and the dot product
    // below rules out pointing inwards. spread_angle is still 10 here but must not turn the aim.
    ASSERT_NEAR(cross, 0.f, 1e-4f);
    ASSERT_GE(Vec2::dot(p.position, p.velocity), 0.f);
  }
}

TEST_F(ParticleTest, DeterministicAndLeavesTheGameRandomAlone) {
  auto run = [](std::uint64_t seed) {
    platform::Engine e;
    auto& p = e.create_object("B").add_component<ParticleSystem>();
    p.start_speed = {0.6f, 1.3f};
    p.start_size = {0.2f, 0.35f};
    p.shape = ParticleSystem::Shape::Box;
    p.random_seed = seed;
    // The emitter began playing when it was added, so it is restarted after its seed and ranges
    // are set.
    p.stop();
    p.play();
    for (int i = 0; i < 90; ++i) e.step(kFrame);
    return p.particles();
  };
  platform::Random::seed(5);
  auto a = run(0);
  float after_particles = platform::Random::value();
  platform::Random::seed(5);
  // The same first value with and without a particle run in between shows that the run drew
  // nothing from the shared generator.
  EXPECT_EQ(platform::Random::value(), after_particles);
  // The shared generator is now one draw further on than before the first run, and the particles
  // must still match.
  auto b = run(0);
  ASSERT_EQ(a.size(), b.size());
  ASSERT_FALSE(a.empty());
  for (std::size_t i = 0; i < a.size(); ++i) {
    EXPECT_EQ(a[i].position, b[i].position);
    EXPECT_EQ(a[i].size, b[i].size);
  }
  auto c = run(42), d = run(42), other = run(43);
  EXPECT_EQ(c.front().position, d.front().position);
  EXPECT_NE(c.front().position, other.front().position);
}

TEST_F(ParticleTest, CollectDrawsEachParticleWithLayerOrderAndFade) {
  ps->rate_over_time = 0;
  ps->sorting_layer = "GUI";
  ps->sorting_order = 30000;
  ps->start_size = 0.3f;
  ps->start_speed = 0;
  ps->start_lifetime = 1;
  ps->start_color = {0.5f, 1, 1, 1};
  ps->color_over_lifetime.enabled = true;
  ps->transform().set_position(Vec3{1, 2});
  ps->emit(2);
  seconds(0.5);
  auto items = platform::collect_draw_list(engine);
  ASSERT_EQ(items.size(), 2u);
  for (const DrawItem& it : items) {
    EXPECT_EQ(it.kind, DrawItem::Kind::Circle);
    EXPECT_EQ(it.sorting_layer, platform::SortingLayers::value_of("GUI"));
    EXPECT_EQ(it.sorting_order, 30000);
    EXPECT_EQ(it.size, (Vec2{0.3f, 0.3f}));
    EXPECT_EQ(it.position, (Vec2{1, 2}));
    // Halfway through its life alpha has faded from 1 to 0.5; one frame changes it by about 0.017,
    // hence the tolerance.
    EXPECT_NEAR(it.color.a, 0.5f, 0.02f);
    EXPECT_FLOAT_EQ(it.color.r, 0.5f);
  }
  // Both particles sit on the same spot, so the bounds are one particle wide.
  EXPECT_NEAR(ps->world_bounds().width, 0.3f, 1e-5f);

  // Local space follows the emitter; world space stays behind.
  ps->transform().set_position(Vec3{3, 2});
  EXPECT_EQ(platform::collect_draw_list(engine)[0].position, (Vec2{3, 2}));
  ps->simulation_space = ParticleSystem::Space::World;
  ps->clear();
  ps->emit(1);
  ps->transform().set_position(Vec3{0, 0});
  EXPECT_EQ(platform::collect_draw_list(engine)[0].position, (Vec2{3, 2}));

  auto bubble = std::make_shared<platform::Sprite>();
  bubble->name = "bubble";
  bubble->size = {1, 2};
  ps->sprite = bubble;
  items = platform::collect_draw_list(engine);
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0].kind, DrawItem::Kind::Sprite);
  EXPECT_EQ(items[0].sprite, bubble);
  // The particle size of 0.3 multiplies the sprite's 1 by 2, which keeps its proportions.
  EXPECT_EQ(items[0].size, (Vec2{0.3f, 0.6f}));

  ps->enabled = false;
  EXPECT_TRUE(platform::collect_draw_list(engine).empty());
}

TEST_F(ParticleTest, DeactivationClearsAndReactivationReplays) {
  frames(1);
  seconds(1);
  ASSERT_GT(ps->particle_count(), 0);
  ps->game_object().set_active(false);
  EXPECT_EQ(ps->particle_count(), 0);
  EXPECT_FALSE(ps->is_playing());
  seconds(1);
  EXPECT_EQ(ps->particle_count(), 0);
  ps->game_object().set_active(true);
  EXPECT_TRUE(ps->is_playing());
  frames(1);
  seconds(0.5);
  // Half a second's worth: reactivation restarts the clock and brings back none of the earlier
  // particles.
  EXPECT_EQ(ps->particle_count(), 5);

  ps->play_on_awake = false;
  ps->game_object().set_active(false);
  ps->game_object().set_active(true);
  EXPECT_FALSE(ps->is_playing());

  engine.destroy(&ps->game_object());
  // Destruction takes effect within a frame, after which the driver must no longer list the
  // system.
  frames(1);
  EXPECT_TRUE(engine.system<platform::ParticleDriver>()->systems().empty());
}

TEST_F(ParticleTest, BadSettingsGiveSaneParticlesNotACrash) {
  // The rate and the burst below both ask for far more than the cap, so the cap must bound the
  // count however much is due.
  ps->rate_over_time = 1e12f;
  ps->max_particles = 50;
  ps->duration = NAN;
  ps->start_speed = NAN;
  ps->start_size = {-1, -1};
  ps->bursts = {Burst{0, 2000000000}};
  frames(1);
  seconds(0.5);
  EXPECT_EQ(ps->particle_count(), 50);
  for (const auto& p : ps->particles()) {
    ASSERT_TRUE(std::isfinite(p.position.x) && std::isfinite(p.position.y));
    // The negative size is raised to 0.
    ASSERT_EQ(p.size, 0.f);
  }
  ps->start_lifetime = NAN;
  ps->clear();
  ps->emit(5);
  // With a NaN lifetime nothing stays alive, even from a direct emit().
  EXPECT_EQ(ps->particle_count(), 0);
}
