#pragma once
// A special fish of the virtual aquarium as the level record keeps it; joined with "@".
#include <string>

#include "foundation/game_types.hpp"
#include "platform/core/math.hpp"

struct XNiTYouFishDataObject {
  XNiFishType type = XNiFishType::GuTouYuanFish;
  platform::Vec2 pos{};
  Direction theDirection = Direction::Left;
  bool isWantShiWu = false;
  int needShiWuTimeCounter = 0;
  int dropBKeTimeCounter = 0;
  int layerOrder = 0;  // never set: always 0
  std::string uniqueIDString;
  bool isXNiLevelFish = true;
  std::string xnifishDataString;

  std::string ObtainSaveDataString() const;
  // Rewrites the nested purchase record with its hidden flag; unreadable nested data is left.
  void SetXniFishHidden(bool hidden);

  template <class V>
  void fields(V& v) {
    v("type", type);
    v("pos", pos);
    v("theDirection", theDirection);
    v("isWantShiWu", isWantShiWu);
    v("needShiWuTimeCounter", needShiWuTimeCounter);
    v("dropBKeTimeCounter", dropBKeTimeCounter);
    v("layerOrder", layerOrder);
    v("uniqueIDString", uniqueIDString);
    v("isXNiLevelFish", isXNiLevelFish);
    v("xnifishDataString", xnifishDataString);
  }
};
