#pragma once
// The floor crawler's record: its facing and where it crawls along its floor line.
#include "foundation/game_types.hpp"
#include "platform/core/math.hpp"

struct AnimalWoLiuDataObject {
  Direction theDirection = Direction::Right;
  float positionX = 0;

  template <class V>
  void fields(V& v) {
    v("theDirection", theDirection);
    v("positionX", positionX);
  }
};
