#pragma once
// The virtual aquarium's fish shop, scene "XNiFishEmporiumScene".
#include "foundation/game_types.hpp"

class XNiFishEmporiumScene {
 public:
  // The food the shop gives a fish it sells: the kind's standard diet, and the diet of a slot F
  // or random fish by its property and kind. Draws go through the one random source.
  static RequiredShiWuType GetStandardEatShiWu(XNiFishType type);
  static RequiredShiWuType GetFPositionRequiredShiWuTypeByTShuPorperty(FishTShuProperty property, XNiFishType type);
};
