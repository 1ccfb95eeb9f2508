#pragma once
// Small helpers shared by the service tests.
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/engine.hpp"
#include "platform/services/service_overlay.hpp"

namespace platform::test {

inline void frames(Engine& engine, int n) {
  for (int i = 0; i < n; ++i) engine.step(1.0 / 60);
}

// A press and a release at a screen point, in one frame.
inline void click(Engine& engine, Vec2 screen_point) {
  engine.step(1.0 / 60, {InputEvent{InputEvent::Type::PointerDown, 0, screen_point, {}},
                         InputEvent{InputEvent::Type::PointerUp, 0, screen_point, {}}});
}

inline void press_key(Engine& engine, std::string key) {
  engine.step(1.0 / 60, {InputEvent{InputEvent::Type::Key, 0, {}, std::move(key)}});
}

// The centre of a named element of the overlay on the object at path, in screen pixels.
inline Vec2 element_center(Engine& engine, std::string_view path, std::string_view element) {
  GameObject* go = engine.find(path);
  if (!go) return {-1, -1};
  auto* overlay = go->get_component<ServiceOverlay>();
  const ServiceOverlay::Element* e = overlay ? overlay->element(element) : nullptr;
  return e ? overlay->pixel_rect(*e).center() : Vec2{-1, -1};
}

inline std::vector<std::string> texts_drawn(const Engine& engine) {
  std::vector<std::string> out;
  for (const DrawItem& item : collect_draw_list(engine))
    if (item.kind == DrawItem::Kind::Text) out.push_back(item.text);
  return out;
}

}  // namespace platform::test
