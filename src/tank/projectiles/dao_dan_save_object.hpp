#pragma once
// The saved record of a guided missile; the level record joins them with "@".
#include <string>

#include "foundation/game_types.hpp"
#include "platform/core/math.hpp"

struct DaoDanSaveObject {
  platform::Vec2 pos{};
  std::string targetFishUniqueID;  // not set on the boss level
  AnimailType targetAnimalType = AnimailType::WoLiu;  // the boss level's target pet, else 0

  template <class V>
  void fields(V& v) {
    v("pos", pos);
    v("targetFishUniqueID", targetFishUniqueID);
    v("targetAnimalType", targetAnimalType);
  }
};
