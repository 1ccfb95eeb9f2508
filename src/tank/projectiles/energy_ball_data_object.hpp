#pragma once
// The saved record of an energy ball; the level record joins them with "@".
#include <string>

#include "foundation/game_types.hpp"
#include "platform/core/math.hpp"

struct EnergyBallDataObject {
  platform::Vec2 pos{};
  bool isTouched = false;
  std::string targetObjectUniqueString;  // "" without a target and on the boss level
  AnimailType targetAnimalType = AnimailType::WoLiu;
  platform::Vec2 theMoveDirectionAfterTouched{};

  template <class V>
  void fields(V& v) {
    v("pos", pos);
    v("isTouched", isTouched);
    v("targetObjectUniqueString", targetObjectUniqueString);
    v("targetAnimalType", targetAnimalType);
    v("theMoveDirectionAfterTouched", theMoveDirectionAfterTouched);
  }
};
