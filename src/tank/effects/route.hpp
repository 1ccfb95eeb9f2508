#pragma once
// A drawing aid for laying out a school's route: four control points and the curve they make.
// It does nothing in play; a layout view asks it for the marks to draw.
#include <array>
#include <utility>
#include <vector>

#include "platform/core/behaviour.hpp"
#include "platform/core/math.hpp"
#include "platform/core/object.hpp"

class Route : public platform::Behaviour {
 public:
  static constexpr float kSphereRadius = 0.15f;

  std::array<platform::Ref<platform::GameObject>, 4> controlPoints;
  platform::Vec2 gizmosPosition{};

  // Sphere centres along the curve at t = 0, 0.05, .. 1, and the two handle lines (0 to 1,
  // 2 to 3). Nothing while a control point is missing.
  void DrawGizmos(std::vector<platform::Vec2>& spheres,
                  std::vector<std::pair<platform::Vec2, platform::Vec2>>& lines);
};
