#pragma once
// Pieces the scenes between levels share, in the menu's drawn style: dark backdrops, cream
// panels with a title, light rays, and the cracking egg with its eight fragments.
#include <string>

#include "content/menu_widgets.hpp"
#include "foundation/game_types.hpp"
#include "platform/core/math.hpp"
#include "platform/graphics/sprite.hpp"

namespace platform {
class Engine;
class GameObject;
}  // namespace platform

namespace content::scene_art {

inline const platform::Color kInk = platform::Color::rgb(60, 35, 10);
inline const platform::Color kCream = platform::Color::rgb(255, 244, 214);
inline const platform::Color kWood = platform::Color::rgb(120, 70, 30);

// The backdrop, panel, title and buttons are the shared widgets of the menu's style.
using menu_widgets::backdrop;
using menu_widgets::Look;
using menu_widgets::panel;
using menu_widgets::text_button;
using menu_widgets::title;
// A picture caption: text on a rounded plate, for dialog and title pictures.
platform::SpritePtr caption_sprite(const std::string& name, platform::Vec2 pixels, const std::string& text,
                                   platform::Color plate, platform::Color ink);
platform::SpritePtr rays_sprite(const std::string& name, platform::Color c);
platform::SpritePtr egg_sprite(const std::string& name, bool locked);

// The cracking egg "name" under parent with a FuHuaEggbreak for `type`. A UI egg (the bonus
// egg) draws through an image and waits for its animator to be enabled; the others draw as
// sprites above the UI at sortingOrder and crack as soon as they are shown. Fragments are
// sprites with dynamic bodies.
platform::GameObject& egg(platform::Engine& e, const char* name, platform::GameObject& parent, platform::Vec2 pos,
                          float scale, AnimailType type, int sortingOrder);

}  // namespace content::scene_art
