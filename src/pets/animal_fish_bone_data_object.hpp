#pragma once
// The record of the gold-coin pet (the reviving pet writes the same one): its counter, facing and place.
#include "foundation/game_types.hpp"
#include "platform/core/math.hpp"

struct AnimalFishBoneDataObject {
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
