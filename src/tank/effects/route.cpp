/*
 * Samples the cubic Bezier through the four control points into marks and two handle lines, which
 * it appends to the caller's lists.
 */
#include "tank/effects/route.hpp"

#include "platform/core/game_object.hpp"
#include "tank/effects/route_info.hpp"

void Route::DrawGizmos(std::vector<platform::Vec2>& spheres,
                       std::vector<std::pair<platform::Vec2, platform::Vec2>>& lines) {
  platform::Vec2 p[4];
  for (int i = 0; i < 4; ++i) {
    const platform::GameObject* go = controlPoints[static_cast<std::size_t>(i)].get();
    // Leaving before the first push keeps both lists untouched when a control point is missing.
    if (!go) return;
    platform::Vec3 w = go->transform().position();
    p[i] = {w.x, w.y};
  }
  // Counted in steps so that the last mark sits exactly on the end.
  for (int step = 0; step <= 20; ++step) {
    float t = static_cast<float>(step) * 0.05f;
    gizmosPosition = RouteInfo::Bezier(p[0], p[1], p[2], p[3], t);
    spheres.push_back(gizmosPosition);
  }
  lines.emplace_back(p[0], p[1]);
  lines.emplace_back(p[2], p[3]);
}
