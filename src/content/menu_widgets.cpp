#include "content/menu_widgets.hpp"

#include <algorithm>
#include <vector>

#include "content/art_shapes.hpp"
#include "content/service_wrappers.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/graphics/camera.hpp"
#include "platform/ui/button.hpp"
#include "platform/core/engine.hpp"
#include "platform/graphics/sprite_renderer.hpp"

namespace content::menu_widgets {

using platform::Color;
using platform::Engine;
using platform::GameObject;
using platform::Vec2;
namespace a = content::art;

platform::RectTransform& rect(GameObject& go) {
  if (auto* rt = go.get_component<platform::RectTransform>()) return *rt;
  return go.add_component<platform::RectTransform>();
}

GameObject& ui(Engine& e, const char* name, GameObject& parent, Vec2 anchor, Vec2 pivot, Vec2 pos, Vec2 size) {
  GameObject& go = e.create_object(name, &parent);
  auto& rt = rect(go);
  rt.set_anchors(anchor, anchor);
  rt.set_pivot(pivot);
  rt.set_size_delta(size);
  rt.set_anchored_position(pos);
  return go;
}

GameObject& centred(Engine& e, const char* name, GameObject& parent, Vec2 pos, Vec2 size) {
  return ui(e, name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, pos, size);
}

GameObject& stretch(Engine& e, const char* name, GameObject& parent) {
  GameObject& go = e.create_object(name, &parent);
  auto& rt = rect(go);
  rt.set_anchors({0, 0}, {1, 1});
  rt.set_size_delta({0, 0});
  rt.set_anchored_position({0, 0});
  return go;
}

platform::Text& label(GameObject& go, const std::string& text, float size, Color c, bool bold) {
  auto& t = go.add_component<platform::Text>();
  t.set_text(text);
  t.font_size = size;
  t.bold = bold;
  t.set_color(c);
  t.raycast_target = false;
  return t;
}

platform::Image& picture(GameObject& go, platform::SpritePtr sprite, bool catches) {
  auto& img = go.add_component<platform::Image>();
  img.sprite = std::move(sprite);
  img.raycast_target = catches;
  return img;
}

// A glossy rounded face for buttons and panels.
platform::SpritePtr face(const std::string& name, Vec2 size, Color top, Color bottom, Color rim) {
  // Round ends on small buttons, gently rounded corners on big panels.
  const float r = std::min(0.35f, 28.f / std::min(size.x, size.y));
  std::vector<platform::ArtShape> shapes{a::with_gradient(a::box({0, 0}, {1, 1}, r, top, rim, std::min(0.06f, 6.f / size.y)), bottom)};
  if (size.y < 200) shapes.push_back(a::box({0, 0.22f}, {0.9f, 0.34f}, r, Color{1, 1, 1, 0.18f}));  // a gloss on buttons
  return a::sprite(name, size / 100.f, std::move(shapes));
}

GameObject& button(Engine& e, const char* name, GameObject& parent, Vec2 anchor, Vec2 pivot, Vec2 pos, Vec2 size,
                   platform::SpritePtr look) {
  GameObject& go = ui(e, name, parent, anchor, pivot, pos, size);
  go.set_tag("Button");
  picture(go, std::move(look), true);
  go.add_component<platform::Button>();
  return go;
}

// The caption child "Text" that the menu writes.
void caption(Engine& e, GameObject& button, const std::string& text, float size, Color c, Vec2 offset) {
  GameObject& t = stretch(e, "Text", button);
  rect(t).set_anchored_position(offset);
  label(t, text, size, c);
}

// The sea behind everything: deep water with light from above, sand, weed and a few fish.
void add_sea(Engine& e, const std::string& spriteName) {
  std::vector<platform::ArtShape> s{
      a::with_gradient(a::box({0, 0}, {1, 1}, 0, Color::rgb(70, 175, 225)), Color::rgb(8, 45, 105))};
  for (int i = 0; i < 6; ++i) {
    float x = -0.42f + 0.17f * static_cast<float>(i);
    s.push_back(a::polygon({{x - 0.02f, 0.5f}, {x + 0.03f, 0.5f}, {x + 0.12f, -0.25f}, {x + 0.04f, -0.25f}}, Color{1, 1, 1, 0.06f}));
  }
  s.push_back(a::with_gradient(a::polygon({{-0.5f, -0.36f}, {-0.2f, -0.39f}, {0.1f, -0.35f}, {0.5f, -0.4f}, {0.5f, -0.5f}, {-0.5f, -0.5f}},
                                          Color::rgb(235, 205, 145)),
                               Color::rgb(175, 135, 85)));
  for (float x : {-0.46f, -0.41f, 0.37f, 0.43f, 0.47f}) {
    const Color weed = Color::rgb(40, 150, 90);
    s.push_back(a::line({{x, -0.42f}, {x - 0.015f, -0.3f}, {x + 0.01f, -0.18f}, {x - 0.01f, -0.07f}}, weed, 0.012f));
  }
  struct Fish { Vec2 at; float size; Color c; bool left; };
  for (const Fish& f : {Fish{{-0.36f, 0.12f}, 0.05f, Color::rgb(255, 170, 60), false},
                        Fish{{0.33f, 0.26f}, 0.04f, Color::rgb(250, 120, 150), true},
                        Fish{{0.4f, -0.2f}, 0.06f, Color::rgb(120, 220, 160), true},
                        Fish{{-0.3f, -0.24f}, 0.035f, Color::rgb(250, 220, 90), false}}) {
    const float d = f.left ? -1.f : 1.f, w = f.size, h = f.size * 1.3f;
    s.push_back(a::polygon({{f.at.x - d * w * 0.9f, f.at.y}, {f.at.x - d * w * 1.5f, f.at.y + h * 0.5f},
                            {f.at.x - d * w * 1.5f, f.at.y - h * 0.5f}},
                           f.c));
    s.push_back(a::ellipse(f.at, {w * 2, h}, f.c, Color{0, 0, 0, 0.25f}, 0.002f));
    s.push_back(a::ellipse({f.at.x + d * w * 0.5f, f.at.y + h * 0.12f}, {w * 0.3f, w * 0.3f * 1.78f}, Color::white()));
    s.push_back(a::ellipse({f.at.x + d * w * 0.55f, f.at.y + h * 0.12f}, {w * 0.14f, w * 0.14f * 1.78f}, Color::black()));
  }
  GameObject& bg = e.create_object("Bg");
  auto& sr = bg.add_component<platform::SpriteRenderer>();
  sr.sprite = a::sprite(spriteName, {12.8f, 7.2f}, std::move(s));
  sr.sorting_layer = "Background";
}

GameObject& open_menu_scene(Engine& e, const std::string& seaSpriteName) {
  add_service_wrappers(e);
  GameObject& cam = e.create_object("Main Camera");
  cam.set_tag("MainCamera");
  cam.add_component<platform::Camera>();
  add_sea(e, seaSpriteName);
  GameObject& canvasObject = e.create_object("Canvas");
  canvasObject.add_component<platform::Canvas>().sorting_layer = "GUI";
  return canvasObject;
}

}  // namespace content::menu_widgets
