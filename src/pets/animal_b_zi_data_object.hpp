#pragma once
// The sneezing pet's record: its counter, facing and place.
#include "foundation/game_types.hpp"
#include "platform/core/math.hpp"

struct AnimalBZiDataObject {
  int timeCount = 0;
  Direction theDirection = Direction::Right;
  platform::Vec2 pos = platform::Vec2{};

  template <class V>
  void fields(V& v) {
    v("timeCount", timeCount);
    v("theDirection", theDirection);
    v("pos", pos);
  }
};
