#pragma once
// The pieces every scene's screen is built from, in one drawn style: laid-out UI objects, labels,
// pictures, glossy button faces, cream panels with a wooden rim, round icon switches, the icons
// of coins, shells, music, sound and pause, and the sea drawn behind the menus.
#include <string>

#include "platform/core/game_object.hpp"
#include "platform/ui/image.hpp"
#include "platform/core/math.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/graphics/sprite.hpp"
#include "platform/ui/text.hpp"

namespace platform {
class Engine;
class InputField;
}

namespace content::menu_widgets {

// The colours of the style: dark brown ink, cream panels, their wooden rims, the gold of titles.
namespace colours {
inline const platform::Color ink = platform::Color::rgb(60, 35, 10);
inline const platform::Color cream = platform::Color::rgb(255, 244, 214);
inline const platform::Color wood = platform::Color::rgb(120, 70, 30);
inline const platform::Color gold = platform::Color::rgb(255, 225, 90);
}  // namespace colours

// The menu's button colours: gold for the way on, blue, red, green for yes and OK, grey for
// no and cancel, purple.
enum class Look { Go, Blue, Red, Green, Grey, Purple };

platform::RectTransform& rect(platform::GameObject& go);
platform::GameObject& ui(platform::Engine& e, const char* name, platform::GameObject& parent, platform::Vec2 anchor,
                         platform::Vec2 pivot, platform::Vec2 pos, platform::Vec2 size);
platform::GameObject& centred(platform::Engine& e, const char* name, platform::GameObject& parent, platform::Vec2 pos,
                              platform::Vec2 size);
platform::GameObject& stretch(platform::Engine& e, const char* name, platform::GameObject& parent);
platform::Text& label(platform::GameObject& go, const std::string& text, float size, platform::Color c, bool bold = true);
// A name the player typed (a profile, a fish): on one line, smaller when it is long.
platform::Text& name_label(platform::GameObject& go, float size, platform::Color c,
                           platform::DrawItem::Align align = platform::DrawItem::Align::Left);
platform::Image& picture(platform::GameObject& go, platform::SpritePtr sprite, bool catches = false);
platform::SpritePtr face(const std::string& name, platform::Vec2 size, platform::Color top, platform::Color bottom,
                         platform::Color rim);
platform::GameObject& button(platform::Engine& e, const char* name, platform::GameObject& parent, platform::Vec2 anchor,
                             platform::Vec2 pivot, platform::Vec2 pos, platform::Vec2 size, platform::SpritePtr look);
// The caption child "Text" of a button; it shrinks to stay inside the button.
platform::Text& caption(platform::Engine& e, platform::GameObject& button, const std::string& text, float size,
                        platform::Color c, platform::Vec2 offset = {0, 0});

// A white one-line field "InputField" centred at pos for a name the player types: a grey hint
// while it is empty, the name on one line as name_label keeps it, at most maxCharacters characters.
platform::InputField& name_field(platform::Engine& e, platform::GameObject& parent, platform::Vec2 pos,
                                 platform::Vec2 size, const std::string& hint, float textSize, int maxCharacters);

// A face of one of the menu's button colours.
platform::SpritePtr look_face(Look look, platform::Vec2 size);
// A button with a face of that colour and a caption.
platform::GameObject& text_button(platform::Engine& e, const char* name, platform::GameObject& parent,
                                  platform::Vec2 anchor, platform::Vec2 pivot, platform::Vec2 pos,
                                  platform::Vec2 size, const std::string& text, Look look, float textSize = 32);
// Where a screen's UI sorts on the "GUI" layer, which the tank's own effects share. The screen's
// controls (its canvas) sit above the tank's bubbles; a pickup flying from the tank to its counter
// (order 23392) passes over the controls; the screen's modal overlays cover all of them.
inline constexpr int kHudSortingOrder = 1000;
inline constexpr int kOverlaySortingOrder = 30000;
// A full-size layer under a screen's canvas that sorts on its own at the overlay order: the
// panels, store and dialogs put in it cover the whole tank and the screen's controls.
platform::GameObject& overlay_layer(platform::Engine& e, const char* name, platform::GameObject& parent);
// A full-screen backdrop tagged "Button" that swallows presses.
platform::GameObject& backdrop(platform::Engine& e, platform::GameObject& parent, float alpha);
// A cream panel with a wooden rim centred at pos; it catches presses.
platform::GameObject& panel(platform::Engine& e, const char* name, platform::GameObject& parent, platform::Vec2 pos,
                            platform::Vec2 size);
// A panel's title "Title" at the top, y below the top edge.
platform::Text& title(platform::Engine& e, platform::GameObject& parent, const std::string& text, float y,
                      float size = 36, platform::Color c = colours::ink);
// A deep blue plate with an icon at its left, for a white number beside it (the coin and shell
// counters of the level screen).
platform::GameObject& counter(platform::Engine& e, const char* name, platform::GameObject& parent, platform::Vec2 anchor,
                              platform::Vec2 pivot, platform::Vec2 pos, platform::Vec2 size, platform::SpritePtr icon,
                              const char* iconName = "Icon");

// Icons, drawn on a half-unit square.
platform::SpritePtr shell_icon();
platform::SpritePtr coin_icon();
platform::SpritePtr music_icon(bool off);
platform::SpritePtr sound_icon(bool off);
platform::SpritePtr pause_icon();
platform::SpritePtr play_icon();
// A round switch like the menu's music and sound buttons: it shows onIcon while on and offIcon
// while off, and says what it switches in a label beside it when a caption is given.
platform::GameObject& icon_toggle(platform::Engine& e, const char* name, platform::GameObject& parent, platform::Vec2 pos,
                                  float diameter, platform::SpritePtr onIcon, platform::SpritePtr offIcon,
                                  const std::string& captionText = "");
void add_sea(platform::Engine& e, const std::string& spriteName);
// The opening every front-end scene shares: the main camera (made first, so the canvas finds it),
// the sea behind everything and the root "Canvas" on the GUI layer, which it returns.
platform::GameObject& open_menu_scene(platform::Engine& e, const std::string& seaSpriteName);

}  // namespace content::menu_widgets
