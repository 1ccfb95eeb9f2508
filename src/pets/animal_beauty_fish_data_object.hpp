#pragma once
// The singing fish's record: place, facing and its counter.
#include "foundation/game_types.hpp"
#include "platform/core/math.hpp"

struct AnimalBeautyFishDataObject {
  platform::Vec2 pos = platform::Vec2{};
  Direction theDirection = Direction::Right;
  int timerCount = 0;

  template <class V>
  void fields(V& v) {
    v("pos", pos);
    v("theDirection", theDirection);
    v("timerCount", timerCount);
  }
};
