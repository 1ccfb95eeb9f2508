/*
 * Paints the four round backgrounds from a colour table and defines the template of the floating
 * worth text. The pictures are drawn at once, when the asset manager is filled, but the text
 * object is only built when the template's callback runs.
 */
#include "content/round_art.hpp"

#include <string>
#include <vector>

#include "content/art_shapes.hpp"
#include "foundation/asset_manager.hpp"
#include "modes/rounds/bke_round_parts.hpp"
#include "platform/core/game_object.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/rich_text.hpp"

namespace content {
namespace {

using platform::Color;
using platform::Vec2;
namespace a = content::art;

struct World {
  Color top, bottom, sand, weed;
};

// Shallow reef, kelp forest, deep blue, night sea.
const World kWorlds[4] = {
    {Color::rgb(90, 200, 230), Color::rgb(20, 90, 150), Color::rgb(240, 215, 160), Color::rgb(60, 170, 90)},
    {Color::rgb(70, 170, 150), Color::rgb(15, 70, 80), Color::rgb(210, 190, 140), Color::rgb(40, 130, 60)},
    {Color::rgb(40, 110, 200), Color::rgb(5, 25, 80), Color::rgb(170, 160, 150), Color::rgb(70, 90, 160)},
    {Color::rgb(50, 60, 140), Color::rgb(5, 5, 40), Color::rgb(120, 110, 130), Color::rgb(120, 70, 150)},
};

// w indexes kWorlds unchecked, so it must be 0 to 3. Shapes are painted in list order: water,
// light shafts, sand, then weed in front.
platform::SpritePtr Background(int w) {
  const World& k = kWorlds[w];
  std::vector<platform::ArtShape> s{a::with_gradient(a::box({0, 0}, {1, 1}, 0, k.top), k.bottom)};
  // Five slanted shafts start at x = -0.4, -0.2, 0, 0.2 and 0.4; each widens from 0.05 at the
  // surface to 0.08 lower down, in white at 5% opacity.
  for (int i = 0; i < 5; ++i) {
    const float x = -0.4f + 0.2f * static_cast<float>(i);
    s.push_back(a::polygon({{x - 0.02f, 0.5f}, {x + 0.03f, 0.5f}, {x + 0.11f, -0.2f}, {x + 0.03f, -0.2f}}, Color{1, 1, 1, 0.05f}));
  }
  s.push_back(a::polygon({{-0.5f, -0.38f}, {-0.1f, -0.42f}, {0.2f, -0.37f}, {0.5f, -0.41f}, {0.5f, -0.5f}, {-0.5f, -0.5f}}, k.sand));
  // Seven stalks run from x = -0.47 to 0.46, rooted at -0.42, level with the lowest dip of the
  // sand's top edge, so none floats above it.
  for (int i = 0; i < 7; ++i) {
    const float x = -0.47f + 0.155f * static_cast<float>(i);
    s.push_back(a::line({{x, -0.42f}, {x - 0.012f, -0.32f}, {x + 0.01f, -0.22f}}, k.weed, 0.012f));
  }
  return a::sprite("RoundBackground" + std::to_string(w + 1), {12.8f, 7.2f}, std::move(s));
}

}  // namespace

// The list is emptied first, so filling again replaces the four pictures instead of adding to
// them, and index w stays the world number.
void FillRoundArt(AssetManager& am) {
  am.roundBackgrounds.clear();
  for (int w = 0; w < 4; ++w) am.roundBackgrounds.push_back(Background(w));
  // The text ignores raycasts so that it does not catch taps meant for what lies under it.
  // BKeValueText is added last, to an object that already has its size and text component.
  am.worthTextTemplate = {"BKeValueText", [](platform::GameObject& root) {
                            auto& rt = root.add_component<platform::RectTransform>();
                            rt.set_size_delta({240, 50});
                            auto& t = root.add_component<platform::RichText>();
                            t.font_size = 34;
                            t.bold = true;
                            t.raycast_target = false;
                            root.add_component<BKeValueText>();
                          }};
}

}  // namespace content
