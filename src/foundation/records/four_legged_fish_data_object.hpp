#pragma once
// A four-legged floor fish as the level record keeps it; the level record joins them with "*".
#include <string>

#include "platform/math.hpp"

struct FourLeggedFishDataObject {
  bool isStarveState = false;
  bool isNeedFood = false;
  int timerCounter = 0;
  int sortingOrder = 0;
  platform::Vec2 pos{};
  bool isXNiLevelFish = false;
  std::string xnifishDataString;  // its aquarium purchase record, "" for other fish
  int eatShiWuCntInXNiLevel = 0;
  std::string uniqueIDString;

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
