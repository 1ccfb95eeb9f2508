#pragma once
// The fish mother's record: her counter, whether she was giving birth, place and facing.
#include "foundation/game_types.hpp"
#include "platform/core/math.hpp"

struct AnimalFishMotherDataObject {
  int timerCount = 0;
  bool isBabying = false;
  platform::Vec2 pos = platform::Vec2{};
  Direction theDirection = Direction::Right;

  template <class V>
  void fields(V& v) {
    v("timerCount", timerCount);
    v("isBabying", isBabying);
    v("pos", pos);
    v("theDirection", theDirection);
  }
};
