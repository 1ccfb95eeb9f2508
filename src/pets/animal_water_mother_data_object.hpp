#pragma once
// The jellyfish's record: where it drifts.
#include "foundation/game_types.hpp"
#include "platform/core/math.hpp"

struct AnimalWaterMotherDataObject {
  platform::Vec2 pos = platform::Vec2{};

  template <class V>
  void fields(V& v) {
    v("pos", pos);
  }
};
