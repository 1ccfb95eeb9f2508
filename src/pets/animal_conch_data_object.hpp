#pragma once
// The conch's record: its place (only the x is taken back; it crawls on its floor line).
#include "platform/core/math.hpp"

struct AnimalConchDataObject {
  platform::Vec2 pos = platform::Vec2{};

  template <class V>
  void fields(V& v) {
    v("pos", pos);
  }
};
