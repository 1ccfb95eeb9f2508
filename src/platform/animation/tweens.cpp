/*
 * Builds each tween as a TweenCore with its begin and apply closures filled in, then hands it to
 * the tween system through start. Where the start value is read from the object, begin stores it
 * in shared memory that apply reads on later frames, so begin has to run first. The closures hold
 * raw pointers to the transform or renderer; the target reference set by make_core is what lets
 * the system drop the tween before they are called on a freed object.
 */
#include "platform/animation/tweens.hpp"

#include <algorithm>
#include <cmath>

#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"
#include "platform/core/random.hpp"
#include "platform/graphics/renderer.hpp"
#include "platform/core/transform.hpp"
#include "platform/animation/tween_group.hpp"
#include "platform/animation/tween_system.hpp"

namespace platform {
namespace {

// Negative, NaN and infinite durations become 0: -2 gives 0, while 0.5 stays 0.5.
float sane_duration(float d) { return std::isfinite(d) && d > 0 ? d : 0.f; }

// A typed tween from the value at its start to a fixed end.
template <class T>
void bind_lerp(TweenCore& core, std::function<T()> get, std::function<void(T)> set, T end,
               T (*lerp)(T, T, float)) {
  // Shared between the two closures: captured by value, each would own a separate copy and apply
  // would never see what begin stored.
  auto from = std::make_shared<T>();
  core.begin = [get, from] { *from = get(); };
  core.apply = [set, from, end, lerp](float p) { set(lerp(*from, end, p)); };
}

Vec3 lerp3(Vec3 a, Vec3 b, float t) { return Vec3::lerp(a, b, t); }
// Not clamped, so an ease that overshoots carries past the end: from 0 to 10 at t = 1.1 gives 11.
float lerp1(float a, float b, float t) { return a + (b - a) * t; }
Color lerp_color(Color a, Color b, float t) { return Color::lerp(a, b, t); }

}  // namespace

std::shared_ptr<TweenCore> Tweens::make_core(float duration, Object* bound, bool as_target) {
  auto core = std::make_shared<TweenCore>();
  core->duration = sane_duration(duration);
  // Both kinds end the tween when the object is freed, but only a target is what kill_all looks
  // for through binds.
  if (bound) {
    if (as_target) {
      core->target = Ref<Object>(bound);
      core->has_target = true;
    } else {
      core->owner = Ref<Object>(bound);
      core->has_owner = true;
    }
  }
  return core;
}

Tween Tweens::start(std::shared_ptr<TweenCore> core) {
  Engine* engine = Engine::current_or_null();
  TweenSystem* sys = engine ? engine->system<TweenSystem>() : nullptr;
  // The caller gets an empty handle, and the core is freed with its closures.
  if (!sys) {
    Log::error("tweens: no tween system installed; the tween does not run");
    return Tween();
  }
  return sys->add(std::move(core));
}

Tween Tweens::move(Transform& transform, Vec3 to, float duration) {
  auto core = make_core(duration, &transform.game_object(), true);
  Transform* t = &transform;
  bind_lerp<Vec3>(*core, [t] { return t->position(); }, [t](Vec3 v) { t->set_position(v); }, to, lerp3);
  return start(std::move(core));
}

Tween Tweens::move_local(Transform& transform, Vec3 to, float duration) {
  auto core = make_core(duration, &transform.game_object(), true);
  Transform* t = &transform;
  bind_lerp<Vec3>(*core, [t] { return t->local_position(); }, [t](Vec3 v) { t->set_local_position(v); }, to, lerp3);
  return start(std::move(core));
}

Tween Tweens::scale(Transform& transform, Vec3 to, float duration) {
  auto core = make_core(duration, &transform.game_object(), true);
  Transform* t = &transform;
  bind_lerp<Vec3>(*core, [t] { return t->local_scale(); }, [t](Vec3 v) { t->set_local_scale(v); }, to, lerp3);
  return start(std::move(core));
}

Tween Tweens::scale(Transform& transform, float to, float duration) {
  return scale(transform, Vec3{to, to, to}, duration);
}

Tween Tweens::rotate(Transform& transform, float degrees, float duration) {
  auto core = make_core(duration, &transform.game_object(), true);
  Transform* t = &transform;
  // A plain number blend without wrapping: from a reading of 350 to 10 it turns back through 340
  // degrees, not on through 20.
  bind_lerp<float>(*core, [t] { return t->rotation_z(); }, [t](float v) { t->set_rotation_z(v); }, degrees, lerp1);
  return start(std::move(core));
}

Tween Tweens::fade(Renderer& renderer, float alpha, float duration) {
  // Bound to the renderer itself, not its game object; a kill_all on the object still finds it,
  // since binds accepts components of the object.
  auto core = make_core(duration, &renderer, true);
  Renderer* r = &renderer;
  bind_lerp<float>(*core, [r] { return r->color().a; }, [r](float a) { r->set_alpha(a); }, alpha, lerp1);
  return start(std::move(core));
}

Tween Tweens::color(Renderer& renderer, Color to, float duration) {
  auto core = make_core(duration, &renderer, true);
  Renderer* r = &renderer;
  bind_lerp<Color>(*core, [r] { return r->color(); }, [r](Color c) { r->set_color(c); }, to, lerp_color);
  return start(std::move(core));
}

Tween Tweens::punch_scale(Transform& transform, Vec3 punch, float duration, int vibrato, float elasticity) {
  auto core = make_core(duration, &transform.game_object(), true);
  core->ease = Ease::Linear;
  Transform* t = &transform;
  auto from = std::make_shared<Vec3>();
  // At least one swing, so a vibrato of 0 or less still gives a single outward swing.
  float swings = static_cast<float>(std::max(1, vibrato));
  float back = std::clamp(elasticity, 0.f, 1.f);
  core->begin = [t, from] { *from = t->local_scale(); };
  core->apply = [t, from, punch, swings, back](float p) {
    // An ease that overshoots past 1 would turn the 1 - p factor below negative and flip the
    // swing.
    p = std::clamp(p, 0.f, 1.f);
    // Each swing is half a sine wave, every second one negative and scaled by back. With 2 swings
    // and back 0.5, p = 0.25 adds 0.75 of punch, and p = 0.75 gives -1 * 0.5 * 0.25, so it takes
    // away 0.125. At p = 1 the fading factor is 0, which lands on the start scale whatever
    // rounding the sine has.
    float wave = std::sin(mathf::pi * swings * p);
    if (wave < 0) wave *= back;
    t->set_local_scale(*from + punch * ((1 - p) * wave));
  };
  return start(std::move(core));
}

Tween Tweens::shake_position(Transform& transform, float duration, float strength, int vibrato, float randomness,
                             bool fade_out) {
  auto core = make_core(duration, &transform.game_object(), true);
  core->ease = Ease::Linear;
  Transform* t = &transform;
  struct Path {
    Vec3 from;
    std::vector<Vec2> points;  // offsets, starting and ending at zero
  };
  auto path = std::make_shared<Path>();
  float d = sane_duration(duration);
  // Vibrato is per second: 10 over 0.25 s is 2.5, rounded to 3 shakes. A zero duration still gets
  // one.
  int shakes = std::max(1, static_cast<int>(std::lround(std::max(0, vibrato) * d)));
  float spread = std::clamp(randomness, 0.f, 180.f);
  core->begin = [t, path, shakes, strength, spread, fade_out] {
    path->from = t->local_position();
    // Starts the list afresh, so running begin again draws a new path instead of adding to the old
    // one.
    path->points.assign(1, Vec2{});
    float angle = Random::range(0.f, 360.f);
    for (int i = 0; i < shakes; ++i) {
      // Shrinks in even steps: 4 shakes of strength 1 reach 1, 0.75, 0.5 and 0.25.
      float size = fade_out ? strength * (1 - static_cast<float>(i) / static_cast<float>(shakes)) : strength;
      // Half a turn plus a random part: a spread of 0 shakes along one line, 180 allows any
      // direction.
      if (i > 0) angle += 180 + Random::range(-spread, spread);
      float rad = angle * mathf::deg2rad;
      path->points.push_back(Vec2{std::cos(rad), std::sin(rad)} * size);
    }
    path->points.push_back(Vec2{});
  };
  core->apply = [t, path](float p) {
    // Before begin has run the list is empty, and size() - 2 below would wrap around to a huge
    // index.
    if (path->points.size() < 2) return;
    float segs = static_cast<float>(path->points.size() - 1);
    float x = std::clamp(p, 0.f, 1.f) * segs;
    // With 3 shakes there are 5 points and 4 segments, so p = 0.6 gives x = 2.4: 0.4 of the way
    // from point 2 to point 3. At p = 1, x is 4 and the cap keeps i at 3, so i + 1 stays inside
    // the list and the blend is a full 1.
    std::size_t i = std::min(static_cast<std::size_t>(x), path->points.size() - 2);
    Vec2 off = Vec2::lerp(path->points[i], path->points[i + 1], x - static_cast<float>(i));
    t->set_local_position(Vec3{path->from.x + off.x, path->from.y + off.y, path->from.z});
  };
  return start(std::move(core));
}

Tween Tweens::value(float from, float to, float duration, std::function<void(float)> setter, Object* owner) {
  auto core = make_core(duration, owner, false);
  // Needs no begin, as the start value is given by the caller, not read from an object.
  core->apply = [setter = std::move(setter), from, to](float p) {
    if (setter) setter(from + (to - from) * p);
  };
  return start(std::move(core));
}

Sequence Tweens::sequence(Object* owner) {
  auto core = make_core(0, owner, false);
  core->is_sequence = true;
  // Linear, so the sequence's own ease does not bend the timing of its children, which have eases
  // of their own.
  core->ease = Ease::Linear;
  Tween t = start(std::move(core));
  return Sequence(t.core());
}

int Tweens::kill_all(const Object& target, bool complete) {
  Engine* engine = Engine::current_or_null();
  TweenSystem* sys = engine ? engine->system<TweenSystem>() : nullptr;
  return sys ? sys->kill_all(&target, complete) : 0;
}

// Transform tweens are bound to the game object, so the search goes by that; it also ends tweens
// bound to the object's other components, such as a renderer's fade.
int Tweens::kill_all(const Transform& target, bool complete) { return kill_all(target.game_object(), complete); }

void Tweens::when_all(std::vector<Tween> tweens, std::function<void()> fn, Object* owner) {
  TweenGroup group;
  for (const Tween& t : tweens) group.add(t);
  group.when_all(std::move(fn), owner);
}

}  // namespace platform
