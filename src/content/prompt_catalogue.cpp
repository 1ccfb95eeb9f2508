#include "content/prompt_catalogue.hpp"

#include <memory>
#include <iterator>
#include <string>

#include "content/menu_widgets.hpp"
#include "foundation/asset_manager.hpp"
#include "foundation/game_types.hpp"
#include "platform/core/game_object.hpp"
#include "platform/graphics/sprite_renderer.hpp"

namespace content {
namespace {

using platform::ArtShape;
using platform::Color;

// A prompt is a line of text on a cream strip with a wooden rim, as the menu's panels: 600 x 60
// pixels at native size.
platform::SpritePtr prompt_sprite(int type, const char* words, Color ink) {
  ArtShape strip;
  strip.kind = ArtShape::Kind::RoundedRect;
  strip.corner_radius = 0.45f;
  strip.fill = menu_widgets::colours::cream;
  strip.gradient = true;
  strip.fill_bottom = Color::rgb(240, 220, 175);
  strip.outline = menu_widgets::colours::wood;
  strip.outline_width = 0.06f;
  ArtShape text;
  text.kind = ArtShape::Kind::Text;
  text.size = {0.92f, 0.56f};
  text.fill = ink;
  text.text = words;
  auto art = std::make_shared<platform::SpriteArt>();
  art->shapes = {strip, text};
  auto sprite = std::make_shared<platform::Sprite>();
  sprite->name = "BottomPrompt" + std::to_string(type);
  sprite->size = {6, 0.6f};
  sprite->art = std::move(art);
  return sprite;
}

platform::GameTemplate radar() {
  auto art = std::make_shared<platform::SpriteArt>();
  for (float r : {1.f, 0.66f, 0.33f}) {
    ArtShape ring;
    ring.kind = ArtShape::Kind::Ellipse;
    ring.size = {r, r};
    ring.fill = Color::clear();
    ring.outline = Color::rgb(90, 255, 140);
    ring.outline_width = 0.05f;
    art->shapes.push_back(ring);
  }
  ArtShape dot;
  dot.kind = ArtShape::Kind::Ellipse;
  dot.size = {0.12f, 0.12f};
  dot.fill = Color::rgb(255, 80, 80);
  art->shapes.push_back(dot);
  auto sprite = std::make_shared<platform::Sprite>();
  sprite->name = "Radar";
  sprite->size = {1.4f, 1.4f};
  sprite->art = std::move(art);
  return {"Radar", [sprite](platform::GameObject& root) {
            auto& r = root.add_component<platform::SpriteRenderer>();
            r.sprite = sprite;
            r.sorting_layer = "Game";
            r.sorting_order = 400;
          }};
}

}  // namespace

void PromptCatalogue::fill(AssetManager& am) {
  // One per BottomPromptType, in its order.
  static const char* const kWords[] = {
      "WELCOME TO YOUR AQUARIUM!",
      "TAP THE WATER TO FEED YOUR FISH",
      "YOUR FISH HAS GROWN UP!",
      "YOUR FISH IS HUNGRY! FEED IT!",
      "TAP THE COINS TO COLLECT THEM",
      "ONLY ONE PELLET AT A TIME FOR NOW",
      "NOT ENOUGH MONEY!",
      "BUY 2 MORE EGG PIECES!",
      "BUY 3 EGG PIECES TO FINISH THE TANK",
      "UPGRADE TO DROP MORE FOOD",
      "BETTER FOOD MAKES FISH GROW FASTER",
      "WARNING! AN ALIEN IS COMING!",
      "WELCOME TO THE NEXT TANK!",
      "BEWARE: ALIENS VISIT THIS TANK",
      "STOP SHOOTING! IT THROWS YOUR SHOTS BACK",
      "WELCOME TO TIME MODE!",
      "EARN ALL THE MONEY YOU CAN IN TIME",
      "WELCOME TO CHALLENGE MODE!",
      "BUY THE EGG PIECES AS FAST AS YOU CAN",
  };
  static_assert(std::size(kWords) == static_cast<std::size_t>(BottomPromptType::TZhanMDBottomDetailTip) + 1);
  for (int i = 0; i < static_cast<int>(std::size(kWords)); ++i) {
    const bool warning = i == static_cast<int>(BottomPromptType::AlienWillOut) ||
                         i == static_cast<int>(BottomPromptType::NotEnoughJingBi) ||
                         i == static_cast<int>(BottomPromptType::StopShootingEightClawAlien);
    am.bottomPromptInfos.push_back({i, prompt_sprite(i, kWords[i], warning ? Color::rgb(200, 45, 30) : menu_widgets::colours::ink), false});
  }
  am.radarTemplate = radar();
}

}  // namespace content
