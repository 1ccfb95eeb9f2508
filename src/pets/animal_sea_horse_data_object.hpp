#pragma once
// The sea horse's record: place and facing.
#include "foundation/game_types.hpp"
#include "platform/core/math.hpp"

struct AnimalSeaHorseDataObject {
  platform::Vec2 pos = platform::Vec2{};
  Direction theDirection = Direction::Right;

  template <class V>
  void fields(V& v) {
    v("pos", pos);
    v("theDirection", theDirection);
  }
};
