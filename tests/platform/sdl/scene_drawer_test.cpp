/*
 * Draws small hand-made scenes into an in-memory surface and checks single pixels of the result,
 * so the drawer is tested without a window. A test fills in DrawItem values and attaches them to
 * an engine object through a small Renderer component; a draw call then collects them into a list
 * and passes it to the drawer. Colours are read back at world points straight from the surface
 * memory. Engine, surface, renderer, fonts and drawer belong to the fixture and are built anew for
 * each of its tests. The last test needs none of them and checks only the rounding of sizes and
 * hues.
 */
#include "platform/sdl/scene_drawer.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/graphics/camera.hpp"
#include "platform/core/engine.hpp"
#include "platform/graphics/renderer.hpp"
#include "platform/sdl/font_library.hpp"

namespace platform::sdl {
namespace {

// Hands the draw list whatever the test puts in.
class FixedItems : public Renderer {
 public:
  std::vector<DrawItem> items;
  // Appends instead of assigning, so entries already in out are kept.
  void collect(std::vector<DrawItem>& out) const override { out.insert(out.end(), items.begin(), items.end()); }
};

struct Px {
  int r, g, b;
  // Each channel may be off by up to tol, which leaves room for rounding in blending and edge
  // drawing.
  bool near(int r2, int g2, int b2, int tol = 6) const {
    return std::abs(r - r2) <= tol && std::abs(g - g2) <= tol && std::abs(b - b2) <= tol;
  }
};
// Lets a failed expectation print the colour it found.
std::ostream& operator<<(std::ostream& o, const Px& p) { return o << "(" << p.r << "," << p.g << "," << p.b << ")"; }

// Shapes are placed in the art's own unit box around its centre and stretched to the drawn size: a
// block 0.5 wide at x -0.25 fills the left half of an item 2 wide.
SpritePtr art_sprite(std::vector<ArtShape> shapes, Vec2 size = {1, 1}) {
  auto art = std::make_shared<SpriteArt>();
  art->shapes = std::move(shapes);
  auto s = std::make_shared<Sprite>();
  s->size = size;
  s->art = art;
  return s;
}

ArtShape block(Color c, Vec2 center = {}, Vec2 size = {1, 1}) {
  ArtShape a;
  a.kind = ArtShape::Kind::RoundedRect;
  a.fill = c;
  a.center = center;
  a.size = size;
  return a;
}

// Fields not set here keep their DrawItem defaults. The tests count on a centred pivot among them:
// a 2 x 1 item at (-3, 0) covers x from -4 to -2.
DrawItem item(DrawItem::Kind kind, Vec2 at, Vec2 size, Color c = Color::white()) {
  DrawItem d;
  d.kind = kind;
  d.position = at;
  d.size = size;
  d.color = c;
  return d;
}

// A 1280 x 720 software target; the camera shows 100 pixels per world unit around the origin.
class SceneDrawerTest : public ::testing::Test {
 protected:
  // Members are initialised in declaration order, which this list needs: the renderer draws into
  // surface_, and the drawer takes the renderer and fonts_. Destruction runs the other way, so the
  // surface outlives the renderer.
  SceneDrawerTest()
      : surface_(SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_RGBA32)),
        renderer_(SDL_CreateSoftwareRenderer(surface_.get())),
        fonts_(FontLibrary::locate("")),
        drawer_(renderer_.get(), fonts_) {}

  // On a black background a point that nothing covers reads 0, 0, 0. Without this call the
  // drawer's own clear colour shows instead.
  void add_camera() {
    auto& cam = engine_.create_object("Main Camera").add_component<Camera>();
    cam.background = Color::black();
  }
  // The returned reference lets a test change the items or disable the component between draws,
  // since draw() collects the list afresh each time.
  FixedItems& add(std::vector<DrawItem> items) {
    auto& r = engine_.create_object("Drawn").add_component<FixedItems>();
    r.items = std::move(items);
    return r;
  }
  void draw() { drawer_.draw(engine_, collect_draw_list(engine_)); }
  // The pixel at a world point.
  Px at(float wx, float wy) const {
    // World y points up while rows count down, so (2, 1) becomes pixel (840, 260). The point must
    // lie strictly between -6.4 and 6.4 in x and -3.6 and 3.6 in y for the read to stay inside the
    // surface.
    int x = int(640 + wx * 100), y = int(360 - wy * 100);
    // RGBA32 fixes the byte order, so bytes 0, 1 and 2 are red, green and blue on any machine.
    // Rows are pitch bytes apart, which need not equal width times 4.
    const auto* p = static_cast<const std::uint8_t*>(surface_->pixels) + y * surface_->pitch + x * 4;
    return {p[0], p[1], p[2]};
  }

  Engine engine_;
  SurfacePtr surface_;
  RendererPtr renderer_;
  FontLibrary fonts_;
  SceneDrawer drawer_;
};

TEST_F(SceneDrawerTest, WithoutACameraOnlyClearsDark) {
  ASSERT_TRUE(renderer_);
  add({item(DrawItem::Kind::Rect, {0, 0}, {5, 5}, Color::rgb(255, 0, 0))});
  draw();
  EXPECT_TRUE(at(0, 0).near(8, 10, 18)) << at(0, 0);
}

TEST_F(SceneDrawerTest, BoxesSitAtTheirWorldPointWithYUpPivotAndRotation) {
  add_camera();
  DrawItem up = item(DrawItem::Kind::Rect, {2, 1}, {1, 1}, Color::rgb(255, 0, 0));
  DrawItem corner = item(DrawItem::Kind::Rect, {-3, -2}, {1, 1}, Color::rgb(0, 255, 0));
  corner.pivot = {0, 0};
  DrawItem diamond = item(DrawItem::Kind::Rect, {-2, 2}, {1, 1}, Color::rgb(0, 0, 255));
  // Turned by 45 degrees, the unit square reaches 0.707 from its centre along each axis, so the
  // point 0.6 to the right is inside. The offset (0.45, 0.45) is inside the unturned square but
  // outside the diamond.
  diamond.rotation = 45;
  add({up, corner, diamond});
  draw();
  EXPECT_TRUE(at(2, 1).near(255, 0, 0)) << at(2, 1);
  // The mirror image of the red box's centre: red here would mean that y was flipped.
  EXPECT_TRUE(at(2, -1).near(0, 0, 0));
  EXPECT_TRUE(at(-2.5f, -1.5f).near(0, 255, 0));  // from the pivot up and right
  EXPECT_TRUE(at(-3.5f, -2.5f).near(0, 0, 0));
  EXPECT_TRUE(at(-1.4f, 2).near(0, 0, 255));  // a corner of the diamond reaches past the square
  EXPECT_TRUE(at(-1.55f, 2.45f).near(0, 0, 0)) << at(-1.55f, 2.45f);
}

TEST_F(SceneDrawerTest, SortingOrderTintAndAlpha) {
  add_camera();
  ArtShape disc;
  disc.kind = ArtShape::Kind::Ellipse;
  SpritePtr white_disc = art_sprite({disc});
  DrawItem top = item(DrawItem::Kind::Sprite, {0, 0}, {2, 2}, Color::rgb(0, 255, 0));
  top.sprite = white_disc;
  top.sorting_order = 1;
  DrawItem under = item(DrawItem::Kind::Rect, {0, 0}, {3, 3}, Color::rgb(255, 0, 0));
  DrawItem faint = item(DrawItem::Kind::Sprite, {4, 0}, {1, 1}, Color::white().with_alpha(0.5f));
  faint.sprite = art_sprite({block(Color::white())});
  add({top, under, faint});  // listed above the red one, sorted over it by order
  draw();
  EXPECT_TRUE(at(0, 0).near(0, 255, 0)) << at(0, 0);
  // Outside the 2 x 2 disc item but inside the 3 x 3 red box, so the lower item was drawn as well.
  EXPECT_TRUE(at(1.3f, 1.3f).near(255, 0, 0)) << at(1.3f, 1.3f);
  EXPECT_TRUE(at(4, 0).near(128, 128, 128, 3)) << at(4, 0);
}

TEST_F(SceneDrawerTest, FlipMirrorsAboutThePivotAndHueTurnsColours) {
  add_camera();
  SpritePtr left_blue = art_sprite({block(Color::rgb(0, 0, 255), {-0.25f, 0}, {0.5f, 1})}, {2, 1});
  DrawItem plain = item(DrawItem::Kind::Sprite, {-3, 0}, {2, 1});
  plain.sprite = left_blue;
  DrawItem flipped = plain;
  flipped.position = {0, 0};
  // Mirrored about its centre, the item still covers x from -1 to 1, but its blue half moves from
  // the left to the right.
  flipped.flip_x = true;
  DrawItem turned = item(DrawItem::Kind::Sprite, {3, 0}, {1, 1});
  turned.sprite = art_sprite({block(Color::rgb(255, 0, 0))});
  turned.hue_shift = 1.f / 3;
  add({plain, flipped, turned});
  draw();
  EXPECT_TRUE(at(-3.5f, 0).near(0, 0, 255));
  EXPECT_TRUE(at(-2.5f, 0).near(0, 0, 0));
  EXPECT_TRUE(at(-0.5f, 0).near(0, 0, 0)) << at(-0.5f, 0);
  EXPECT_TRUE(at(0.5f, 0).near(0, 0, 255)) << at(0.5f, 0);
  EXPECT_TRUE(at(3, 0).near(0, 255, 0)) << at(3, 0);
}

TEST_F(SceneDrawerTest, FillAmountCutsTheBoxAndClipCutsTheScreen) {
  add_camera();
  SpritePtr white = art_sprite({block(Color::white())});
  DrawItem half = item(DrawItem::Kind::Sprite, {-3, 0}, {2, 2});
  half.sprite = white;
  // No fill method is set, and the default keeps the left part: of x -4 to -2, only -4 to -3
  // stays.
  half.fill_amount = 0.5f;
  DrawItem quarter = half;
  quarter.position = {0, 0};
  quarter.fill_method = DrawItem::Fill::Radial;
  quarter.fill_amount = 0.25f;  // from the bottom, clockwise: the lower left quarter
  DrawItem clipped = item(DrawItem::Kind::Rect, {3.5f, 0}, {2, 2}, Color::rgb(255, 0, 0));
  // Left, bottom, width and height in world units, so x from 2 to 3.5 is kept. The box spans 2.5
  // to 4.5: x 3 is red and x 4 is cut away.
  clipped.clip = Rect{2, -2, 1.5f, 4};
  add({half, quarter, clipped});
  draw();
  EXPECT_TRUE(at(-3.5f, 0.5f).near(255, 255, 255));
  EXPECT_TRUE(at(-2.5f, 0.5f).near(0, 0, 0));
  EXPECT_TRUE(at(-0.5f, -0.5f).near(255, 255, 255)) << at(-0.5f, -0.5f);
  for (Vec2 p : {Vec2{0.5f, -0.5f}, Vec2{0.5f, 0.5f}, Vec2{-0.5f, 0.5f}}) EXPECT_TRUE(at(p.x, p.y).near(0, 0, 0));
  EXPECT_TRUE(at(3, 0).near(255, 0, 0));
  EXPECT_TRUE(at(4, 0).near(0, 0, 0));
}

TEST_F(SceneDrawerTest, TextIsDrawnInItsBoxByAlignment) {
  if (!FontLibrary::locate("").ok()) GTEST_SKIP() << "no font";
  add_camera();
  DrawItem text = item(DrawItem::Kind::Text, {0, 0}, {6, 1}, Color::rgb(255, 255, 0));
  text.text = "HELLO";
  text.font_size = 0.6f;
  text.align = DrawItem::Align::Left;
  add({text});
  draw();
  int left = 0, right = 0, other = 0;
  // Samples the whole box, every 2 pixels across and every 5 down. Centred text would light both
  // halves; left-aligned text this short must end before the middle.
  for (float x = -3; x < 3; x += 0.02f)
    for (float y = -0.5f; y < 0.5f; y += 0.05f) {
      Px p = at(x, y);
      bool lit = p.r > 200 && p.g > 200;
      (x < 0 ? left : right) += lit;
      other += p.r > 40 && p.b > 40;  // yellow only
    }
  EXPECT_GT(left, 50);
  EXPECT_EQ(right, 0);
  EXPECT_EQ(other, 0);
}

TEST_F(SceneDrawerTest, LaidOutLinesStackInTheBoxAndNeverRunPastIt) {
  if (!FontLibrary::locate("").ok()) GTEST_SKIP() << "no font";
  add_camera();
  // Two lines in a 2 x 1.2 box; the second is far wider than the box, as a face wider than the
  // layout's would draw it.
  DrawItem text = item(DrawItem::Kind::Text, {0, 0}, {2, 1.2f}, Color::rgb(255, 255, 0));
  text.text = "HI\nWWWWWWWWWWWWWWWWWWWW";
  text.lines = std::make_shared<const std::vector<std::string>>(std::vector<std::string>{"HI", "WWWWWWWWWWWWWWWWWWWW"});
  text.font_size = 0.4f;
  // Two lines of 0.5 fill 1 of the box's 1.2 height, so they meet near y 0 and the sign of y tells
  // them apart.
  text.line_height = 0.5f;
  add({text});
  draw();
  int top = 0, bottom = 0, outside = 0;
  for (float x = -3; x < 3; x += 0.02f)
    for (float y = -0.6f; y < 0.6f; y += 0.02f) {
      Px p = at(x, y);
      if (!(p.r > 120 && p.g > 120)) continue;
      (y > 0 ? top : bottom) += 1;
      // The box ends at x -1 and 1; the extra 0.02 allows two pixels of edge.
      outside += x < -1.02f || x > 1.02f;
    }
  EXPECT_GT(top, 20);
  EXPECT_GT(bottom, 3 * top);  // the long line is the lower one
  EXPECT_EQ(outside, 0);
}

TEST_F(SceneDrawerTest, TexturesAreReusedAndFreedWhenNoLongerDrawn) {
  add_camera();
  SpritePtr white = art_sprite({block(Color::white())});
  DrawItem a = item(DrawItem::Kind::Sprite, {0, 0}, {1, 1});
  a.sprite = white;
  FixedItems& r = add({a});
  draw();
  draw();
  EXPECT_EQ(drawer_.texture_count(), 1u);
  // A growing sprite uses stepped sizes, not one texture a frame.
  for (int i = 0; i < 40; ++i) {
    // Sizes run from 1 to 1.39 units, 100 to 139 pixels, and have to share at most six textures.
    r.items[0].size = Vec2{1, 1} * (1 + 0.01f * float(i));
    draw();
  }
  EXPECT_LE(drawer_.texture_count(), 6u);
  r.enabled = false;
  // A disabled component leaves the draw list, so its textures go unused. They must be gone within
  // 200 draws; the exact draw is left open.
  for (int i = 0; i < 200; ++i) draw();
  EXPECT_EQ(drawer_.texture_count(), 0u);
}

TEST(SceneDrawerSteps, SizeStepsCoverTheSizeWithLittleWaste) {
  for (float px : {0.3f, 1.f, 7.5f, 16.f, 16.5f, 33.f, 100.f, 127.9f, 1000.f, 4000.f}) {
    int s = SceneDrawer::size_step(px);
    EXPECT_GE(float(s), px);
    // At most a tenth plus one pixel too large: 100 allows 100 to 111. The extra pixel is needed
    // for tiny sizes, as 0.3 has to become 1.
    EXPECT_LE(float(s), px * 1.1f + 1) << px;
  }
  EXPECT_EQ(SceneDrawer::size_step(101), SceneDrawer::size_step(102));
  EXPECT_EQ(SceneDrawer::hue_step(0), 0);
  // Hue is cyclic: a full turn equals none, and -0.25 wraps round to 0.75.
  EXPECT_EQ(SceneDrawer::hue_step(1), 0);
  EXPECT_EQ(SceneDrawer::hue_step(-0.25f), SceneDrawer::hue_step(0.75f));
  EXPECT_EQ(SceneDrawer::hue_step(0.5f), SceneDrawer::kHueSteps / 2);
}

}  // namespace
}  // namespace platform::sdl
