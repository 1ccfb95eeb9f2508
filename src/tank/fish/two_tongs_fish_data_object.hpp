#pragma once
// A two-tongs fish as the level record keeps it; its position lies on the floor line.
#include <string>

#include "platform/core/math.hpp"

struct TwoTongsFishDataObject {
  platform::Vec2 pos{};
  int timerCountForEat = 0;
  int timerCountForGenerateGoldenBug = 0;
  bool isStarveState = false;
  bool isWantShiWu = false;
  std::string uniqueIDString;
  bool isXNiLevelFish = false;
  std::string xnifishDataString;  // the aquarium record's JSON; empty for other fish

  std::string ObtainSaveDataString() const;
  // Rewrites the nested aquarium record with its hidden flag; unreadable nested data is left.
  void SetXniFishHidden(bool hidden);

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
