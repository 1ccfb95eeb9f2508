/*
 * Emits, moves and draws particles from a private random generator. The driver calls simulate,
 * which first ages and moves the live particles, then removes the expired ones, then lets
 * emit_over turn the elapsed time into births through spawn. Rate, bursts and manual emission
 * share the cap on live particles. Two flags carry the state: emitting covers the time in which
 * births happen, while playing lasts on until a finished one-shot system has lost its last
 * particle.
 */
#include "platform/graphics/particle_system.hpp"

#include <algorithm>
#include <cmath>

#include "platform/core/dump_fields.hpp"
#include "platform/core/engine.hpp"
#include "platform/graphics/particle_driver.hpp"

namespace platform {
namespace {
constexpr float kGravity = 9.81f;
// Below this a duration counts as one frame's worth, so a zero duration cannot spin the loop.
constexpr double kMinDuration = 1e-3;
constexpr double kEpsilon = 1e-9;

Vec2 rotated(Vec2 v, float degrees) {
  if (degrees == 0) return v;
  float r = degrees * mathf::deg2rad, c = std::cos(r), s = std::sin(r);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

Color multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }
}  // namespace

void ParticleSystem::on_attached() {
  // The driver supplies the seed at registration; without a driver the generator keeps its initial
  // value.
  if (ParticleDriver* d = game_object().engine().system<ParticleDriver>()) rng_ = d->add_system(*this);
}

void ParticleSystem::on_object_activated() {
  if (play_on_awake) play();
}

void ParticleSystem::on_object_deactivated() {
  // As mainstream engines do: a hidden system loses its particles and replays when shown again.
  stop();
  clear();
}

// Advances the state by a fixed step and mixes a copy of it. The top 53 bits scaled by 2^-53 give
// a value from 0 up to but not including 1, and equal seeds repeat the same sequence.
double ParticleSystem::next_unit() {
  std::uint64_t z = (rng_ += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  z ^= z >> 31;
  return double(z >> 11) * (1.0 / 9007199254740992.0);
}

float ParticleSystem::pick(MinMax range) {
  // Always one draw, so a constant and a range keep the sequence of the other values in step.
  double u = next_unit();
  float v = range.min == range.max ? range.min : float(range.min + (range.max - range.min) * u);
  // An infinite or NaN result becomes 0; as a lifetime, that makes spawn discard the particle.
  return std::isfinite(v) ? v : 0.f;
}

// A negative cap counts as zero, so such a system is always full.
bool ParticleSystem::full() const { return int(particles_.size()) >= std::max(0, max_particles); }

void ParticleSystem::play() {
  if (emitting_) return;
  // With a seed set, each fresh start replays the same draws; with 0 the generator carries on from
  // where it was.
  if (random_seed != 0) rng_ = random_seed;
  playing_ = emitting_ = true;
  // The next simulate call only clears this flag, so births begin one step later.
  fresh_ = true;
  cycle_time_ = 0;
  rate_carry_ = 0;
}

void ParticleSystem::stop() {
  playing_ = emitting_ = false;
  fresh_ = false;
}

void ParticleSystem::clear() { particles_.clear(); }

void ParticleSystem::emit(int count) {
  // Counts attempts, not births: spawn may drop a particle whose lifetime is not positive.
  for (int i = 0; i < count && !full(); ++i) spawn(0);
}

Vec2 ParticleSystem::origin() const { return transform().position().xy(); }

void ParticleSystem::spawn(double age) {
  if (full()) return;
  Particle p;
  // Every draw happens in the same order whatever the shape, so a change of shape does not shift
  // the sequence of the other values.
  p.lifetime = pick(start_lifetime);
  float speed = pick(start_speed);
  p.size = std::max(0.f, pick(start_size));
  double u = next_unit(), v = next_unit(), w = next_unit();
  Vec2 pos{};
  float angle = direction;
  switch (shape) {
    case Shape::Point:
      angle += float((2 * u - 1) * spread_angle);
      break;
    case Shape::Box:
      pos = {float((v - 0.5) * shape_scale.x), float((w - 0.5) * shape_scale.y)};
      angle += float((2 * u - 1) * spread_angle);
      break;
    case Shape::Circle: {
      // The circle ignores direction and spread. The same angle places the particle and aims it,
      // so it flies outwards. The square root spreads births evenly over the area: v = 0.25 lands
      // at half the radius, which encloses a quarter of the disc.
      angle = float(u * 360.0);
      float r = shape_radius * float(std::sqrt(v));
      pos = Vec2{std::cos(angle * mathf::deg2rad), std::sin(angle * mathf::deg2rad)} * r;
      break;
    }
  }
  // A particle that would be dead by the end of the step is dropped only here, after its draws, so
  // the sequence does not depend on its age.
  if (!(p.lifetime > 0) || age >= p.lifetime) return;
  float turn = transform().rotation_z();
  pos = rotated(pos, turn);
  angle += turn;
  p.velocity = Vec2{std::cos(angle * mathf::deg2rad), std::sin(angle * mathf::deg2rad)} * speed;
  // Local positions leave out the origin, which is added again when drawing. The emitter's
  // rotation is fixed in at birth in both spaces, so turning it later does not swing live
  // particles round.
  p.position = simulation_space == Space::World ? origin() + pos : pos;
  p.color = start_color;
  // Born part way through the frame: catch up to the frame's end.
  float a = float(age), g = -kGravity * gravity_modifier;
  // Uses the closed form for constant acceleration: at gravity 1 and an age of 0.1 s, the fall is
  // 0.5 * 9.81 * 0.01, about 0.049 units.
  p.position += p.velocity * a + Vec2{0, 0.5f * g * a * a};
  p.velocity.y += g * a;
  p.age = a;
  particles_.push_back(p);
}

void ParticleSystem::simulate(float dt_in) {
  double dt = dt_in;
  // Also catches NaN. A frozen step returns before the fresh flag is touched, so a system started
  // during a pause still waits one moving step.
  if (!(dt > 0)) return;
  float g = -kGravity * gravity_modifier;
  for (Particle& p : particles_) {
    p.age += float(dt);
    p.velocity.y += g * float(dt);
    p.position += p.velocity * float(dt);
  }
  // Removal comes before emission so that expired particles free their places under the cap.
  // Newborns are added last because spawn has already advanced them to the end of the step.
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
  if (emitting_) {
    if (fresh_)
      fresh_ = false;
    else
      emit_over(dt);
  }
  if (playing_ && !emitting_ && particles_.empty()) playing_ = false;
}

// Splits the step at cycle ends. With a duration of 5, a cycle time of 4.9 and a step of 0.3, it
// handles 0.1 s, restarts the cycle if looping, then handles the other 0.2 s.
void ParticleSystem::emit_over(double dt) {
  double cycle = duration > kMinDuration && std::isfinite(duration) ? double(duration) : kMinDuration;
  double remaining = dt;
  double rate = std::isfinite(rate_over_time) ? std::max(0.f, rate_over_time) : 0.0;
  while (remaining > kEpsilon && emitting_) {
    double a = cycle_time_;
    double seg = std::min(remaining, cycle - a);
    double b = a + seg;
    remaining -= seg;
    // Each particle is born at the moment the rate's running count passes a whole number.
    if (rate > 0) {
      double carry = rate_carry_;
      double total = carry + rate * seg;
      // The small tolerance lets a sum just under a whole number through, so rounding does not
      // delay a birth by a step.
      double whole = std::floor(total + kEpsilon);
      int n = whole < 1e9 ? int(whole) : 1000000000;
      // More births than the cap in one step: only the latest can be alive, so skip the rest.
      int first = std::max(1, n - std::max(0, max_particles) + 1);
      for (int j = first; j <= n && !full(); ++j) {
        // At rate 10 with carry 0.5 and a segment of 0.1 s, the total is 1.5: one birth 0.05 s in,
        // and 0.5 carried on. The age passed below adds the time remaining after this segment.
        double born = a + (j - carry) / rate;
        spawn(std::max(0.0, b - born) + remaining);
      }
      // The tolerance above can leave a tiny negative remainder, which the clamp lifts to 0.
      rate_carry_ = std::clamp(total - whole, 0.0, 1.0);
    }
    for (const Burst& burst : bursts) {
      for (int c = 0; c < std::max(1, burst.cycles); ++c) {
        double at = burst.time + c * std::max(0.f, burst.interval);
        // The start is included and the end is not, so a burst on the seam between two steps fires
        // once. A burst timed at or beyond the cycle's end does not fire.
        if (at >= a && at < b)
          for (int k = 0; k < burst.count && !full(); ++k) spawn(b - at + remaining);
      }
    }
    cycle_time_ = b;
    if (cycle_time_ >= cycle - kEpsilon) {
      if (looping)
        cycle_time_ = 0;
      else
        emitting_ = false;
    }
  }
}

Rect ParticleSystem::world_bounds() const {
  if (particles_.empty()) return {};
  Vec2 offset = simulation_space == Space::Local ? origin() : Vec2{};
  // Starting from inverted infinities lets the first particle set all four sides.
  Vec2 lo{INFINITY, INFINITY}, hi{-INFINITY, -INFINITY};
  for (const Particle& p : particles_) {
    Vec2 c = p.position + offset;
    float h = p.size / 2;
    lo = {std::min(lo.x, c.x - h), std::min(lo.y, c.y - h)};
    hi = {std::max(hi.x, c.x + h), std::max(hi.y, c.y + h)};
  }
  return Rect::from_min_max(lo, hi);
}

void ParticleSystem::collect(std::vector<DrawItem>& out) const {
  Vec2 offset = simulation_space == Space::Local ? origin() : Vec2{};
  // The layer lookup and the tint are the same for all particles, so they are resolved once before
  // the loop.
  int layer = SortingLayers::value_of(sorting_layer);
  Color tint = color();
  for (const Particle& p : particles_) {
    DrawItem item;
    item.position = p.position + offset;
    Color c = multiply(p.color, tint);
    if (color_over_lifetime.enabled) {
      float t = p.lifetime > 0 ? mathf::clamp01(p.age / p.lifetime) : 1.f;
      c = multiply(c, Color::lerp(color_over_lifetime.from, color_over_lifetime.to, t));
    }
    item.color = c;
    if (sprite) {
      item.kind = DrawItem::Kind::Sprite;
      item.sprite = sprite;
      // The particle's size is the width; the picture keeps its proportions.
      float aspect = sprite->size.x > 0 ? sprite->size.y / sprite->size.x : 1.f;
      item.size = {p.size, p.size * aspect};
    } else {
      item.kind = DrawItem::Kind::Circle;
      item.size = {p.size, p.size};
    }
    item.hue_shift = hue_shift;
    item.sorting_layer = layer;
    item.sorting_order = sorting_order;
    out.push_back(std::move(item));
  }
}

void ParticleSystem::describe(DumpFields& out) const {
  out.add("playing", playing_);
  out.add("particles", particle_count());
}

}  // namespace platform
