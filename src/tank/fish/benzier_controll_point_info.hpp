#pragma once
// The control points of one fish's curved approach to its food.
#include "platform/core/math.hpp"

struct BenzierControllPointInfo {
  platform::Vec2 p1{};
  platform::Vec2 p2{};
  // -1: not yet set up for the current food; 1: near-vertical path; 2: sideways path.
  int type = 0;
  platform::Vec2 shiwuPrePos{};
  platform::Vec2 fishMoveDirect{};
};
