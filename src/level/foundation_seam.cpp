#include "level/foundation_seam.hpp"

#include "platform/camera.hpp"
#include "platform/engine.hpp"
#include "platform/sprite_renderer.hpp"

namespace seam {

void PlaySound(std::string_view, float) {}

platform::Rect InitAvailableSwimArea(const platform::GameObject& object) {
  platform::Engine& engine = object.engine();
  platform::Vec2 mark{};
  if (auto* m = engine.find("Canvas/GUI/LeftVMenuBar/AvailableSwimTopLeftPosMark")) {
    mark = {m->transform().position().x, m->transform().position().y};
  } else if (auto* x = engine.find("Canvas/GUI/XNiMenuBar/AvailableSwimTopLeftPosMark")) {
    mark = {x->transform().position().x, x->transform().position().y};
  }
  platform::Vec2 half{};
  if (auto* sr = object.get_component<platform::SpriteRenderer>()) {
    platform::Rect b = sr->world_bounds();
    half = {b.width / 2, b.height / 2};
  }
  platform::Camera* cam = platform::Camera::main();
  float bottom = cam ? cam->screen_to_world_point({0, 0}).y : 0.f;
  platform::Rect safe = engine.screen().safe_area;
  float right = cam ? cam->screen_to_world_point({safe.x + safe.width, 0}).x : 0.f;
  float x_min = mark.x + half.x, y_min = bottom + half.y;
  float x_max = right - half.x, y_max = mark.y - half.y;
  return {x_min, y_min, x_max - x_min, y_max - y_min};
}

}  // namespace seam

#include <vector>

namespace seam {

namespace {
std::vector<platform::GameTemplate>& templates() {
  static std::vector<platform::GameTemplate> list;
  return list;
}
}  // namespace

void RegisterTemplate(platform::GameTemplate tmpl) {
  for (auto& t : templates())
    if (t.name == tmpl.name) {
      t = std::move(tmpl);
      return;
    }
  templates().push_back(std::move(tmpl));
}

const platform::GameTemplate* FindTemplate(std::string_view name) {
  for (auto& t : templates())
    if (t.name == name) return &t;
  return nullptr;
}

}  // namespace seam
