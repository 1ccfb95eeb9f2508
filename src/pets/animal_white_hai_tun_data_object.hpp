#pragma once
// The white dolphin's record: place, facing and whether its sonar was sent.
#include "foundation/game_types.hpp"
#include "platform/core/math.hpp"

struct AnimalWhiteHaiTunDataObject {
  platform::Vec2 pos = platform::Vec2{};
  Direction thedirection = Direction::Right;
  bool isHasPostSonar = false;

  template <class V>
  void fields(V& v) {
    v("pos", pos);
    v("thedirection", thedirection);
    v("isHasPostSonar", isHasPostSonar);
  }
};
