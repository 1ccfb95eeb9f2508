#pragma once
// The flash fish: charges after a hundred counted seconds; the player's taps raise the charge
// twice more, and the next tap strikes the tank with lightning that turns every fish but the
// first into a diamond. The boxing pet's fist charges it at once.
#include "pets/jl_animal.hpp"

namespace platform {
class BoxCollider2D;
}

class AnimalFlashFish : public JLAnimal {
 public:
  static constexpr int kPeriod = 100;
  static constexpr int kFullCharge = 3;

  int state = 0;
  int timerCount = 0;
  bool isNeedToChangeState = false;
  platform::Ref<platform::BoxCollider2D> boxCollider2D;

  AnimailType GetAnimalType() const override { return AnimailType::FlashFish; }
  std::string GetSaveData() const override;
  void InitFromSavedData(const std::string& text) override;
  void AnimalHitByQEiQuanTou() override;

  // A tap on the fish.
  void Touched();

 protected:
  void on_created() override;
  void on_start() override;
  void on_update() override;

 private:
  void ApplySwimPose();
  void Charge();
};
