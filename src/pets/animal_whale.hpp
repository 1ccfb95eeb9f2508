#pragma once
// The whale: every 2 s, while aliens live, it opens its mouth and the controller pulls the free
// little and medium fish into it, where they stay hidden and safe; the first check that finds
// no alien lets them out.
#include "pets/jl_animal.hpp"

class AnimalWhale : public JLAnimal {
 public:
  static constexpr float kCheckSeconds = 2;
  static constexpr float kPullDelay = 0.5f;
  static constexpr float kOpenSeconds = 3;

  bool isRequireOpenMouth = false;
  bool isOpeningMouth = false;
  bool isClosingMouth = false;

  AnimailType GetAnimalType() const override { return AnimailType::Whale; }
  std::string GetSaveData() const override;
  void InitFromSavedData(const std::string& text) override;

  void WhaleOpenMouthAnimationDidFinish();
  void WhaleCloseMouthAnimationDidFinish();

 protected:
  void on_created() override;
  void on_start() override;
  void on_update() override;

 private:
  void CheckMouth();
};
