#pragma once
// The lamp fish: lights up while aliens live and flees from them, straight away or from corner
// to corner of its swim area by fixed rules; the fish follow it meanwhile.
#include "pets/jl_animal.hpp"
#include "platform/core/math.hpp"

class JLAlien;

class AnimalLampFish : public JLAnimal {
 public:
  static constexpr float kFleeFactor = 4.5f;
  static constexpr float kFleeDistance = 5;

  bool isLighting = false;
  platform::Ref<platform::GameObject> firstAlien;
  platform::Ref<platform::GameObject> secondAlien;
  bool isMoveToCornerFromOneToAnother = false;
  float offset = 0.35f;

  AnimailType GetAnimalType() const override { return AnimailType::LampFish; }
  std::string GetSaveData() const override;
  void InitFromSavedData(const std::string& text) override;

  // Quadrants of a point in an area: 1 upper left, 2 upper right, 3 lower left, 4 lower right
  // (split at world x = 0 and the area's middle height), 0 outside.
  static int Quadrant(platform::Vec2 p, const platform::Rect& area);
  // Corners of the area within c: 1 top-left, 2 bottom-left, 3 top-right, 4 bottom-right, 0 none.
  static int Corner(platform::Vec2 p, const platform::Rect& area, float c);

  // Where to flee now; the current target when no hop is allowed.
  platform::Vec2 GetLampFishTargetPosFleeFromAlien();
  bool IsHasAlienAtQuadrant(int quadrant) const;

 protected:
  void on_created() override;
  void on_start() override;
  void on_update() override;

 private:
  // The aliens it flees from: the long-bone alien's power head or the first living alien, and
  // the last living one after it.
  void GetAlien();
};
