/*
 * Declares a pet built on JLAnimal that keeps its contact state between trigger callbacks and
 * frame updates, and nests the small record it is saved as.
 */
#pragma once
// The swordfish: chases the first living alien and stabs whatever alien it touches, once every
// 0.35 s while the contact lasts.
#include "pets/jl_animal.hpp"
#include "platform/core/math.hpp"

namespace platform {
class PolygonCollider2D;
}

class AnimalJianFish : public JLAnimal {
 public:
  struct AnimalJianFishDataObject {
    Direction theDirection = Direction::Right;
    platform::Vec2 pos = platform::Vec2{};

    template <class V>
    void fields(V& v) {
      v("theDirection", theDirection);
      v("pos", pos);
    }
  };

  static constexpr float kChaseSpeed = 3.8f;
  static constexpr float kTouchingSpeed = 1.2f;
  // Seconds after a hit during which Stab refuses another.
  static constexpr float kRearm = 0.35f;

  bool isHasAlien = false;
  platform::Ref<platform::PolygonCollider2D> collider2d;
  // Added to the alien's position to get the aim point; each axis stays within 0.15, and it is
  // zero until the first draw.
  platform::Vec2 alienGJPointOffset{};
  // Set on enter and stay; cleared on exit and whenever no alien is being chased.
  bool isIntersectWithAlien = false;

  AnimailType GetAnimalType() const override { return AnimailType::JianFish; }
  std::string GetSaveData() const override;
  void InitFromSavedData(const std::string& text) override;

 protected:
  void on_created() override;
  void on_start() override;
  void on_update() override;
  void on_trigger_enter(platform::Collider2D& other) override;
  void on_trigger_stay(platform::Collider2D& other) override;
  void on_trigger_exit(platform::Collider2D& other) override;

 private:
  void Touch(platform::Collider2D& other);
  void Stab(platform::Collider2D& other);
};
