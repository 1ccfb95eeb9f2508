#pragma once
// The flatfish's record: where it runs along its floor line and its facing (this record spells the facing in lower case).
#include "foundation/game_types.hpp"
#include "platform/core/math.hpp"

struct AnimalBianBianFishDataObject {
  float posx = 0;
  Direction thedirection = Direction::Right;

  template <class V>
  void fields(V& v) {
    v("posx", posx);
    v("thedirection", thedirection);
  }
};
