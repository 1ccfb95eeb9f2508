#include "content/dialog_panel_builder.hpp"

#include "foundation/dialog_panel.hpp"
#include "platform/ui/button.hpp"
#include "platform/core/engine.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"

namespace content {
namespace {

using platform::Color;
using platform::Vec2;

platform::RectTransform& place(platform::GameObject& go, Vec2 at, Vec2 size) {
  auto* rt = go.get_component<platform::RectTransform>();
  if (!rt) rt = &go.add_component<platform::RectTransform>();
  rt->set_size_delta(size);
  rt->set_anchored_position(at);
  return *rt;
}

void label(platform::Engine& e, platform::GameObject& parent, const char* name, Vec2 at, Vec2 size, float font,
           bool bold) {
  auto& go = e.create_object(name, &parent);
  auto& t = go.add_component<platform::Text>();
  t.font_size = font;
  t.bold = bold;
  t.set_color(Color::rgb(70, 40, 10));
  t.raycast_target = false;
  place(go, at, size);
}

void picture(platform::Engine& e, platform::GameObject& parent, const char* name, Vec2 at, Vec2 size) {
  auto& go = e.create_object(name, &parent);
  auto& img = go.add_component<platform::Image>();
  img.raycast_target = false;
  place(go, at, size);
  go.set_active(false);
}

void button(platform::Engine& e, platform::GameObject& parent, const char* name, const char* caption, Vec2 at,
            Color colour) {
  auto& go = e.create_object(name, &parent);
  auto& img = go.add_component<platform::Image>();
  img.set_color(colour);
  go.add_component<platform::Button>();
  go.set_tag("Button");
  place(go, at, {170, 64});
  auto& text = e.create_object("Text", &go);
  auto& t = text.add_component<platform::Text>();
  t.set_text(caption);
  t.font_size = 28;
  t.bold = true;
  t.raycast_target = false;
  auto& rt = place(text, {0, 0}, {0, 0});
  rt.set_anchors({0, 0}, {1, 1});
  go.set_active(false);
}

}  // namespace

DialogPanel& DialogPanelBuilder::build(platform::Engine& e, platform::GameObject& parent, const Options& options) {
  auto& panel = e.create_object(options.name, &parent);
  // Hidden before anything is added, so the panel's created hook waits for its first showing,
  // when every part below exists.
  panel.set_active(false);
  auto& prt = place(panel, {0, 0}, {0, 0});
  prt.set_anchors({0, 0}, {1, 1});

  auto& backdrop = e.create_object("Backdrop", &panel);
  backdrop.set_tag("Button");
  backdrop.add_component<platform::Image>().set_color(Color{0, 0, 0, 0.5f});
  auto& brt = place(backdrop, {0, 0}, {0, 0});
  brt.set_anchors({0, 0}, {1, 1});

  auto& bg = e.create_object("bg", &panel);
  auto& body = bg.add_component<platform::Image>();
  body.set_color(Color::rgb(250, 232, 190));
  place(bg, {0, 0}, {640, 400});

  label(e, bg, "TxtTitle", {0, 140}, {580, 60}, 36, true);
  label(e, bg, "TxtDetail", {0, 20}, {580, 160}, 28, false);
  picture(e, bg, "ImgTitle", {0, 140}, {400, 60});
  picture(e, bg, "ImgDetail", {0, 20}, {560, 160});
  const Color green = Color::rgb(90, 190, 90), red = Color::rgb(220, 90, 80), blue = Color::rgb(80, 150, 230);
  button(e, bg, "BtnNo", "NO", {-130, -140}, red);
  button(e, bg, "BtnYes", "YES", {130, -140}, green);
  button(e, bg, "BtnOK", "OK", {0, -140}, blue);
  if (options.withForResult) button(e, bg, "BtnForResult", "GO", {0, -140}, green);
  if (options.withSellCancel) {
    button(e, bg, "BtnSell", "SELL", {130, -140}, green);
    button(e, bg, "BtnCancel", "CANCEL", {-130, -140}, red);
  }
  return panel.add_component<DialogPanel>();
}

}  // namespace content
