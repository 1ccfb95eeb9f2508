#pragma once
// A cubic Bezier from p1 to p2; c1 pulls near p1, c2 near p2.
#include "platform/core/math.hpp"

struct RouteInfo {
  platform::Vec2 p1{}, c1{}, p2{}, c2{};

  // The point at t of the curve through a, its handles b and c, and d.
  static platform::Vec2 Bezier(platform::Vec2 a, platform::Vec2 b, platform::Vec2 c, platform::Vec2 d, float t) {
    float u = 1 - t;
    return a * (u * u * u) + b * (3 * u * u * t) + c * (3 * u * t * t) + d * (t * t * t);
  }
};
