#pragma once
// A particle emitter drawn as circles (or a sprite) per live particle: emission rate and bursts
// over a duration that may loop, a cap on live particles, start lifetime, speed, size and colour
// drawn per particle, a colour over lifetime, gravity, and a point, box or circle shape.
//
// Time: simulated on game time by the ParticleDriver after the frame calls, so a zero time scale
// freezes it (use_unscaled_time for menus). A system started during a frame first emits on the
// next frame's update, so whoever made it can configure it in its start call first.
//
// Randomness: every system draws from its own seeded generator, never from the game's Random, so
// bubbles on screen never change the game's draws. The seed comes from the order in which the
// engine's systems were made (the same on every run) or from random_seed when that is set.
#include <cstdint>
#include <vector>

#include "platform/core/math.hpp"
#include "platform/graphics/renderer.hpp"
#include "platform/graphics/sprite.hpp"

namespace platform {

class ParticleSystem : public Renderer {
 public:
  // A value drawn per particle, uniformly between min and max; one value is a constant.
  struct MinMax {
    float min = 0, max = 0;
    constexpr MinMax() = default;
    constexpr MinMax(float v) : min(v), max(v) {}  // NOLINT: a constant reads as a range
    constexpr MinMax(float lo, float hi) : min(lo), max(hi) {}
  };
  // count particles at time seconds into each cycle, repeated cycles times interval apart.
  struct Burst {
    float time = 0;
    int count = 10;
    int cycles = 1;
    float interval = 0.01f;
  };
  // Multiplies the start colour from `from` at birth to `to` at the end of life.
  struct ColorOverLifetime {
    bool enabled = false;
    Color from = Color::white();
    Color to = Color::white().with_alpha(0);
  };
  enum class Shape { Point, Box, Circle };
  // Local: particles follow the emitter as it moves; World: they stay where they were born.
  enum class Space { Local, World };
  struct Particle {
    Vec2 position;  // in the simulation space
    Vec2 velocity;
    float age = 0;
    float lifetime = 1;
    float size = 1;
    Color color = Color::white();
  };

  // --- main
  float duration = 5;
  bool looping = true;
  bool play_on_awake = true;
  MinMax start_lifetime{5};
  MinMax start_speed{5};
  MinMax start_size{1};
  Color start_color = Color::white();
  // Times the world's gravity of 9.81 units per second squared, downwards; negative rises.
  float gravity_modifier = 0;
  int max_particles = 1000;
  Space simulation_space = Space::Local;
  bool use_unscaled_time = false;
  std::uint64_t random_seed = 0;  // 0: the generator seeded at creation; else reseeded at each play()

  // --- emission
  float rate_over_time = 10;  // particles per second
  std::vector<Burst> bursts;

  // --- shape, turned with the emitter's z rotation (its scale is not applied)
  Shape shape = Shape::Point;
  Vec2 shape_scale{1, 1};   // box width and height
  float shape_radius = 1;   // circle
  float direction = 90;     // degrees from +x; 90 is up
  float spread_angle = 0;   // degrees either side of direction (point and box; a circle emits outwards)

  ColorOverLifetime color_over_lifetime;
  SpritePtr sprite;  // drawn as this sprite when set, else as filled circles

  // Starts emitting from the beginning of the duration; does nothing while emitting.
  void play();
  // Stops emitting; live particles run out their lifetimes.
  void stop();
  // Removes every live particle; emission goes on as before.
  void clear();
  // count particles at once, whether playing or not.
  void emit(int count);

  // From play() until stop(), or until a non-looping system's duration is over and its last
  // particle gone.
  bool is_playing() const { return playing_; }
  bool is_emitting() const { return emitting_; }
  bool is_alive() const { return emitting_ || !particles_.empty(); }
  int particle_count() const { return int(particles_.size()); }
  const std::vector<Particle>& particles() const { return particles_; }
  // Seconds into the current cycle of the duration.
  double cycle_time() const { return cycle_time_; }

  // Advances by dt seconds: ages and moves particles, then emits. Called by the ParticleDriver.
  void simulate(float dt);

  Rect world_bounds() const override;
  void collect(std::vector<DrawItem>& out) const override;
  void describe(DumpFields& out) const override;

 protected:
  void on_attached() override;
  void on_object_activated() override;
  void on_object_deactivated() override;

 private:
  float pick(MinMax range);
  bool full() const;
  double next_unit();
  // One particle born at the emitter, then advanced by age seconds.
  void spawn(double age);
  void emit_over(double dt);
  Vec2 origin() const;

  std::vector<Particle> particles_;
  std::uint64_t rng_ = 0x2545F4914F6CDD1Dull;
  bool playing_ = false;
  bool emitting_ = false;
  bool fresh_ = false;
  double cycle_time_ = 0;
  double rate_carry_ = 0;
};

}  // namespace platform
