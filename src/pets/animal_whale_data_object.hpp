/*
 * Carries the whale's state between saving and restoring through one field list.
 */
#pragma once
// The whale's record: place and facing.
#include "foundation/game_types.hpp"
#include "platform/core/math.hpp"

struct AnimalWhaleDataObject {
  platform::Vec2 pos = platform::Vec2{};
  Direction thedirection = Direction::Right;

  template <class V>
  void fields(V& v) {
    v("pos", pos);
    // The stored key has a small d, unlike the theDirection key of other pets.
    v("thedirection", thedirection);
  }
};
