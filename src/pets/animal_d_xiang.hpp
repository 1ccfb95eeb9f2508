#pragma once
// The pellet eater: swims to the nearest pellet, eats at most one every 2 s, and pushes out a
// star every third meal and a diamond or a pearl every fifteenth.
#include "pets/jl_animal.hpp"
#include "tank/pickups/jing_bi_type.hpp"

namespace platform {
class CircleCollider2D;
}

class AnimalDXiang : public JLAnimal {
 public:
  static constexpr float kChaseSpeed = 0.65f;
  static constexpr float kReach = 0.03f;
  int eatedShiWuCnt = 0;
  platform::Ref<platform::CircleCollider2D> circleCollider;
  bool canEat = true;
  bool isEatedTheShiWu = false;
  platform::Ref<platform::GameObject> pushJinBiPosMark;

  AnimailType GetAnimalType() const override { return AnimailType::DXiang; }
  std::string GetSaveData() const override;
  void InitFromSavedData(const std::string& text) override;
  void InitMoveRandomTargetPositionToKeepSameDirectionAfterEatShiWu();

 protected:
  void on_created() override;
  void on_start() override;
  void on_update() override;
  void on_trigger_enter(platform::Collider2D& other) override;
  void on_trigger_stay(platform::Collider2D& other) override { Eat(other); }

 private:
  void Eat(platform::Collider2D& other);
  void PushOut(JingBiType type);
};
