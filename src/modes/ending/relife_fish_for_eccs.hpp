#pragma once
// The revive fish of the credits: three passes between its start and the end mark, each 2 units
// lower than the one before, fading out and turning between them; a pet it touches appears.
#include "foundation/base_class.hpp"
#include "platform/core/math.hpp"
#include "platform/core/object.hpp"

namespace platform {
class SpriteRenderer;
}

class RelifeFishForECCS : public BaseClass {
 public:
  platform::Vec2 begPos{};
  platform::Ref<platform::SpriteRenderer> sr;
  platform::Vec2 endpos{};
  bool isCanMove = false;
  int line = 1;
  bool isShouldFadeIn = false;

  static constexpr float kSpeed = 2;
  static constexpr float kFadeInSeconds = 0.2f;
  static constexpr float kFadeOutSeconds = 0.25f;
  static constexpr float kNextPassAfter = 0.5f;
  static constexpr float kPassDrop = 2;
  static constexpr float kPetFadeInSeconds = 1;

  void on_trigger_enter(platform::Collider2D& other) override;

 protected:
  void on_start() override;
  void on_update() override;

 private:
  void EndPass(int nextLine, bool flip);
};
