#pragma once
// An alien's energy ball as the level record keeps it; joined with "@".
#include <string>

#include "foundation/game_types.hpp"
#include "platform/math.hpp"

struct EnergyBallDataObject {
  platform::Vec2 pos{};
  bool isTouched = false;
  std::string targetObjectUniqueString;  // the target fish; "" without one and on the boss level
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
