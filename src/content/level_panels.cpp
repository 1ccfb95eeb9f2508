#include "content/level_panels.hpp"

#include <string>

#include "level/game_over_panel.hpp"
#include "level/pause_panel.hpp"
#include "level/revive_panel.hpp"
#include "platform/ui/button.hpp"
#include "platform/core/engine.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/rich_text.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/toggle.hpp"

namespace content {
namespace {

using platform::Color;
using platform::Engine;
using platform::GameObject;
using platform::Vec2;

const Color kInk = Color::rgb(70, 40, 10);
const Color kGreen = Color::rgb(90, 190, 90);
const Color kRed = Color::rgb(220, 90, 80);
const Color kBlue = Color::rgb(80, 150, 230);
const Color kGold = Color::rgb(245, 190, 60);

GameObject& node(Engine& e, const char* name, GameObject& parent, Vec2 at, Vec2 size) {
  GameObject& go = e.create_object(name, &parent);
  auto& rt = go.add_component<platform::RectTransform>();
  rt.set_size_delta(size);
  rt.set_anchored_position(at);
  return go;
}

GameObject& fill(Engine& e, const char* name, GameObject& parent) {
  GameObject& go = e.create_object(name, &parent);
  auto& rt = go.add_component<platform::RectTransform>();
  rt.set_anchors({0, 0}, {1, 1});
  rt.set_size_delta({0, 0});
  return go;
}

template <class T = platform::Text>
T& text(Engine& e, const char* name, GameObject& parent, Vec2 at, Vec2 size, const std::string& s, float font,
        Color c = kInk, bool bold = false) {
  GameObject& go = node(e, name, parent, at, size);
  auto& t = go.add_component<T>();
  t.font_size = font;
  t.bold = bold;
  t.set_color(c);
  t.raycast_target = false;
  t.set_text(s);
  return t;
}

GameObject& button(Engine& e, const char* name, GameObject& parent, Vec2 at, Vec2 size, Color c, const char* caption) {
  GameObject& go = node(e, name, parent, at, size);
  go.add_component<platform::Image>().set_color(c);
  go.add_component<platform::Button>();
  go.set_tag("Button");
  if (caption[0] != '\0') {
    GameObject& label = fill(e, "Caption", go);
    auto& t = label.add_component<platform::Text>();
    t.set_text(caption);
    t.font_size = 28;
    t.bold = true;
    t.raycast_target = false;
  }
  return go;
}

// The panel root, hidden before anything is added so that its created hook waits for the first
// showing, when every part exists; the backdrop swallows presses.
GameObject& overlay_root(Engine& e, const char* name, GameObject& parent) {
  GameObject& root = fill(e, name, parent);
  root.set_active(false);
  GameObject& backdrop = fill(e, "Backdrop", root);
  backdrop.set_tag("Button");
  backdrop.add_component<platform::Image>().set_color(Color{0, 0, 0, 0.55f});
  return root;
}

GameObject& body(Engine& e, const char* name, GameObject& root, Vec2 size, Color c) {
  GameObject& go = node(e, name, root, {0, 0}, size);
  go.add_component<platform::Image>().set_color(c);
  return go;
}

// A picture that lets presses through to what lies behind it.
void plate(GameObject& go, Color c) {
  auto& img = go.add_component<platform::Image>();
  img.set_color(c);
  img.raycast_target = false;
}

void toggle(Engine& e, const char* name, GameObject& parent, Vec2 at, const char* caption) {
  GameObject& go = node(e, name, parent, at, {200, 56});
  go.set_tag("Button");
  go.add_component<platform::Image>().set_color(Color::rgb(255, 245, 215));
  auto& tg = go.add_component<platform::Toggle>();
  GameObject& box = node(e, "Background", go, {-70, 0}, {40, 40});
  plate(box, Color::rgb(120, 80, 40));
  GameObject& mark = node(e, "Checkmark", box, {0, 0}, {28, 28});
  auto& m = mark.add_component<platform::Image>();
  m.set_color(kGreen);
  m.raycast_target = false;
  tg.graphic_on = &m;
  text(e, "Label", go, {24, 0}, {130, 40}, caption, 26, kInk, true);
}

}  // namespace

void LevelPanels::build_pause_panel(Engine& e, GameObject& parent) {
  GameObject& root = overlay_root(e, "PausePanel", parent);
  GameObject& bg = body(e, "BG", root, {520, 470}, Color::rgb(250, 232, 190));
  text(e, "Title", bg, {0, 190}, {460, 60}, "PAUSED", 40, kInk, true);
  GameObject& btns = node(e, "Btns", bg, {0, 20}, {300, 300});
  button(e, "BtnContinue", btns, {0, 100}, {260, 64}, kGreen, "CONTINUE");
  button(e, "BtnRestart", btns, {0, 24}, {260, 64}, kBlue, "RESTART");
  button(e, "BtnBack", btns, {0, -52}, {260, 64}, kRed, "MAIN MENU");
  // Only the time and challenge modes show it.
  button(e, "BtnNewGame", btns, {0, -128}, {260, 64}, kGold, "NEW GAME").set_active(false);
  toggle(e, "ToggleMusic", bg, {-120, -190}, "MUSIC");
  toggle(e, "ToggleSound", bg, {120, -190}, "SOUND");
  root.add_component<PausePanel>();
}

void LevelPanels::build_game_over_panel(Engine& e, GameObject& parent) {
  GameObject& root = overlay_root(e, "GameOverPanel", parent);
  GameObject& bg = body(e, "Bg", root, {620, 360}, Color::rgb(70, 60, 110));
  text(e, "Title", bg, {0, 120}, {560, 70}, "GAME OVER", 48, Color::rgb(255, 220, 120), true);
  text<platform::RichText>(e, "TxtInfo", bg, {0, 30}, {580, 80}, "", 28, Color::white());
  button(e, "BtnRestart", bg, {-140, -110}, {220, 70}, kGreen, "RESTART");
  button(e, "BtnReturn", bg, {140, -110}, {220, 70}, kRed, "MAIN MENU");
  root.add_component<GameOverPanel>();
}

void LevelPanels::build_revive_panel(Engine& e, GameObject& parent) {
  GameObject& root = overlay_root(e, "RevivePanel", parent);
  GameObject& content = body(e, "Content", root, {620, 440}, Color::rgb(40, 90, 150));
  text(e, "Title", content, {0, 175}, {560, 60}, "REVIVE YOUR FISH?", 38, Color::white(), true);
  GameObject& shells = node(e, "BeKeTotalValue", content, {150, 110}, {220, 50});
  plate(shells, Color::rgb(10, 30, 55, 220));
  text(e, "Text", shells, {-20, 0}, {140, 40}, "0", 26, Color::rgb(255, 230, 180));
  button(e, "Button", shells, {85, 0}, {44, 44}, Color::rgb(90, 200, 120), "+");
  GameObject& circle = node(e, "Circle", content, {-170, 110}, {70, 70});
  plate(circle, kGold);
  text<platform::RichText>(e, "Number", circle, {0, 0}, {70, 70}, "+1", 30, kInk, true);
  GameObject& layout = node(e, "BtnsLayout", content, {0, -10}, {560, 120});
  GameObject& pay = button(e, "BtnBKe2Revive", layout, {-140, 0}, {240, 90}, kGold, "");
  text(e, "Caption", pay, {0, 18}, {230, 36}, "SHELLS", 24, kInk, true);
  text<platform::RichText>(e, "Price", pay, {0, -18}, {230, 36}, "500", 28, kInk, true);
  button(e, "BtnFreeVideo2Revive", layout, {140, 0}, {240, 90}, kGreen, "FREE VIDEO");
  button(e, "BtnClose", content, {0, -160}, {200, 60}, kRed, "NO THANKS");
  root.add_component<RevivePanel>();
}

}  // namespace content
