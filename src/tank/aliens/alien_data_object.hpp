#pragma once
// The saved record of one alien; the level record joins them with "@".
#include "foundation/game_types.hpp"
#include "platform/core/math.hpp"
#include "tank/aliens/alien_type.hpp"

struct AlienDataObject {
  AlienType type = AlienType::Blue;
  Direction theDirection = Direction::Right;
  platform::Vec2 pos{};
  int healthValue = 0;  // the fat alien keeps its eaten count here
  bool isXiuXiState = false;
  int timerCounter = 0;

  template <class V>
  void fields(V& v) {
    v("type", type);
    v("theDirection", theDirection);
    v("pos", pos);
    v("healthValue", healthValue);
    v("isXiuXiState", isXiuXiState);
    v("timerCounter", timerCounter);
  }
};
