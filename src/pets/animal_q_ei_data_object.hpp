#pragma once
// The boxing penguin's record: facing, place, asleep or not, and its punches since it last slept.
#include "foundation/game_types.hpp"
#include "platform/core/math.hpp"

struct AnimalQEiDataObject {
  Direction theDirection = Direction::Right;
  platform::Vec2 pos = platform::Vec2{};
  bool isSleep = false;
  int fireQuanTouTimes = 0;

  template <class V>
  void fields(V& v) {
    v("theDirection", theDirection);
    v("pos", pos);
    v("isSleep", isSleep);
    v("fireQuanTouTimes", fireQuanTouTimes);
  }
};
