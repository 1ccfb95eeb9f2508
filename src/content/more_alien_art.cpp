/*
 * Builds four alien pictures, each as a list of flat shapes in a square that runs from about -0.5
 * to 0.5 both ways, with y pointing up. Later shapes lie over earlier ones, so feet, claws and the
 * missile rack go in before the body, and eyes after it. Sizes are full widths and heights, not
 * radii. Each public function fills a fresh SpriteArt and returns it by value, with no state kept
 * between calls.
 */
#include "content/more_alien_art.hpp"

#include "content/art_shapes.hpp"

namespace content {
namespace {

using art::ellipse;
using art::line;
using art::polygon;
using platform::ArtShape;
using platform::Color;
using platform::Vec2;

ArtShape Box(Vec2 c, Vec2 size, Color fill, Color outline, float width, float radius = 0.2f) {
  return art::box(c, size, radius, fill, outline, width);
}

// Appends three shapes scaled from size, so call it after the part the eye sits on. Iris and
// highlight are shifted left to make the alien look that way: size 0.14 at x -0.3 puts the iris at
// x -0.325. The iris reaches 0.43 of size to the left, still inside the white's 0.5.
void AddEye(platform::SpriteArt& art, Vec2 c, float size, Color iris = Color::black()) {
  art.shapes.push_back(ellipse(c, {size, size * 1.1f}, Color::white(), Color::black(), 0.012f));
  art.shapes.push_back(ellipse({c.x - size * 0.18f, c.y - size * 0.05f}, {size * 0.5f, size * 0.55f}, iris));
  art.shapes.push_back(ellipse({c.x - size * 0.26f, c.y + size * 0.1f}, {size * 0.14f, size * 0.14f}, Color::white()));
}

}  // namespace

// A little armoured car: three wheels, a cab with an angry eye on the left and a missile rack on
// its roof.
platform::SpriteArt MissleCarArt() {
  platform::SpriteArt art;
  Color hull = Color::rgb(110, 130, 90), dark = Color::rgb(50, 60, 40), red = Color::rgb(220, 50, 40);
  // The rack and its two missiles point up, where they fly off.
  art.shapes.push_back(Box({0.12f, 0.2f}, {0.36f, 0.14f}, Color::rgb(80, 90, 70), dark, 0.015f, 0.1f));
  // Each missile spans y 0.24 to 0.44, so its foot covers the rack's top edge at 0.27 and the red
  // tip, starting at 0.43, leaves no gap.
  for (float x : {0.02f, 0.22f}) {
    art.shapes.push_back(Box({x, 0.34f}, {0.07f, 0.2f}, Color::rgb(230, 230, 220), dark, 0.01f, 0.3f));
    art.shapes.push_back(polygon({{x - 0.035f, 0.43f}, {x, 0.5f}, {x + 0.035f, 0.43f}}, red, dark, 0.008f));
  }
  // Kept as a local because the gradient fields are not parameters of Box; push_back copies the
  // shape, so they must be set before it.
  ArtShape body = Box({0.02f, -0.02f}, {0.9f, 0.36f}, hull, dark, 0.025f, 0.3f);
  body.gradient = true;
  body.fill_bottom = Color::rgb(70, 85, 55);
  art.shapes.push_back(body);
  art.shapes.push_back(Box({-0.28f, 0.12f}, {0.3f, 0.22f}, hull, dark, 0.02f, 0.3f));
  art.shapes.push_back(Box({0.05f, -0.06f}, {0.7f, 0.05f}, red, Color::clear(), 0, 0.5f));
  AddEye(art, {-0.3f, 0.13f}, 0.14f, red);
  // Goes in after the eye because the brow has to cross the eye's top edge, at about y 0.21.
  art.shapes.push_back(line({{-0.39f, 0.22f}, {-0.22f, 0.19f}}, dark, 0.03f));
  // The wheels reach up to y -0.18 and the hull down to -0.2, so they overlap by 0.02 and the car
  // does not float.
  for (float x : {-0.3f, 0.02f, 0.34f}) {
    art.shapes.push_back(ellipse({x, -0.3f}, {0.24f, 0.24f}, Color::rgb(40, 40, 40), Color::black(), 0.015f));
    art.shapes.push_back(ellipse({x, -0.3f}, {0.1f, 0.1f}, Color::rgb(170, 170, 170)));
  }
  return art;
}

// A heap of grey stone blocks with glowing eyes, fists ready to throw.
platform::SpriteArt StoneManArt() {
  platform::SpriteArt art;
  Color stone = Color::rgb(150, 145, 140), dark = Color::rgb(75, 70, 68), glow = Color::rgb(255, 160, 30);
  art.shapes.push_back(Box({-0.12f, -0.38f}, {0.2f, 0.22f}, stone, dark, 0.02f, 0.15f));
  art.shapes.push_back(Box({0.16f, -0.38f}, {0.2f, 0.22f}, stone, dark, 0.02f, 0.15f));
  ArtShape body = polygon({{-0.3f, -0.25f}, {-0.36f, 0.1f}, {-0.2f, 0.22f}, {0.26f, 0.2f}, {0.38f, 0.0f}, {0.3f, -0.28f}},
                          stone, dark, 0.025f);
  body.gradient = true;
  body.fill_bottom = Color::rgb(110, 105, 100);
  art.shapes.push_back(body);
  // The head sits left of the middle and its lower edge, y 0.21, meets the sloping top of the
  // body.
  art.shapes.push_back(Box({-0.05f, 0.34f}, {0.36f, 0.26f}, stone, dark, 0.025f, 0.2f));
  art.shapes.push_back(ellipse({-0.13f, 0.36f}, {0.08f, 0.06f}, glow));
  art.shapes.push_back(ellipse({0.02f, 0.36f}, {0.08f, 0.06f}, glow));
  art.shapes.push_back(line({{-0.16f, 0.26f}, {0.04f, 0.26f}}, dark, 0.02f));
  // Arms: the left one raised with a glowing ball in the fist.
  art.shapes.push_back(line({{-0.3f, 0.08f}, {-0.42f, 0.22f}}, stone, 0.09f));
  // The ball's lowest point, 0.28 - 0.06 = 0.22, is level with the end of the arm; move both
  // together.
  art.shapes.push_back(ellipse({-0.43f, 0.28f}, {0.12f, 0.12f}, Color::rgb(120, 230, 255), Color::rgb(30, 120, 200), 0.01f));
  art.shapes.push_back(line({{0.32f, 0.05f}, {0.42f, -0.15f}}, stone, 0.09f));
  art.shapes.push_back(line({{-0.1f, 0.0f}, {0.0f, -0.1f}, {0.08f, -0.02f}}, dark, 0.015f));
  art.shapes.push_back(line({{0.12f, 0.12f}, {0.2f, 0.02f}}, dark, 0.015f));
  return art;
}

// A round pink glutton with a huge mouth on the left and a belly.
platform::SpriteArt PangZiArt() {
  platform::SpriteArt art;
  Color body = Color::rgb(240, 140, 190), dark = Color::rgb(150, 50, 100);
  // The feet come first so that the belly hides their upper parts.
  art.shapes.push_back(ellipse({-0.18f, -0.42f}, {0.18f, 0.12f}, dark));
  art.shapes.push_back(ellipse({0.2f, -0.42f}, {0.18f, 0.12f}, dark));
  ArtShape round = ellipse({0.02f, 0.0f}, {0.94f, 0.86f}, body, dark, 0.025f);
  round.gradient = true;
  round.fill_bottom = Color::rgb(200, 90, 150);
  art.shapes.push_back(round);
  art.shapes.push_back(ellipse({0.1f, -0.16f}, {0.5f, 0.4f}, Color::rgb(255, 200, 225)));
  art.shapes.push_back(ellipse({-0.25f, -0.04f}, {0.4f, 0.3f}, Color::rgb(90, 10, 40), dark, 0.02f));
  art.shapes.push_back(ellipse({-0.25f, -0.12f}, {0.2f, 0.1f}, Color::rgb(230, 80, 100)));
  for (int i = 0; i < 4; ++i) {
    // Teeth are 0.07 wide and start 0.08 apart, from -0.4 to -0.16, so the row is centred on the
    // mouth near x -0.25.
    float x = -0.4f + 0.08f * float(i);
    art.shapes.push_back(polygon({{x, 0.1f}, {x + 0.035f, 0.03f}, {x + 0.07f, 0.1f}}, Color::white()));
  }
  AddEye(art, {-0.1f, 0.26f}, 0.14f);
  AddEye(art, {0.1f, 0.28f}, 0.12f);
  return art;
}

// A red-orange head with eight curling claws below and a beak on the left.
platform::SpriteArt EgihtClawFishArt() {
  platform::SpriteArt art;
  Color body = Color::rgb(235, 90, 50), dark = Color::rgb(140, 35, 20);
  for (int i = 0; i < 8; ++i) {
    float x = -0.34f + 0.097f * float(i);
    // The sign alternates so that neighbours bend opposite ways. For i = 1, x is -0.243 and the
    // arm runs through -0.183 and -0.303 to end at -0.153.
    float curl = (i % 2 == 0) ? -0.06f : 0.06f;
    art.shapes.push_back(line({{x, -0.02f}, {x + curl, -0.22f}, {x - curl, -0.38f}, {x + curl * 1.5f, -0.47f}}, dark, 0.05f));
    // Repeats the last point of the line above; change one and the claw comes off its arm.
    art.shapes.push_back(ellipse({x + curl * 1.5f, -0.47f}, {0.06f, 0.05f}, Color::rgb(255, 200, 120), dark, 0.008f));
  }
  // Pushed after the arms so that it covers the roots it overlaps.
  ArtShape head = ellipse({0.04f, 0.16f}, {0.82f, 0.6f}, body, dark, 0.025f);
  head.gradient = true;
  head.fill_bottom = Color::rgb(190, 60, 30);
  art.shapes.push_back(head);
  for (Vec2 spot : {Vec2{0.2f, 0.3f}, Vec2{0.28f, 0.1f}, Vec2{0.05f, 0.38f}})
    art.shapes.push_back(ellipse(spot, {0.08f, 0.06f}, Color::rgb(255, 160, 110)));
  art.shapes.push_back(polygon({{-0.3f, 0.02f}, {-0.44f, -0.04f}, {-0.28f, -0.1f}}, Color::rgb(60, 30, 20), dark, 0.01f));
  AddEye(art, {-0.14f, 0.2f}, 0.17f);
  AddEye(art, {0.06f, 0.22f}, 0.15f);
  return art;
}

}  // namespace content
