/*
 * Builds the pause, game-over and revive overlays from shared menu widgets. Each builder makes a
 * hidden full-screen root with a backdrop, puts a panel with its title, texts and buttons on it,
 * and adds the controlling component last. The small helpers make shrinking labels and buttons
 * with an icon. Positions are offsets from the parent's centre unless anchors are given, so parts
 * move along with their panel.
 */
#include "content/level_panels.hpp"

#include <string>

#include "content/art_shapes.hpp"
#include "content/menu_widgets.hpp"
#include "level/game_over_panel.hpp"
#include "level/pause_panel.hpp"
#include "level/revive_panel.hpp"
#include "platform/core/engine.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/rich_text.hpp"
#include "platform/ui/text.hpp"

namespace content {
namespace {

using platform::Color;
using platform::Engine;
using platform::GameObject;
using platform::Vec2;
using namespace content::menu_widgets;
namespace a = content::art;

// A label centred at a point of its parent, shrinking to stay in its box.
template <class T = platform::Text>
T& text(Engine& e, const char* name, GameObject& parent, Vec2 at, Vec2 size, const std::string& s, float font,
        Color c = colours::ink, bool bold = true) {
  // T chooses between plain and rich text with the same settings. The label ignores presses, so
  // one that lands on it can reach the button underneath. A font of 30 may shrink to 18, and
  // longer text than that no longer gets smaller.
  GameObject& go = centred(e, name, parent, at, size);
  auto& t = go.add_component<T>();
  t.font_size = font;
  t.bold = bold;
  t.set_color(c);
  t.raycast_target = false;
  t.fit = platform::TextFit::Shrink;
  t.min_font_size = font * 0.6f;
  t.set_text(s);
  return t;
}

// The panel root, hidden before anything is added so that its created hook waits for the first
// showing, when every part exists; the backdrop swallows presses.
GameObject& overlay_root(Engine& e, const char* name, GameObject& parent) {
  GameObject& root = stretch(e, name, parent);
  root.set_active(false);
  backdrop(e, root, 0.55f);
  return root;
}

// A button of the menu's colours with an icon at its left and its caption beside it.
GameObject& icon_button(Engine& e, const char* name, GameObject& parent, Vec2 at, Vec2 size, Look look,
                        platform::SpritePtr icon, const std::string& words, float font) {
  // The button is made with an empty caption, which is filled in and moved aside below. This
  // relies on text_button making a child named "Text" with a Text component, as neither lookup is
  // checked.
  GameObject& b = text_button(e, name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, at, size, "", look, font);
  // The icon's side, 11 units short of the button's edge above and below: a button 64 high gets an
  // icon of 42, which spans 14 to 56 from the left.
  const float d = size.y - 22;
  picture(ui(e, "Icon", b, {0, 0.5f}, {0.5f, 0.5f}, {14 + d / 2, 0}, {d, d}), std::move(icon));
  auto& caption = *b.transform().find("Text")->game_object().get_component<platform::Text>();
  caption.set_text(words);
  // The caption is stretched over the button, so a negative size shrinks it. On a button 290 wide
  // with d = 42 it becomes 224 wide and moves 28 to the right, spanning 61 to 285: 5 units clear
  // of the icon and of the right edge.
  rect(caption.game_object()).set_size_delta({-(d + 24), -8});
  rect(caption.game_object()).set_anchored_position({(d + 14) / 2, 0});
  return b;
}

}  // namespace

void LevelPanels::build_pause_panel(Engine& e, GameObject& parent) {
  GameObject& root = overlay_root(e, "PausePanel", parent);
  GameObject& bg = panel(e, "BG", root, {0, 0}, {520, 500});
  title(e, bg, "PAUSED", -22, 44);
  GameObject& btns = centred(e, "Btns", bg, {0, 14}, {300, 300});
  // The four buttons stand 72 apart and are 64 high, leaving gaps of 8. With the last one hidden
  // its place stays empty, since nothing here closes up the column.
  icon_button(e, "BtnContinue", btns, {0, 108}, {290, 64}, Look::Green, play_icon(), "CONTINUE", 30);
  text_button(e, "BtnRestart", btns, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 36}, {290, 64}, "RESTART", Look::Blue, 30);
  text_button(e, "BtnBack", btns, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -36}, {290, 64}, "MAIN MENU", Look::Go, 30);
  // Only the time and challenge modes show it.
  text_button(e, "BtnNewGame", btns, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -108}, {290, 64}, "NEW GAME", Look::Purple, 30)
      .set_active(false);
  icon_toggle(e, "ToggleMusic", bg, {-170, -190}, 70, music_icon(false), music_icon(true), "MUSIC");
  icon_toggle(e, "ToggleSound", bg, {50, -190}, 70, sound_icon(false), sound_icon(true), "SOUND");
  root.add_component<PausePanel>();
}

void LevelPanels::build_game_over_panel(Engine& e, GameObject& parent) {
  GameObject& root = overlay_root(e, "GameOverPanel", parent);
  GameObject& bg = panel(e, "Bg", root, {0, 0}, {640, 380});
  title(e, bg, "GAME OVER", -24, 52, Color::rgb(200, 60, 40));
  // Starts empty and gets its words later. The box is 100 high and the text may shrink to 18 to
  // stay inside.
  text<platform::RichText>(e, "TxtInfo", bg, {0, 30}, {580, 100}, "", 30, colours::ink, false);
  // The two buttons are 240 wide with centres at -140 and 140, so a gap of 40 lies between them.
  text_button(e, "BtnRestart", bg, {0.5f, 0.5f}, {0.5f, 0.5f}, {-140, -120}, {240, 70}, "RESTART", Look::Green, 30);
  text_button(e, "BtnReturn", bg, {0.5f, 0.5f}, {0.5f, 0.5f}, {140, -120}, {240, 70}, "MAIN MENU", Look::Go, 30);
  root.add_component<GameOverPanel>();
}

void LevelPanels::build_revive_panel(Engine& e, GameObject& parent) {
  GameObject& root = overlay_root(e, "RevivePanel", parent);
  GameObject& content = panel(e, "Content", root, {0, 0}, {660, 460});
  title(e, content, "REVIVE YOUR FISH?", -22, 40);
  // The shell total with its store button, as on the level's top bar.
  GameObject& shells = counter(e, "BeKeTotalValue", content, {0.5f, 0.5f}, {0.5f, 0.5f}, {150, 100}, {220, 56},
                               shell_icon(), "bkeIcon");
  // Spans 56 to 160 on the plate of 220. The plus button begins at 220 - 6 - 44 = 170, so a long
  // total shrinks instead of running under it.
  GameObject& total = ui(e, "Text", shells, {0, 0.5f}, {0, 0.5f}, {56, 0}, {104, 44});
  platform::Text& totalLabel = label(total, "0", 30, Color::white());
  totalLabel.alignment = platform::DrawItem::Align::Left;
  totalLabel.fit = platform::TextFit::Shrink;
  GameObject& plus = button(e, "Button", shells, {1, 0.5f}, {1, 0.5f}, {-6, 0}, {44, 44}, look_face(Look::Green, {44, 44}));
  caption(e, plus, "+", 36, Color::white());
  // The revive count on a gold medal.
  GameObject& circle = centred(e, "Circle", content, {-170, 100}, {84, 84});
  // The sprite's size is in world units at 100 canvas units each, so 0.84 fits the circle's 84.
  // The ellipses are listed from back to front: rim, face, glint.
  picture(circle, a::sprite("ReviveMedal", {0.84f, 0.84f},
                            {a::ellipse({0, 0}, {0.96f, 0.96f}, Color::rgb(235, 150, 30), colours::wood, 0.05f),
                             a::ellipse({0, 0.03f}, {0.78f, 0.78f}, Color::rgb(255, 215, 80)),
                             a::ellipse({-0.15f, 0.2f}, {0.25f, 0.15f}, Color{1, 1, 1, 0.5f})}));
  text<platform::RichText>(e, "Number", circle, {0, 0}, {70, 50}, "+1", 32, colours::ink);
  GameObject& layout = centred(e, "BtnsLayout", content, {0, -30}, {600, 120});
  // Made with an empty caption because it carries two lines of its own, the word above and the
  // price below, beside the shell icon.
  GameObject& pay = text_button(e, "BtnBKe2Revive", layout, {0.5f, 0.5f}, {0.5f, 0.5f}, {-145, 0}, {270, 100}, "", Look::Go);
  GameObject& payIcon = ui(e, "Icon", pay, {0, 0.5f}, {0.5f, 0.5f}, {48, 0}, {64, 64});
  picture(payIcon, shell_icon());
  // This box covers y from 2 to 38 and the price's from -40 to 0, so they do not overlap. Both
  // start 10 units right of the icon.
  text(e, "Caption", pay, {40, 20}, {170, 36}, "REVIVE", 28, Color::white());
  text<platform::RichText>(e, "Price", pay, {40, -20}, {170, 40}, "500", 32, Color::white());
  // Here the icon is 100 - 22 = 78 wide, and the caption keeps the remaining 168 of the 270.
  icon_button(e, "BtnFreeVideo2Revive", layout, {145, 0}, {270, 100}, Look::Green, play_icon(), "FREE VIDEO", 28);
  text_button(e, "BtnClose", content, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -165}, {230, 60}, "NO THANKS", Look::Grey, 28);
  // Every part the panel may look up is in place by now; the root is still inactive.
  root.add_component<RevivePanel>();
}

}  // namespace content
