/*
 * Draws the level prompts and the radar mark as code-made pictures and stores them in the asset
 * manager. The prompt builder paints one text strip at a time, while the radar builder returns a
 * template whose callback puts the picture on an object later. PromptCatalogue::fill drives both,
 * taking its texts from a table whose position is the prompt type.
 */
#include "content/prompt_catalogue.hpp"

#include <memory>
#include <iterator>
#include <string>

#include "content/art_shapes.hpp"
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
  // Shape coordinates are fractions of the picture with the origin at its centre, so a size of {1,
  // 1} covers the strip from edge to edge.
  const ArtShape strip = art::box({0, 0}, {1, 1}, 0.45f, menu_widgets::colours::cream, menu_widgets::colours::wood, 0.06f);
  return art::sprite("BottomPrompt" + std::to_string(type), {6, 0.6f},
                     {art::with_gradient(strip, Color::rgb(240, 220, 175)), art::text({0, 0}, {0.92f, 0.56f}, ink, words)});
}

// The lambda keeps its own pointer to the sprite, so the picture is drawn once and shared by the
// objects made from the template.
platform::GameTemplate radar() {
  std::vector<ArtShape> s;
  // The rings have a clear fill, so the larger ones do not hide what lies behind them; 0.66 of a
  // 1.4 unit picture is a ring about 0.92 units across.
  for (float r : {1.f, 0.66f, 0.33f}) s.push_back(art::ellipse({0, 0}, {r, r}, Color::clear(), Color::rgb(90, 255, 140), 0.05f));
  s.push_back(art::ellipse({0, 0}, {0.12f, 0.12f}, Color::rgb(255, 80, 80)));
  const platform::SpritePtr sprite = art::sprite("Radar", {1.4f, 1.4f}, std::move(s));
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
  // Ties the table to the enum: 19 texts need a last value of 18. It checks the count only, so two
  // texts in swapped places would still compile.
  static_assert(std::size(kWords) == static_cast<std::size_t>(BottomPromptType::TZhanMDBottomDetailTip) + 1);
  // Entries are appended without clearing the list first, so index and type agree only when the
  // list starts empty.
  for (int i = 0; i < static_cast<int>(std::size(kWords)); ++i) {
    // These three prompts are written in red, the others in the menu's ink.
    const bool warning = i == static_cast<int>(BottomPromptType::AlienWillOut) ||
                         i == static_cast<int>(BottomPromptType::NotEnoughJingBi) ||
                         i == static_cast<int>(BottomPromptType::StopShootingEightClawAlien);
    am.bottomPromptInfos.push_back({i, prompt_sprite(i, kWords[i], warning ? Color::rgb(200, 45, 30) : menu_widgets::colours::ink), false});
  }
  am.radarTemplate = radar();
}

}  // namespace content
