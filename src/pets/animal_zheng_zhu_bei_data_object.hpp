#pragma once
// The oyster's record: its counter, how long it has been open, whether this opening's pearl is taken, its place and whether the tadpole made it.
#include "foundation/game_types.hpp"
#include "platform/core/math.hpp"

struct AnimalZhengZhuBeiDataObject {
  int timerCount = 0;
  float keepOpeningWithZZTimeCounter = 0;
  bool isOpening = false;
  bool isZZPicked = false;
  platform::Vec2 pos = platform::Vec2{};
  bool isFromKdouBSheng = false;

  template <class V>
  void fields(V& v) {
    v("timerCount", timerCount);
    v("keepOpeningWithZZTimeCounter", keepOpeningWithZZTimeCounter);
    v("isOpening", isOpening);
    v("isZZPicked", isZZPicked);
    v("pos", pos);
    v("isFromKdouBSheng", isFromKdouBSheng);
  }
};
