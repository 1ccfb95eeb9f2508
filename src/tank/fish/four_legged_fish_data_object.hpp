#pragma once
// A four-legged fish as the level record keeps it.
#include <string>

#include "platform/core/math.hpp"

struct FourLeggedFishDataObject {
  bool isStarveState = false;
  bool isNeedFood = false;
  int timerCounter = 0;
  int sortingOrder = 0;
  platform::Vec2 pos{};
  bool isXNiLevelFish = false;
  std::string xnifishDataString;  // the aquarium record's JSON; empty for other fish
  int eatShiWuCntInXNiLevel = 0;
  std::string uniqueIDString;

  std::string ObtainSaveDataString() const;
  // Rewrites the nested aquarium record with its hidden flag; unreadable nested data is left.
  void SetXniFishHidden(bool hidden);

  template <class V>
  void fields(V& v) {
    v("isStarveState", isStarveState);
    v("isNeedFood", isNeedFood);
    v("timerCounter", timerCounter);
    v("sortingOrder", sortingOrder);
    v("pos", pos);
    v("isXNiLevelFish", isXNiLevelFish);
    v("xnifishDataString", xnifishDataString);
    v("eatShiWuCntInXNiLevel", eatShiWuCntInXNiLevel);
    v("uniqueIDString", uniqueIDString);
  }
};
