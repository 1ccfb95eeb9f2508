#pragma once
// The short effect where a tap fires the weapon: it plays faster and redder as the weapon level
// rises, and hides itself at the end of its clip so that the controller can show it again.
#include <string_view>

#include "foundation/base_class.hpp"
#include "foundation/game_types.hpp"
#include "platform/core/math.hpp"
#include "platform/core/object.hpp"
#include "tank/projectiles/bomb_type.hpp"

namespace platform {
class Animator;
}

class WeaponHit : public BaseClass {
 public:
  platform::Ref<platform::Animator> animator;  // state "Hit", float "speed"
  WeaponHitType type = WeaponHitType::type1;
  float speed = 1.0f;

  void SetSpeedByWQLevel(WQLevel level);
  void SetHitColorByWQLevel(WQLevel level);
  // Shows the effect and plays its clip from the start.
  void Hit();

  // Clip callbacks.
  void WeaponHitAnimationWillBegin() {}
  void WeaponHitAnimationDidFinish();

  // "#RRGGBB" (or "#RRGGBBAA"); anything else reads as white.
  static platform::Color ParseHtmlColor(std::string_view text);

  void describe(platform::DumpFields& out) const override;

 protected:
  void on_created() override;
  void on_start() override;

 private:
  void ApplySpeed();
};
