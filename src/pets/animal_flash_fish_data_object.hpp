#pragma once
// The flash fish's record: place, facing, charge and counter.
#include "foundation/game_types.hpp"
#include "platform/core/math.hpp"

struct AnimalFlashFishDataObject {
  platform::Vec2 pos = platform::Vec2{};
  Direction thedirection = Direction::Right;
  int state = 0;
  int timercount = 0;

  template <class V>
  void fields(V& v) {
    v("pos", pos);
    v("thedirection", thedirection);
    v("state", state);
    v("timercount", timercount);
  }
};
