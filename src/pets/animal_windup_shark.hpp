#pragma once
// A swimming pet that drops a black bomb at every fifteenth counted second, and one at once
// whenever the boxing pet's fist pushes it.
#include "pets/jl_animal.hpp"

class AnimalWindupShark : public JLAnimal {
 public:
  static constexpr int kPeriod = 15;
  int timerCount = 0;

  AnimailType GetAnimalType() const override { return AnimailType::WindupShark; }
  std::string GetSaveData() const override;
  void InitFromSavedData(const std::string& text) override;
  void AnimalHitByQEiQuanTou() override { DropBlackBomb(); }

 protected:
  void on_created() override;
  void on_start() override;
  void on_update() override;

 private:
  void DropBlackBomb();
};
