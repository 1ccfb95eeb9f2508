#pragma once
// The tadpole: it only swims. A double tap on it opens the transformation panel, and the
// controller turns it into the pet the player chooses (and back).
#include "pets/jl_animal.hpp"

class AnimalKDou : public JLAnimal {
 public:
  AnimailType GetAnimalType() const override { return AnimailType::KDou; }
  std::string GetSaveData() const override;
  void InitFromSavedData(const std::string& text) override;

 protected:
  void on_created() override;
  void on_start() override;
  void on_update() override;
};
