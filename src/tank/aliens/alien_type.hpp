#pragma once
// The kinds of alien, stored as their numbers in saved records.
enum class AlienType : int {
  Blue = 0,
  Yellow = 1,
  Pangzi = 2,
  MissleCar = 3,
  EgihtClawFish = 4,
  StoneMan = 5,
  LongBoneRoundHead = 6,
  LongBoneBoneSegment = 7,  // the whole long-bone alien as a ball's target; no object reports it
  LongBoneSharpHead = 8,
  Boss = 9,
  SmallBlue = 10,
};
