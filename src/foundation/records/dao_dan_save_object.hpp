#pragma once
// A guided missile as the level record keeps it; joined with "@".
#include <string>

#include "foundation/game_types.hpp"
#include "platform/math.hpp"

struct DaoDanSaveObject {
  platform::Vec2 pos{};
  std::string targetFishUniqueID;                     // not set on the boss level
  AnimailType targetAnimalType = AnimailType::WoLiu;  // the target pet on the boss level

  template <class V>
  void fields(V& v) {
    v("pos", pos);
    v("targetFishUniqueID", targetFishUniqueID);
    v("targetAnimalType", targetAnimalType);
  }
};
