#pragma once
// The pellet eater's record: facing, place and its meals so far.
#include "foundation/game_types.hpp"
#include "platform/core/math.hpp"

struct AnimalDXiangDataObject {
  Direction theDirection = Direction::Right;
  platform::Vec2 pos = platform::Vec2{};
  int eatedShiWuCnt = 0;

  template <class V>
  void fields(V& v) {
    v("theDirection", theDirection);
    v("pos", pos);
    v("eatedShiWuCnt", eatedShiWuCnt);
  }
};
