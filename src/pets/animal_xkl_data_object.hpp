#pragma once
// The ball thrower's record: facing, place and its counter of alien seconds.
#include "foundation/game_types.hpp"
#include "platform/core/math.hpp"

struct AnimalXKLDataObject {
  Direction theDirection = Direction::Right;
  platform::Vec2 pos = platform::Vec2{};
  int timerCount = 0;

  template <class V>
  void fields(V& v) {
    v("theDirection", theDirection);
    v("pos", pos);
    v("timerCount", timerCount);
  }
};
