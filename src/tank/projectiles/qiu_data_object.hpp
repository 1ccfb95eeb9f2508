#pragma once
// The saved record of a pet ball; the level record joins them with "|".
#include <string>

#include "platform/core/math.hpp"
#include "tank/aliens/alien_type.hpp"
#include "tank/projectiles/bomb_type.hpp"

struct QiuDataObject {
  platform::Vec2 pos{};
  std::string targetObjectUniqueID;  // the ball's targetAlienUniqueID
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
