/*
 * Plain data that AnimalKDou fills when saving and reads back when loading, defaulting to right
 * and the origin.
 */
#pragma once
// The tadpole's record: facing and place.
#include "foundation/game_types.hpp"
#include "platform/core/math.hpp"

struct AnimalKDouDataObject {
  Direction theDirection = Direction::Right;
  platform::Vec2 pos = platform::Vec2{};

  template <class V>
  void fields(V& v) {
    v("theDirection", theDirection);
    v("pos", pos);
  }
};
