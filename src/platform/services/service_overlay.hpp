#pragma once
// What the desktop stand-ins of the ad and purchase services draw: boxes and texts laid out in
// screen pixels (so they keep their size whatever the camera), drawn on the "Top" sorting layer
// above the game. Named boxes can be hit by the pointer.
#include <string>
#include <string_view>
#include <vector>

#include "platform/graphics/draw_item.hpp"
#include "platform/graphics/renderer.hpp"

namespace platform {

struct ScreenState;

class ServiceOverlay : public Renderer {
 public:
  struct Element {
    DrawItem::Kind kind = DrawItem::Kind::Rect;
    std::string name;             // for lookups; a clickable element reports it when hit
    bool clickable = false;
    bool full_screen = false;     // covers the whole screen, whatever anchor, offset and size say
    Vec2 anchor{0.5f, 0.5f};      // a point of the screen, in fractions of its size
    Vec2 offset{};                // the element's lower-left corner, in pixels from the anchor
    Vec2 size{};                  // pixels
    Color color = Color::white();
    std::string text;             // Text elements
    float font_px = 24;
    bool bold = false;
    bool visible = true;
  };

  ServiceOverlay();

  std::vector<Element> elements;
  Element& add(Element e);
  Element* element(std::string_view name);
  const Element* element(std::string_view name) const;

  Rect pixel_rect(const Element& e) const;
  // The topmost visible clickable element under a screen point, or "" for none.
  std::string button_at(Vec2 screen_point) const;
  // Whether a visible element covers the point (a full-screen backdrop covers every point).
  bool covers(Vec2 screen_point) const;

  void collect(std::vector<DrawItem>& out) const override;
  Rect world_bounds() const override;

 private:
  // Screen pixels to world points through the main camera (or the default view without one).
  Vec2 to_world(Vec2 screen_point) const;
};

}  // namespace platform
