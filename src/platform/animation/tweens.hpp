#pragma once
// The tween factory. Each call starts a tween on the current engine and returns its handle; the
// tween takes its start value when it first plays (after its delay), eases with OutQuad unless
// told otherwise and runs on game time unless set_update(true).
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "platform/core/math.hpp"
#include "platform/animation/sequence.hpp"
#include "platform/animation/tween.hpp"

namespace platform {

class Transform;
class Renderer;
class Object;

class Tweens {
 public:
  // World position, and local position.
  static Tween move(Transform& transform, Vec3 to, float duration);
  static Tween move_local(Transform& transform, Vec3 to, float duration);
  static Tween scale(Transform& transform, Vec3 to, float duration);
  static Tween scale(Transform& transform, float to, float duration);  // all three axes
  // World z rotation in degrees, taken the long way if asked (no wrapping).
  static Tween rotate(Transform& transform, float degrees, float duration);
  // Any renderer: sprites, UI images and texts alike.
  static Tween fade(Renderer& renderer, float alpha, float duration);
  static Tween color(Renderer& renderer, Color to, float duration);
  // Swings the local scale out by punch and back, vibrato swings in all, the backswing scaled
  // by elasticity (0..1); ends on the start scale. Linear unless given an ease.
  static Tween punch_scale(Transform& transform, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);
  // Shakes the local position in x and y: vibrato shakes per second, each up to strength away
  // and turned up to randomness degrees off the opposite of the last; fade_out shrinks them to
  // nothing. Ends on the start position. Linear unless given an ease.
  static Tween shake_position(Transform& transform, float duration, float strength = 1, int vibrato = 10,
                              float randomness = 90, bool fade_out = true);
  static Tween value(float from, float to, float duration, std::function<void(float)> setter, Object* owner = nullptr);
  // Any value with getter and setter (float, Vec2, Vec3, Color): UI code tweens anchored
  // positions this way. The tween dies with the owner, when there is one.
  template <class T>
  static Tween to(std::type_identity_t<std::function<T()>> getter, std::type_identity_t<std::function<void(T)>> setter,
                  T end, float duration, Object* owner = nullptr) {
    auto from = std::make_shared<T>();
    auto core = make_core(duration, owner, false);
    core->begin = [getter, from] {
      if (getter) *from = getter();
    };
    core->apply = [setter, from, end](float p) {
      if (setter) setter(lerp_value(*from, end, p));
    };
    return start(std::move(core));
  }
  // An empty sequence; it starts on the next update with what was put in it by then.
  static Sequence sequence(Object* owner = nullptr);

  static int kill_all(const Object& target, bool complete = false);
  static int kill_all(const Transform& target, bool complete = false);
  // See TweenGroup::when_all.
  static void when_all(std::vector<Tween> tweens, std::function<void()> fn, Object* owner = nullptr);

 private:
  static std::shared_ptr<TweenCore> make_core(float duration, Object* bound, bool as_target);
  static Tween start(std::shared_ptr<TweenCore> core);
  static float lerp_value(float a, float b, float t) { return a + (b - a) * t; }
  static Vec2 lerp_value(Vec2 a, Vec2 b, float t) { return Vec2::lerp(a, b, t); }
  static Vec3 lerp_value(Vec3 a, Vec3 b, float t) { return Vec3::lerp(a, b, t); }
  static Color lerp_value(Color a, Color b, float t) { return Color::lerp(a, b, t); }
};

}  // namespace platform
