/*
 * Declares a pet whose persistent part is split off into a nested record: facing, position, a
 * counter and a meal flag. The contact and attack flags are plain members with no entry in that
 * record.
 */
#pragma once
// The red shark: chases and bites the first living alien, once per attack clip while it
// touches an alien; between fights, every 42 counted seconds, it eats one little fish.
#include "pets/jl_animal.hpp"
#include "platform/core/math.hpp"

namespace platform {
// A forward declaration is enough here, since this header names the collider only inside a Ref.
class CircleCollider2D;
}

class AnimalRedShark : public JLAnimal {
 public:
  struct AnimalRedSharkDataObject {
    Direction theDirection = Direction::Right;
    platform::Vec2 pos = platform::Vec2{};
    int timerCount = 0;
    bool isNeedEatLittleFish = false;

    // One field list for whatever visitor is passed in; the members go in as lvalues, so a visitor
    // can read or fill them. The strings are the stored keys, and renaming one breaks the match
    // with records already written.
    template <class V>
    void fields(V& v) {
      v("theDirection", theDirection);
      v("pos", pos);
      v("timerCount", timerCount);
      v("isNeedEatLittleFish", isNeedEatLittleFish);
    }
  };

  static constexpr int kMealPeriod = 42;
  static constexpr float kChaseSpeed = 4.5f;
  static constexpr float kTouchingSpeed = 1.2f;
  static constexpr float kFishChaseSpeed = 2.2f;

  platform::Ref<platform::CircleCollider2D> collider2d;
  platform::Vec2 alienGJPointOffset{};
  bool isIntersectWithAlien = false;
  bool isAttacking = false;
  bool isNeedAttack = false;
  bool isNeedEatLittleZJFish = false;
  int timerCount = 0;

  AnimailType GetAnimalType() const override { return AnimailType::RedShark; }
  std::string GetSaveData() const override;
  void InitFromSavedData(const std::string& text) override;

  void AttackAnimationDidFinish();

 protected:
  void on_created() override;
  void on_start() override;
  void on_update() override;
  void on_trigger_enter(platform::Collider2D& other) override;
  void on_trigger_exit(platform::Collider2D& other) override;

 private:
  void TryEat(platform::Collider2D& other);
};
