#pragma once
// The lamp fish's record: place and facing (whether it is lit is worked out every frame).
#include "foundation/game_types.hpp"
#include "platform/core/math.hpp"

struct AnimalLampFishDataObject {
  platform::Vec2 pos = platform::Vec2{};
  Direction thedirection = Direction::Right;

  template <class V>
  void fields(V& v) {
    v("pos", pos);
    v("thedirection", thedirection);
  }
};
