#pragma once
// The pieces the front-end scenes are built from: laid-out UI objects, labels, pictures, glossy
// button faces and the sea drawn behind the menus.
#include <string>

#include "platform/core/game_object.hpp"
#include "platform/ui/image.hpp"
#include "platform/core/math.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/graphics/sprite.hpp"
#include "platform/ui/text.hpp"

namespace platform {
class Engine;
}

namespace content::menu_widgets {

platform::RectTransform& rect(platform::GameObject& go);
platform::GameObject& ui(platform::Engine& e, const char* name, platform::GameObject& parent, platform::Vec2 anchor,
                         platform::Vec2 pivot, platform::Vec2 pos, platform::Vec2 size);
platform::GameObject& centred(platform::Engine& e, const char* name, platform::GameObject& parent, platform::Vec2 pos,
                              platform::Vec2 size);
platform::GameObject& stretch(platform::Engine& e, const char* name, platform::GameObject& parent);
platform::Text& label(platform::GameObject& go, const std::string& text, float size, platform::Color c, bool bold = true);
platform::Image& picture(platform::GameObject& go, platform::SpritePtr sprite, bool catches = false);
platform::SpritePtr face(const std::string& name, platform::Vec2 size, platform::Color top, platform::Color bottom,
                         platform::Color rim);
platform::GameObject& button(platform::Engine& e, const char* name, platform::GameObject& parent, platform::Vec2 anchor,
                             platform::Vec2 pivot, platform::Vec2 pos, platform::Vec2 size, platform::SpritePtr look);
void caption(platform::Engine& e, platform::GameObject& button, const std::string& text, float size, platform::Color c,
             platform::Vec2 offset = {0, 0});
void add_sea(platform::Engine& e, const std::string& spriteName);
// The opening every front-end scene shares: the main camera (made first, so the canvas finds it),
// the sea behind everything and the root "Canvas" on the GUI layer, which it returns.
platform::GameObject& open_menu_scene(platform::Engine& e, const std::string& seaSpriteName);

}  // namespace content::menu_widgets
