#pragma once
// The pearl oyster: sits at the scene's spot, opens at every fortieth counted second for 13 s
// of game time, and gives one pearl to a tap while it is open.
#include "pets/jl_animal.hpp"

class AnimalZhengZhuBei : public JLAnimal {
 public:
  bool isInitFromSavedData = false;
  int timerCount = 0;
  int GenerateZZDuration = 40;
  static constexpr float KeepOpeningWithZZDuration = 13;
  float keepOpeningWithZZTimeCounter = 0;
  bool isOpening = false;
  bool isZZPicked = false;
  float posYUseForKDouBSheng = -1.9f;
  platform::Vec2 zzbPosition{1.2f, -1.5f};

  AnimailType GetAnimalType() const override { return AnimailType::ZhengZhuBei; }
  std::string GetSaveData() const override;
  void InitFromSavedData(const std::string& text) override;
  void ZhengZhuBeiDidTouch();

 protected:
  void on_created() override;
  void on_start() override;
  void on_update() override;

 private:
  void Open();
};
