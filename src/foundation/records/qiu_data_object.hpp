#pragma once
// A pet's ball as the level record keeps it; joined with "|".
#include <string>

#include "platform/math.hpp"
#include "tank/aliens/alien_type.hpp"
#include "tank/projectiles/qiu_type.hpp"

struct QiuDataObject {
  platform::Vec2 pos{};
  std::string targetObjectUniqueID;  // "" for the long-bone alien
  AlienType targetAlienType = AlienType::Blue;
  QiuType type = QiuType::Zhu;
  bool isInvalid = false;
  platform::Vec2 lastFrameDirection{};

  template <class V>
  void fields(V& v) {
    v("pos", pos);
    v("targetObjectUniqueID", targetObjectUniqueID);
    v("targetAlienType", targetAlienType);
    v("type", type);
    v("isInvalid", isInvalid);
    v("lastFrameDirection", lastFrameDirection);
  }
};
