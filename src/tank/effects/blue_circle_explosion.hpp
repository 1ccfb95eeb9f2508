#pragma once
// The potion's blue circle burst: where a fish dies of the potion and where a potion meets the
// floor. It plays once and is destroyed 5 s later.
#include "platform/core/math.hpp"

namespace platform {
class Engine;
class GameObject;
}  // namespace platform

class BlueCircleExplosion {
 public:
  static constexpr float kLifetime = 5;

  // The catalogue's effect at the point, or none when the catalogue has none.
  static platform::GameObject* Show(platform::Engine& engine, platform::Vec2 at);
};
