#pragma once
// The ball thrower: takes its attack posture while aliens are in the tank and throws a ball at
// every third second of their presence; the controller chooses the ball and its alien.
#include <initializer_list>
#include <string_view>

#include "pets/jl_animal.hpp"

class AnimalXKL : public JLAnimal {
 public:
  static constexpr int kThrowPeriod = 3;

  bool isGJState = false;
  bool isChangeingState = false;
  int timerCount = 0;
  bool isNeedFireQiu = false;
  bool isFiringQiu = false;
  bool isDelayToCallUpdate = true;

  AnimailType GetAnimalType() const override { return AnimailType::XiaoKL; }
  std::string GetSaveData() const override;
  void InitFromSavedData(const std::string& text) override;

  // Animation events.
  void FireQiuAnimationPointReach();
  void FireQiuAnimationDidFinised();
  void StateChangeAnimationDidFinised();
  void ZShengAnimationDidFinish();

 protected:
  void on_created() override;
  void on_start() override;
  void on_update() override;

 private:
  void CountAlienSecond();
  // Sets "isGJState" to the posture, the named flags on and the other flags off.
  void SetXKLPose(std::initializer_list<std::string_view> on);
};
