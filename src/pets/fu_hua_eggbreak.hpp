#pragma once
// An egg that cracks open: when its cracking clip ends it plays the break sound, hides its shell,
// throws its eight fragments out and, 8 s later, goes away; then it tells its listener. The
// boss's "egg" shows nothing and only tells. Hatch panels, tiles and the result scene's pet shop
// all use it.
#include <array>
#include <string>

#include "foundation/base_class.hpp"
#include "foundation/game_types.hpp"
#include "platform/core/math.hpp"
#include "platform/ui/ui_event.hpp"

namespace platform {
class GameObject;
}

class FuHuaEggbreak : public BaseClass {
 public:
  platform::UiEvent<> onEggBreakAnimationFinish;
  AnimailType theFuHuaAnimalType = AnimailType::WoLiu;

  static constexpr float kHideEggAfterSeconds = 8;
  // Impulse over one fixed step on a fragment of unit mass: velocity += force * step.
  static constexpr float kForceStep = 0.02f;

  struct PieceKick {
    const char* name;
    platform::Vec2 force;
    float angularVelocity;  // degrees per second
  };
  static const std::array<PieceKick, 8> kPieceKicks;

  // Called by the cracking clip's end event.
  void EggBreakAimationDidFinished();
  platform::GameObject* GetEggFragment(const std::string& name) const;
  static void SetPieceBreakOut(platform::GameObject& piece, platform::Vec2 force, float angularVelocity);
  bool IsBroken() const { return broken_; }

 protected:
  void on_created() override;
  // Its own start-up: no swim area.
  void on_start() override {}

 private:
  bool broken_ = false;
};
