#pragma once
// A camera and a 1280x720 canvas centred on it: one canvas unit is one screen pixel, and the
// canvas centre is the screen point (640, 360).
#include <string>

#include "platform/graphics/camera.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/core/engine.hpp"
#include "platform/ui/image.hpp"
#include "platform/input/input_event.hpp"
#include "platform/ui/rect_transform.hpp"

namespace uitest {

struct UiScene {
  platform::Engine engine;
  platform::GameObject& camera_object = make_camera();
  platform::GameObject& canvas_object = engine.create_object("Canvas");
  platform::Canvas& canvas = canvas_object.add_component<platform::Canvas>();

  platform::GameObject& make_camera() {
    auto& go = engine.create_object("Main Camera");
    go.set_tag("MainCamera");
    go.add_component<platform::Camera>();
    return go;
  }

  // An image centred at a canvas point with a size, under parent (the canvas by default).
  platform::Image& image(const std::string& name, platform::Vec2 at, platform::Vec2 size,
                         platform::GameObject* parent = nullptr) {
    auto& go = engine.create_object(name, parent ? parent : &canvas_object);
    auto& img = go.add_component<platform::Image>();
    auto& rt = *go.get_component<platform::RectTransform>();
    rt.set_size_delta(size);
    rt.set_anchored_position(at);
    return img;
  }

  void frame(std::vector<platform::InputEvent> events = {}) { engine.step(1.0 / 60, events); }
  static platform::InputEvent ev(platform::InputEvent::Type type, platform::Vec2 at) {
    platform::InputEvent e;
    e.type = type;
    e.position = at;
    return e;
  }
  void press(platform::Vec2 screen) { frame({ev(platform::InputEvent::Type::PointerDown, screen)}); }
  void move(platform::Vec2 screen) { frame({ev(platform::InputEvent::Type::PointerMove, screen)}); }
  void release(platform::Vec2 screen) { frame({ev(platform::InputEvent::Type::PointerUp, screen)}); }
  void tap(platform::Vec2 screen) {
    press(screen);
    release(screen);
  }
  // The screen point of a canvas point.
  static platform::Vec2 screen(platform::Vec2 canvas_point) { return {640 + canvas_point.x, 360 + canvas_point.y}; }
};

}  // namespace uitest
