/*
 * Assembles the no-network panel from the menu widget helpers, with two pictures drawn here from
 * shapes. The root is switched off first, then the backdrop, body, buttons and loading icon are
 * hung under it, and the panel component is added last and returned by reference. Nothing here
 * hands that component its buttons or icon, so keep child names and nesting in step with
 * NoNetworkTipPanel.
 */
#include "content/no_network_panel_builder.hpp"

#include <cmath>
#include <vector>

#include "content/art_shapes.hpp"
#include "content/menu_widgets.hpp"
#include "frontend/no_network_tip_panel.hpp"
#include "platform/core/engine.hpp"
#include "platform/ui/image.hpp"

namespace content {
namespace {

using platform::Color;
using platform::Vec2;
namespace a = content::art;
using namespace content::menu_widgets;

const Color kInk = Color::rgb(60, 35, 10);

// A ring of dots fading round, drawn once; the panel turns it.
platform::SpritePtr spinner() {
  std::vector<platform::ArtShape> s;
  for (int i = 0; i < 10; ++i) {
    // Ten dots stand 36 degrees apart, the first at the right, with centres 0.22 apart, just more
    // than their width of 0.2.
    const float angle = 6.2831853f * static_cast<float>(i) / 10;
    // Divided by 9, not 10, so that the last dot reaches full strength: i = 0 gives 0.2 and i = 9
    // gives 1.0.
    const float alpha = 0.2f + 0.8f * static_cast<float>(i) / 9;
    s.push_back(a::ellipse({0.36f * std::cos(angle), 0.36f * std::sin(angle)}, {0.2f, 0.2f}, Color{0.95f, 0.6f, 0.15f, alpha}));
  }
  return a::sprite("NoNetworkSpinner", {0.7f, 0.7f}, std::move(s));
}

// A broken signal: three arcs and a cross.
platform::SpritePtr no_signal() {
  const Color blue = Color::rgb(60, 110, 190), red = Color::rgb(220, 50, 40);
  std::vector<platform::ArtShape> s;
  for (float r : {0.14f, 0.27f, 0.4f}) {
    std::vector<Vec2> arc;
    for (int i = 0; i <= 8; ++i) {
      // Sweeps from 45 to 135 degrees in eight steps; i = 4 points straight up. The loop includes
      // 8 so that the arc reaches its far end.
      const float t = 0.785f + 1.571f * static_cast<float>(i) / 8;
      // The shift of -0.28 moves the common centre onto the dot drawn below; the largest arc then
      // peaks at y 0.12.
      arc.push_back({r * std::cos(t), r * std::sin(t) - 0.28f});
    }
    s.push_back(a::line(arc, blue, 0.07f));
  }
  s.push_back(a::ellipse({0, -0.28f}, {0.1f, 0.1f}, blue));
  s.push_back(a::line({{0.12f, 0.02f}, {0.42f, 0.32f}}, red, 0.08f));
  s.push_back(a::line({{0.12f, 0.32f}, {0.42f, 0.02f}}, red, 0.08f));
  return a::sprite("NoNetworkSignal", {0.9f, 0.9f}, std::move(s));
}

}  // namespace

NoNetworkTipPanel& NoNetworkPanelBuilder::build(platform::Engine& e, platform::GameObject& parent) {
  platform::GameObject& root = stretch(e, "NoNetworkTipPanel", parent);
  // Hidden before anything is added, so that the panel binds its parts at its first showing.
  root.set_active(false);
  platform::GameObject& backdrop = stretch(e, "Backdrop", root);
  backdrop.set_tag("Button");
  backdrop.add_component<platform::Image>().set_color(Color{0, 0, 0, 0.6f});

  const Vec2 size{600, 380};
  platform::GameObject& bg = centred(e, "Bg", root, {0, 0}, size);
  picture(bg, face("NoNetworkFace", size, Color::rgb(255, 244, 214), Color::rgb(240, 220, 175), Color::rgb(120, 70, 30)), true);
  label(ui(e, "Title", bg, {0.5f, 1}, {0.5f, 1}, {0, -18}, {540, 52}), "NO CONNECTION", 38, kInk);
  picture(ui(e, "Signal", bg, {0.5f, 1}, {0.5f, 1}, {0, -76}, {90, 90}), no_signal());
  label(ui(e, "Text", bg, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -20}, {540, 70}),
        "The game needs the internet to go on.\nPlease check your connection.", 24, kInk, false);
  platform::GameObject& retry = button(e, "BtnTry", bg, {0.5f, 0}, {0.5f, 0}, {130, 28}, {220, 66},
                                       face("NoNetworkTryFace", {220, 66}, Color::rgb(120, 210, 110), Color::rgb(50, 150, 60),
                                            Color::rgb(20, 80, 30)));
  caption(e, retry, "TRY AGAIN", 28, Color::white());
  platform::GameObject& back = button(e, "BtnReturn", bg, {0.5f, 0}, {0.5f, 0}, {-130, 28}, {220, 66},
                                      face("NoNetworkReturnFace", {220, 66}, Color::rgb(255, 130, 110), Color::rgb(210, 60, 50),
                                           Color::rgb(110, 20, 20)));
  caption(e, back, "MAIN MENU", 28, Color::white());
  // Lies exactly over the try-again button: 28 plus half of its height of 66 is 61. The pivot is
  // the icon's own middle, unlike the button's, so that it turns in place.
  platform::GameObject& icon = ui(e, "LoadingIcon", bg, {0.5f, 0}, {0.5f, 0.5f}, {130, 61}, {60, 60});
  picture(icon, spinner());
  icon.set_active(false);
  // Added once the children exist, while the root is still inactive.
  return root.add_component<NoNetworkTipPanel>();
}

}  // namespace content
