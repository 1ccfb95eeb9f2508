/*
 * Draws the shop bar's pictures as lists of simple shapes painted back to front, so the order
 * within a list decides what covers what. Coordinates are fractions of the picture around its
 * centre, from -0.5 to 0.5, and the size passed to sprite() sets the real proportions. The egg and
 * weapon pictures depend on a progress number, the food and fish pictures on a type, and the rest
 * are fixed.
 */
#include "content/shop_bar_art.hpp"

#include <string>

#include "content/art_shapes.hpp"
#include "content/fish_catalogue.hpp"

namespace content {

using namespace art;

namespace {

// Also colours the weapon's pips, so a change here reaches beyond the eggs.
const Color kGold = Color::rgb(255, 210, 60);
const Color kShellEdge = Color::rgb(120, 80, 30);

// The three pieces of an egg, bottom to top.
std::vector<std::vector<Vec2>> egg_pieces() {
  // Neighbouring pieces repeat the same crack points, for example (0.1, -0.02) and (-0.14, -0.14)
  // in the lower two. Move such a point in both pieces, or a gap or overlap appears.
  return {
      {{-0.42f, -0.1f}, {-0.3f, -0.38f}, {0, -0.48f}, {0.3f, -0.38f}, {0.42f, -0.1f}, {0.1f, -0.02f}, {-0.14f, -0.14f}},
      {{-0.42f, -0.1f}, {-0.14f, -0.14f}, {0.1f, -0.02f}, {0.42f, -0.1f}, {0.4f, 0.12f}, {0.08f, 0.2f}, {-0.16f, 0.08f},
       {-0.4f, 0.14f}},
      {{-0.4f, 0.14f}, {-0.16f, 0.08f}, {0.08f, 0.2f}, {0.4f, 0.12f}, {0.26f, 0.38f}, {0, 0.48f}, {-0.26f, 0.38f}},
  };
}

}  // namespace

// With bought = 1 the bottom piece is gold, the middle one glows and the top shows only the ghost.
// With 3 all are gold and nothing glows; with 0 only the bottom piece glows.
platform::SpritePtr ShopBarArt::EggSprite(int bought) {
  std::vector<ArtShape> s;
  // Painted first and for every count, so the full outline shows where pieces are still to come.
  s.push_back(ellipse({0, 0}, {0.86f, 0.98f}, Color{1, 1, 1, 0.18f}, Color{1, 1, 1, 0.6f}, 0.03f));  // ghost egg
  auto pieces = egg_pieces();
  for (int i = 0; i < 3; ++i) {
    if (i < bought) {
      s.push_back(with_gradient(polygon(pieces[std::size_t(i)], kGold, kShellEdge, 0.035f), Color::rgb(230, 150, 30)));
    } else if (i == bought) {
      // The glowing piece comes after the gold ones in the list, so its thicker orange rim stays
      // visible along the shared crack.
      s.push_back(polygon(pieces[std::size_t(i)], Color::rgb(255, 245, 200), Color::rgb(255, 120, 40), 0.05f));
    }
  }
  return sprite("level" + std::to_string(bought) + "EggSprite", {0.36f, 0.42f}, std::move(s));
}

// Has the same picture size and outline as EggSprite, so the two can stand in the same place
// without a jump.
platform::SpritePtr ShopBarArt::WholeEggSprite() {
  return sprite("WholeEgg", {0.36f, 0.42f},
                {with_gradient(ellipse({0, 0}, {0.86f, 0.98f}, kGold, kShellEdge, 0.04f), Color::rgb(230, 140, 20)),
                 polygon(star_points({0, -0.02f}, 0.2f, 0.09f), Color::rgb(255, 250, 220)),
                 ellipse({-0.16f, 0.22f}, {0.14f, 0.2f}, Color{1, 1, 1, 0.7f})});
}

// Level 0 is blue and level 10 red; level 5 lies halfway, at about (188, 140, 158).
platform::SpritePtr ShopBarArt::WeaponSprite(int level) {
  // The gun grows hotter in colour with the level; pips count the level it brings.
  Color body = Color::lerp(Color::rgb(120, 200, 255), Color::rgb(255, 80, 60), float(level) / 10.f);
  std::vector<ArtShape> s;
  s.push_back(box({-0.06f, 0.12f}, {0.7f, 0.34f}, 0.4f, body, Color::rgb(30, 40, 60), 0.04f));
  s.push_back(box({0.36f, 0.12f}, {0.2f, 0.16f}, 0.3f, Color::rgb(220, 230, 240), Color::rgb(30, 40, 60), 0.03f));
  s.push_back(polygon({{-0.28f, 0}, {-0.08f, 0}, {-0.16f, -0.34f}, {-0.34f, -0.34f}}, Color::rgb(90, 90, 110)));
  s.push_back(polygon(star_points({0.46f, 0.12f}, 0.06f, 0.03f, 4), Color::rgb(255, 255, 180)));
  int pips = level + 1;
  // Level 3 draws four pips, the last at x = -0.18. The row stops at eleven, which level 10
  // reaches along with the hottest colour.
  for (int i = 0; i < pips && i < 11; ++i) {
    float x = -0.42f + 0.08f * float(i);
    s.push_back(ellipse({x, -0.42f}, {0.06f, 0.1f}, kGold));
  }
  return sprite("wqType" + std::to_string(level), {0.5f, 0.4f}, std::move(s));
}

// Every type other than biggest gets the red medium pellet and its name.
platform::SpritePtr ShopBarArt::FoodUpgradeSprite(ShiWuType type) {
  Color body = type == ShiWuType::biggest ? Color::rgb(120, 60, 170) : Color::rgb(220, 70, 60);
  Color dark = Color::lerp(body, Color::black(), 0.45f);
  std::string name = type == ShiWuType::biggest ? "BigShiWuForMenu" : "MediumShiWuForMenu";
  // The pellet sits low and to the left to leave the upper right corner for the green arrow.
  return sprite(name, {0.4f, 0.4f},
                {with_gradient(ellipse({-0.1f, -0.06f}, {0.62f, 0.62f}, body, dark, 0.05f), dark),
                 ellipse({-0.22f, 0.06f}, {0.18f, 0.14f}, Color{1, 1, 1, 0.6f}),
                 polygon({{0.3f, 0.5f}, {0.5f, 0.22f}, {0.38f, 0.22f}, {0.38f, -0.1f}, {0.22f, -0.1f}, {0.22f, 0.22f},
                          {0.1f, 0.22f}},
                         Color::rgb(90, 220, 90), Color::rgb(20, 90, 20), 0.03f)});
}

// Three equal pellets at staggered heights; none overlaps another.
platform::SpritePtr ShopBarArt::FoodCapSprite() {
  Color body = Color::rgb(196, 120, 60), dark = Color::rgb(110, 66, 33);
  return sprite("ShiWuCountForMenu", {0.4f, 0.4f},
                {ellipse({-0.26f, 0.26f}, {0.3f, 0.3f}, body, dark, 0.04f),
                 ellipse({0.04f, 0.02f}, {0.3f, 0.3f}, body, dark, 0.04f),
                 ellipse({-0.3f, -0.26f}, {0.3f, 0.3f}, body, dark, 0.04f)});
}

// Each part overlaps the one before it: the neck covers the foot of the cork and the round body
// covers the foot of the neck, leaving no gaps. The plus sign goes last to stay readable over the
// liquid.
platform::SpritePtr ShopBarArt::PotionSprite() {
  return sprite("YaoShuiForMenu", {0.32f, 0.42f},
                {box({0, 0.38f}, {0.24f, 0.14f}, 0.2f, Color::rgb(170, 110, 60)),
                 box({0, 0.26f}, {0.2f, 0.16f}, 0.1f, Color{0.8f, 0.9f, 1, 0.8f}, Color::rgb(40, 60, 100), 0.03f),
                 with_gradient(ellipse({0, -0.12f}, {0.86f, 0.7f}, Color::rgb(90, 160, 250), Color::rgb(30, 50, 110),
                                       0.04f),
                               Color::rgb(40, 80, 200)),
                 ellipse({-0.18f, -0.02f}, {0.16f, 0.2f}, Color{1, 1, 1, 0.7f}),
                 text({0.04f, -0.16f}, {0.4f, 0.34f}, Color::white(), "+")});
}

// The content:: prefix is needed: inside the class the plain name finds this one-argument member
// instead of the catalogue's function.
platform::SpritePtr ShopBarArt::FishSprite(ZJFishType type) { return content::FishSprite(type, false); }

platform::SpritePtr ShopBarArt::FourLeggedFishSprite() {
  Color body = Color::rgb(120, 170, 90), dark = Color::rgb(50, 80, 40);
  std::vector<ArtShape> s;
  // The legs are painted before the body, which hides their upper ends at y = -0.1 so that they
  // seem to grow out of the belly.
  for (float x : {-0.26f, -0.08f, 0.1f, 0.28f}) s.push_back(line({{x, -0.1f}, {x - 0.06f, -0.44f}}, dark, 0.06f));
  s.push_back(with_gradient(ellipse({0, 0.08f}, {0.92f, 0.56f}, body, dark, 0.04f), Color::rgb(80, 130, 60)));
  s.push_back(polygon({{0.42f, 0.1f}, {0.5f, 0.3f}, {0.5f, -0.1f}}, body, dark, 0.03f));  // tail
  s.push_back(ellipse({-0.28f, 0.16f}, {0.14f, 0.16f}, Color::white(), dark, 0.02f));
  s.push_back(ellipse({-0.3f, 0.16f}, {0.06f, 0.08f}, Color::black()));
  return sprite("FourLeggedFishForMenu", {0.5f, 0.4f}, std::move(s));
}

// The fish faces left. The lower tong mirrors the upper one about y = 0.03, and both start inside
// the body's outline, so the body painted over them hides the joints.
platform::SpritePtr ShopBarArt::TwoTongsFishSprite() {
  Color body = Color::rgb(240, 140, 70), dark = Color::rgb(120, 60, 20);
  return sprite("TwoTongsFishForMenu", {0.5f, 0.4f},
                {line({{-0.3f, 0.1f}, {-0.48f, 0.34f}, {-0.4f, 0.44f}}, dark, 0.05f),  // the two tongs
                 line({{-0.3f, -0.04f}, {-0.48f, -0.28f}, {-0.4f, -0.38f}}, dark, 0.05f),
                 with_gradient(ellipse({0.04f, 0.04f}, {0.76f, 0.6f}, body, dark, 0.04f), Color::rgb(200, 90, 40)),
                 polygon({{0.38f, 0.04f}, {0.5f, 0.26f}, {0.5f, -0.18f}}, body, dark, 0.03f),
                 ellipse({-0.16f, 0.14f}, {0.14f, 0.16f}, Color::white(), dark, 0.02f),
                 ellipse({-0.18f, 0.14f}, {0.06f, 0.08f}, Color::black())});
}

// Keeps the egg's outline and size but in a pale shell; the question mark is painted last, over
// the spots.
platform::SpritePtr ShopBarArt::RandomPetSprite() {
  return sprite("RandomPetForMenu", {0.36f, 0.42f},
                {with_gradient(ellipse({0, 0}, {0.86f, 0.98f}, Color::rgb(250, 240, 230), kShellEdge, 0.04f),
                               Color::rgb(220, 200, 170)),
                 ellipse({-0.2f, -0.2f}, {0.16f, 0.14f}, Color::rgb(120, 200, 230)),
                 ellipse({0.22f, 0.22f}, {0.14f, 0.12f}, Color::rgb(240, 120, 160)),
                 text({0, 0}, {0.5f, 0.5f}, Color::rgb(140, 70, 20), "?")});
}

}  // namespace content
