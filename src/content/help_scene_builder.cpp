/*
 * Builds the guide: four drawn pages stacked in one place inside a frame, a line of text for each,
 * and buttons for paging, playing and going back. The pictures are composed from a few small
 * helpers that append shapes to a list, where later shapes cover earlier ones, so each picture
 * starts with the tank and adds its actors after it. Pages and texts are all created inactive, and
 * the Help component is added at the end, when the objects it works with are there. The object
 * names are the link between the two and must be kept.
 */
#include "content/help_scene_builder.hpp"

#include <string>
#include <vector>

#include "content/art_shapes.hpp"
#include "content/menu_widgets.hpp"
#include "frontend/help.hpp"
#include "platform/ui/button.hpp"
#include "platform/graphics/camera.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/core/engine.hpp"

namespace content {
namespace {

using platform::ArtShape;
using platform::Color;
using platform::Engine;
using platform::GameObject;
using platform::Vec2;
namespace a = content::art;
using namespace content::menu_widgets;

const Color kInk = Color::rgb(60, 35, 10);
const Color kCream = Color::rgb(255, 244, 214);
// Size on the canvas. The sprites are made at a hundredth of it, 7.6 by 3.8, so they fill the page
// without being stretched.
const Vec2 kPictureSize{760, 380};
// Picture shapes are in the picture's own unit square; this keeps round things round.
constexpr float kAspect = 760.f / 380.f;

// Covers the whole picture, so it has to be the first thing in the list. The sand stops at 0.49 on
// both sides to leave the rim of the tank visible.
void add_tank(std::vector<ArtShape>& s) {
  s.push_back(a::with_gradient(a::box({0, 0}, {1, 1}, 0.04f, Color::rgb(90, 190, 235), Color::rgb(120, 70, 30), 0.012f),
                               Color::rgb(20, 80, 150)));
  s.push_back(a::polygon({{-0.49f, -0.36f}, {0, -0.4f}, {0.49f, -0.35f}, {0.49f, -0.48f}, {-0.49f, -0.48f}}, Color::rgb(230, 200, 140)));
}

void add_fish(std::vector<ArtShape>& s, Vec2 at, float w, Color c, bool left) {
  // w is a fraction of the picture's width and h of its height, so the aspect factor comes in to
  // keep the shape. With w = 0.14 the body is about 106 wide and 0.182 of 380, about 69, high. d
  // turns the tail and the eye round together.
  const float d = left ? -1.f : 1.f, h = w * kAspect * 0.65f;
  // The tail's tip lies at 0.45 of the width, just inside the body's edge at 0.5, so the body
  // drawn next hides the joint.
  s.push_back(a::polygon({{at.x - d * w * 0.45f, at.y}, {at.x - d * w * 0.8f, at.y + h * 0.5f}, {at.x - d * w * 0.8f, at.y - h * 0.5f}}, c));
  s.push_back(a::ellipse(at, {w, h}, c, Color{0, 0, 0, 0.3f}, 0.004f));
  s.push_back(a::ellipse({at.x + d * w * 0.25f, at.y + h * 0.12f}, {w * 0.16f, w * 0.16f * kAspect}, Color::white()));
  // The pupil sits 0.03 of the width further forward than the white, so the fish looks where it is
  // going.
  s.push_back(a::ellipse({at.x + d * w * 0.28f, at.y + h * 0.12f}, {w * 0.07f, w * 0.07f * kAspect}, Color::black()));
}

void add_tap(std::vector<ArtShape>& s, Vec2 at) {
  // The rings have a clear fill, so whatever is being tapped shows through them.
  for (float r : {0.05f, 0.09f}) s.push_back(a::ellipse(at, {r, r * kAspect}, Color::clear(), Color{1, 1, 1, 0.9f}, 0.006f));
  s.push_back(a::ellipse(at, {0.02f, 0.02f * kAspect}, Color::white()));
}

// r is the full width of the disc, not its radius: 0.045 gives 34 on the canvas.
void add_round(std::vector<ArtShape>& s, Vec2 at, float r, Color fill, Color rim) {
  s.push_back(a::ellipse(at, {r, r * kAspect}, fill, rim, 0.004f));
}

// Page 1: a tap drops food, the fish swim to it.
platform::SpritePtr feeding_picture() {
  std::vector<ArtShape> s;
  add_tank(s);
  add_tap(s, {0.05f, 0.3f});
  // The small share of y in x makes the pellets drift: they sit at 0.066, 0.054 and 0.042 from top
  // to bottom, in a slightly slanted trail under the tap.
  for (float y : {0.16f, 0.04f, -0.08f}) add_round(s, {0.05f + y * 0.1f, y}, 0.025f, Color::rgb(200, 120, 50), Color::rgb(120, 60, 20));
  add_fish(s, {-0.25f, -0.05f}, 0.14f, Color::rgb(255, 170, 60), false);
  // Placed to the right of the pellets and turned left, while the other fish faces right, so both
  // head for the food.
  add_fish(s, {0.3f, 0.08f}, 0.11f, Color::rgb(255, 140, 170), true);
  return a::sprite("GuideFeeding", kPictureSize / 100.f, std::move(s));
}

// Page 2: fed fish grow and drop coins; a tap collects them.
platform::SpritePtr coins_picture() {
  std::vector<ArtShape> s;
  add_tank(s);
  add_fish(s, {-0.2f, 0.15f}, 0.17f, Color::rgb(255, 170, 60), false);
  const Color gold = Color::rgb(255, 210, 60), rim = Color::rgb(170, 120, 20);
  add_round(s, {-0.14f, -0.05f}, 0.045f, gold, rim);
  add_round(s, {0.12f, -0.33f}, 0.045f, gold, rim);
  add_round(s, {0.3f, -0.34f}, 0.045f, Color::rgb(220, 225, 235), Color::rgb(120, 125, 140));
  // Same point as the second coin. The pale line starts just above it and leads to the collected
  // coin in the corner, so these have to be moved together.
  add_tap(s, {0.12f, -0.33f});
  s.push_back(a::line({{0.16f, -0.25f}, {0.3f, 0.1f}, {0.38f, 0.36f}}, Color{1, 1, 1, 0.6f}, 0.008f));
  add_round(s, {0.4f, 0.38f}, 0.06f, gold, rim);
  return a::sprite("GuideCoins", kPictureSize / 100.f, std::move(s));
}

// Page 3: the shop bar sells fish, better food and weapons, and the egg pieces.
platform::SpritePtr shop_picture() {
  std::vector<ArtShape> s;
  add_tank(s);
  s.push_back(a::box({0, 0.38f}, {0.96f, 0.2f}, 0.08f, Color::rgb(150, 95, 45), Color::rgb(80, 45, 15), 0.006f));
  const Color slot = Color::rgb(255, 240, 205);
  for (int i = 0; i < 6; ++i) {
    // Slot centres run from -0.4 to 0.4 in steps of 0.16, and a slot is 0.12 wide, which leaves
    // gaps of 0.04. The fish, food and star below use the centres of the first, second and last
    // slots.
    const float x = -0.4f + 0.16f * static_cast<float>(i);
    s.push_back(a::box({x, 0.38f}, {0.12f, 0.15f}, 0.1f, slot, Color::rgb(80, 45, 15), 0.004f));
  }
  add_fish(s, {-0.4f, 0.39f}, 0.07f, Color::rgb(255, 170, 60), false);
  add_round(s, {-0.24f, 0.39f}, 0.03f, Color::rgb(200, 120, 50), Color::rgb(120, 60, 20));
  s.push_back(a::polygon(a::star_points({0.4f, 0.39f}, 0.04f, 0.018f), Color::rgb(255, 200, 60)));
  add_tap(s, {-0.4f, 0.36f});
  add_fish(s, {-0.1f, -0.1f}, 0.12f, Color::rgb(255, 170, 60), false);
  add_fish(s, {0.2f, -0.02f}, 0.12f, Color::rgb(120, 220, 160), true);
  return a::sprite("GuideShop", kPictureSize / 100.f, std::move(s));
}

// Page 4: an alien comes; tap it to fight it off, and it drops a prize.
platform::SpritePtr alien_picture() {
  std::vector<ArtShape> s;
  add_tank(s);
  const Color body = Color::rgb(110, 200, 90), rim = Color::rgb(30, 90, 30);
  // The 0.9 makes the body a little flatter than a circle, about 198 wide and 178 high.
  s.push_back(a::ellipse({0.12f, 0.04f}, {0.26f, 0.26f * kAspect * 0.9f}, body, rim, 0.006f));
  for (float x : {0.06f, 0.18f}) {
    add_round(s, {x, 0.1f}, 0.05f, Color::white(), rim);
    add_round(s, {x + 0.008f, 0.09f}, 0.02f, Color::rgb(200, 30, 30), Color::clear());
  }
  s.push_back(a::line({{0.05f, -0.06f}, {0.12f, -0.1f}, {0.19f, -0.06f}}, rim, 0.01f));
  for (float x : {0.04f, 0.12f, 0.2f}) s.push_back(a::line({{x, -0.16f}, {x - 0.02f, -0.28f}}, rim, 0.012f));
  add_tap(s, {0.16f, 0.15f});
  s.push_back(a::polygon(a::star_points({0.2f, 0.2f}, 0.05f, 0.02f, 8), Color{1, 0.9f, 0.3f, 0.85f}));
  // Faces left, away from the alien on its right.
  add_fish(s, {-0.33f, 0.05f}, 0.12f, Color::rgb(255, 170, 60), true);
  return a::sprite("GuideAlien", kPictureSize / 100.f, std::move(s));
}

// Every page takes the same spot and starts hidden, so turning a page means hiding one and showing
// another. The object is returned so that the caller can add children to it.
GameObject& page(Engine& e, const char* name, GameObject& canvas, platform::SpritePtr art) {
  GameObject& go = centred(e, name, canvas, {0, 30}, kPictureSize);
  picture(go, std::move(art));
  go.set_active(false);
  return go;
}

GameObject& detail(Engine& e, const char* name, GameObject& canvas, const std::string& text) {
  GameObject& go = ui(e, name, canvas, {0.5f, 0}, {0.5f, 0}, {0, 78}, {900, 90});
  platform::Text& t = label(go, text, 30, kCream, false);
  // The font may shrink from 30 down to 22 to fit a longer text into the 900 by 90 box.
  t.fit = platform::TextFit::Shrink;  // two lines at most under the picture
  t.min_font_size = 22;
  go.set_active(false);
  return go;
}

}  // namespace

void HelpSceneBuilder::build(Engine& e) {
  GameObject& canvasObject = open_menu_scene(e, "GuideSea");

  GameObject& title = ui(e, "TxtHowtoPlay", canvasObject, {0.5f, 1}, {0.5f, 1}, {0, -28}, {900, 80});
  // The first title comes from Help, so the wording is kept in one place.
  label(title, Help::TitleOfPage(1), 56, Color::rgb(255, 225, 90));

  // 24 larger than the pictures and centred on the same point, which leaves a border of 12 all
  // round. It is created before the pages so that it lies behind them.
  GameObject& frame = centred(e, "PageFrame", canvasObject, {0, 30}, kPictureSize + Vec2{24, 24});
  picture(frame, face("GuideFrame", kPictureSize + Vec2{24, 24}, kCream, Color::rgb(240, 220, 175), Color::rgb(120, 70, 30)));
  page(e, "Guide", canvasObject, feeding_picture());
  page(e, "Guide2", canvasObject, coins_picture());
  page(e, "Guide3", canvasObject, shop_picture());
  // The last page says its piece inside its own picture.
  GameObject& last = page(e, "Guide4", canvasObject, alien_picture());
  // Hangs by its top edge 14 below the picture. As a child of the page it appears and disappears
  // with it, which is why there is no fourth detail text.
  GameObject& lastText = ui(e, "Text", last, {0.5f, 0}, {0.5f, 1}, {0, -14}, {900, 90});
  label(lastText, "Aliens eat your fish. Tap them again and again to drive them off!", 30, kCream, false);

  detail(e, "TxtDetail", canvasObject, "Tap the water to drop food. Each pellet costs 5 coins.\nKeep your fish fed or they starve.");
  detail(e, "TxtDetail2", canvasObject, "Fed fish grow and drop coins.\nTap the coins before they fade.");
  detail(e, "TxtDetail3", canvasObject, "Spend coins in the shop bar on fish, better food and weapons.\nBuy all the egg pieces to finish the level.");

  // One face serves both arrows, since they differ only in their caption.
  const platform::SpritePtr arrowFace =
      face("GuideArrowFace", {150, 76}, Color::rgb(120, 215, 255), Color::rgb(40, 130, 220), Color::rgb(20, 60, 120));
  // Raised by the same 30 as the pages, so the arrows line up with the middle of the picture.
  GameObject& prev = button(e, "BtnPrev", canvasObject, {0, 0.5f}, {0, 0.5f}, {20, 30}, {150, 76}, arrowFace);
  caption(e, prev, "<", 44, Color::white());
  GameObject& next = button(e, "BtnNext", canvasObject, {1, 0.5f}, {1, 0.5f}, {-20, 30}, {150, 76}, arrowFace);
  caption(e, next, ">", 44, Color::white());

  GameObject& skip = button(e, "BtnSkip", canvasObject, {1, 0}, {1, 0}, {-15, 15}, {200, 76},
                            face("GuideSkipFace", {200, 76}, Color::rgb(150, 235, 140), Color::rgb(50, 165, 90), Color::rgb(20, 80, 30)));
  caption(e, skip, "PLAY", 32, Color::white());
  GameObject& back = button(e, "BtnReturn", canvasObject, {0, 0}, {0, 0}, {15, 15}, {200, 76},
                            face("GuideReturnFace", {200, 76}, Color::rgb(255, 205, 70), Color::rgb(235, 140, 30), Color::rgb(90, 50, 20)));
  caption(e, back, "BACK", 32, Color::white());

  // Added last, when the title, pages, texts and buttons all exist under this canvas.
  canvasObject.add_component<Help>();
}

}  // namespace content
