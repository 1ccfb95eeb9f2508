#pragma once
// A two-tongs floor fish as the level record keeps it; the level record joins them with "*".
#include <string>

#include "platform/math.hpp"

struct TwoTongsFishDataObject {
  platform::Vec2 pos{};  // its y is the floor line
  int timerCountForEat = 0;
  int timerCountForGenerateGoldenBug = 0;
  bool isStarveState = false;
  bool isWantShiWu = false;
  std::string uniqueIDString;
  bool isXNiLevelFish = false;
  std::string xnifishDataString;

  template <class V>
  void fields(V& v) {
    v("pos", pos);
    v("timerCountForEat", timerCountForEat);
    v("timerCountForGenerateGoldenBug", timerCountForGenerateGoldenBug);
    v("isStarveState", isStarveState);
    v("isWantShiWu", isWantShiWu);
    v("uniqueIDString", uniqueIDString);
    v("isXNiLevelFish", isXNiLevelFish);
    v("xnifishDataString", xnifishDataString);
  }
};
