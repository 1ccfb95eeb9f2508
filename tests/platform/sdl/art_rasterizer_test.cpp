/*
 * Paints small recipes of shapes into SDL surfaces and checks single pixels of the result. Recipe
 * coordinates have their origin in the middle of the picture, run from -0.5 to 0.5 and point y up,
 * while surface rows count down from the top, so the expected pixels are converted by hand. The
 * tests share only the helpers that build a recipe and read a pixel; each makes its own rasterizer
 * and surface.
 */
#include "platform/sdl/art_rasterizer.hpp"

#include <gtest/gtest.h>

#include <cstdint>

#include "platform/sdl/font_library.hpp"

namespace platform::sdl {
namespace {

struct Px {
  int r, g, b, a;
};

// Reads the bytes in memory order, which is r, g, b, a for SDL_PIXELFORMAT_RGBA32 on any byte
// order. Rows are pitch bytes apart, which can be more than four times the width. The coordinates
// are not checked, so x and y must lie within the surface.
Px at(const SDL_Surface* s, int x, int y) {
  const auto* p = static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch + x * 4;
  return {p[0], p[1], p[2], p[3]};
}

SpriteArt one(ArtShape shape) {
  SpriteArt art;
  art.shapes.push_back(std::move(shape));
  return art;
}

// The other fields keep their defaults, and the tests count on a default shape spanning the whole
// picture: the outline test finds its rectangle's edge at x = 1.
ArtShape shape(ArtShape::Kind kind, Color fill) {
  ArtShape s;
  s.kind = kind;
  s.fill = fill;
  return s;
}

TEST(ArtRasterizer, EllipseCoversInsideLeavesCornersClearAndSoftensTheEdge) {
  SurfacePtr s = ArtRasterizer().rasterize(one(shape(ArtShape::Kind::Ellipse, Color::rgb(255, 0, 0))), 40, 40);
  ASSERT_TRUE(s);
  EXPECT_EQ(s->format->format, SDL_PIXELFORMAT_RGBA32);
  Px centre = at(s.get(), 20, 20);
  EXPECT_EQ(centre.a, 255);
  EXPECT_EQ(centre.r, 255);
  EXPECT_EQ(centre.g, 0);
  EXPECT_EQ(at(s.get(), 1, 1).a, 0);
  EXPECT_EQ(at(s.get(), 38, 38).a, 0);
  // Along the edge some pixel is partly covered: the edge is anti-aliased, not stair-stepped.
  bool partial = false;
  for (int x = 0; x < 40; ++x) {
    // Row 34 runs 14.5 px below the centre, where a circle of radius 20 is crossed near x = 6.2
    // and 33.8, partway through a pixel.
    int a = at(s.get(), x, 20 + 14).a;
    partial |= a > 0 && a < 255;
  }
  EXPECT_TRUE(partial);
}

TEST(ArtRasterizer, OutlineLiesInsideTheEdgeAroundTheFill) {
  ArtShape rect = shape(ArtShape::Kind::RoundedRect, Color::rgb(0, 0, 255));
  rect.outline = Color::rgb(0, 255, 0);
  rect.outline_width = 0.1f;  // 4 px of 40
  SurfacePtr s = ArtRasterizer().rasterize(one(rect), 40, 40);
  Px edge = at(s.get(), 1, 20), middle = at(s.get(), 20, 20);
  EXPECT_EQ(edge.a, 255);
  EXPECT_GT(edge.g, 200);
  EXPECT_LT(edge.b, 50);
  EXPECT_GT(middle.b, 200);
  EXPECT_LT(middle.g, 50);
}

TEST(ArtRasterizer, GradientRunsFromFillAtTheTopToFillBottom) {
  ArtShape rect = shape(ArtShape::Kind::RoundedRect, Color::rgb(255, 255, 255));
  rect.gradient = true;
  rect.fill_bottom = Color::rgb(0, 0, 0);
  SurfacePtr s = ArtRasterizer().rasterize(one(rect), 10, 50);
  // Of 50 rows, row 1 is about 3% of the way down and near 247, row 48 about 97% and near 8, and
  // row 25 about half, near 125.
  EXPECT_GT(at(s.get(), 5, 1).r, 230);
  EXPECT_LT(at(s.get(), 5, 48).r, 25);
  EXPECT_NEAR(at(s.get(), 5, 25).r, 128, 12);
}

TEST(ArtRasterizer, ShapesArePlacedWithYUpAndLaterShapesOnTop) {
  // A triangle in the upper half, then a small square over its middle.
  ArtShape tri = shape(ArtShape::Kind::Polygon, Color::rgb(255, 255, 0));
  // On 60 px the base lies at row 30 and the tip at row 0. The square drawn later covers rows 18
  // to 23, so row 21 is black while row 25 still shows the triangle.
  tri.points = {{-0.5f, 0}, {0.5f, 0}, {0, 0.5f}};
  ArtShape top = shape(ArtShape::Kind::RoundedRect, Color::rgb(0, 0, 0));
  top.center = {0, 0.15f};
  top.size = {0.1f, 0.1f};
  SpriteArt art;
  art.shapes = {tri, top};
  SurfacePtr s = ArtRasterizer().rasterize(art, 60, 60);
  EXPECT_EQ(at(s.get(), 30, 45).a, 0);   // lower half: nothing
  EXPECT_EQ(at(s.get(), 30, 25).a, 255);  // upper half (rows go down)
  EXPECT_EQ(at(s.get(), 30, 25).r, 255);
  EXPECT_EQ(at(s.get(), 30, 21).r, 0);    // the square drawn over it
  EXPECT_EQ(at(s.get(), 30, 5).a, 255);   // near the top corner
  EXPECT_EQ(at(s.get(), 20, 5).a, 0);     // beside it
}

TEST(ArtRasterizer, RotationTurnsAShapeCounterClockwiseAboutItsCentre) {
  // An arrow pointing right, turned a quarter turn, points up: its wide end is at the bottom.
  ArtShape arrow = shape(ArtShape::Kind::Polygon, Color::white());
  // The wide end is 12 px across and the arrow 24 px long. After the turn the wide end is at row
  // 32 and the tip at row 8, so row 30 is about 11 px wide and row 10 about 1.
  arrow.points = {{-0.3f, -0.15f}, {-0.3f, 0.15f}, {0.3f, 0}};
  arrow.center = {0.1f, 0};
  arrow.rotation = 90;
  SurfacePtr s = ArtRasterizer().rasterize(one(arrow), 40, 40);
  auto row = [&](int y) {
    int n = 0;
    for (int x = 0; x < 40; ++x) n += at(s.get(), x, y).a > 128;
    return n;
  };
  EXPECT_GE(row(30), 8);
  EXPECT_LE(row(10), 2);
  // The turn leaves the centre where it is, at 20 + 0.1 * 40 = 24. Turning about the picture's
  // middle would bring it to column 20.
  EXPECT_EQ(at(s.get(), 24, 30).a, 255);  // about the centre at x = 24
  EXPECT_EQ(at(s.get(), 16, 30).a, 0);
}

TEST(ArtRasterizer, LineStrokesItsPoints) {
  ArtShape l = shape(ArtShape::Kind::Line, Color::rgb(0, 0, 0));
  // Runs from column 4 to 36 and, 4 px thick, covers rows 18 to 21. Row 27 and column 1 are
  // therefore clear.
  l.points = {{-0.4f, 0}, {0.4f, 0}};
  l.outline = Color::rgb(255, 0, 0);
  l.outline_width = 0.1f;
  SurfacePtr s = ArtRasterizer().rasterize(one(l), 40, 40);
  EXPECT_EQ(at(s.get(), 20, 20).a, 255);
  EXPECT_EQ(at(s.get(), 20, 20).r, 255);  // the outline colour strokes
  EXPECT_EQ(at(s.get(), 20, 27).a, 0);
  EXPECT_EQ(at(s.get(), 1, 20).a, 0);
}

// Each shape lacks something it needs: corners, size, fonts or points. All four are skipped, and
// the caller still gets a surface.
TEST(ArtRasterizer, BadRecipesDrawNothingRatherThanFail) {
  SpriteArt art;
  ArtShape poly = shape(ArtShape::Kind::Polygon, Color::white());
  poly.points = {{0, 0}, {0.2f, 0.2f}};  // too few corners
  ArtShape flat = shape(ArtShape::Kind::Ellipse, Color::white());
  flat.size = {0, 0};
  ArtShape text = shape(ArtShape::Kind::Text, Color::white());
  text.text = "x";  // no fonts given
  art.shapes = {poly, flat, text, shape(ArtShape::Kind::Line, Color::white())};
  // A size of 0 or less is raised to 1 on each side.
  SurfacePtr s = ArtRasterizer().rasterize(art, 0, -5);
  ASSERT_TRUE(s);
  EXPECT_EQ(s->w, 1);
  EXPECT_EQ(s->h, 1);
  EXPECT_EQ(at(s.get(), 0, 0).a, 0);
}

TEST(ArtRasterizer, TextShapesDrawGlyphsWithTheFont) {
  FontLibrary::Lookup files = FontLibrary::locate("");
  if (!files.ok()) GTEST_SKIP() << files.error;
  FontLibrary fonts(files);
  ArtShape text = shape(ArtShape::Kind::Text, Color::rgb(0, 0, 255));
  text.text = "$";
  text.size = {0.8f, 0.8f};
  SurfacePtr s = ArtRasterizer(&fonts).rasterize(one(text), 40, 40);
  int covered = 0, blue = 0;
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 40; ++x) {
      Px p = at(s.get(), x, y);
      covered += p.a > 128;
      // Only pixels more than half covered are counted, and each of those must have the text's
      // colour, so covered and blue have to agree.
      blue += p.a > 128 && p.b > 200 && p.r < 50;
    }
  EXPECT_GT(covered, 40);
  EXPECT_EQ(blue, covered);
  EXPECT_EQ(at(s.get(), 1, 1).a, 0);
}

// Turns are fractions of the colour circle: a third takes red to green, a negative third goes the
// other way to blue, and a whole turn changes nothing. Grey has no hue to move.
TEST(ArtRasterizer, HueShiftTurnsColoursAndLeavesGreysAndAlpha) {
  struct Case {
    Color in;
    float turns;
    Color out;
  } cases[] = {
      {Color::rgb(255, 0, 0), 1.f / 3, Color::rgb(0, 255, 0)},
      {Color::rgb(255, 0, 0), 2.f / 3, Color::rgb(0, 0, 255)},
      {Color::rgb(255, 0, 0), -1.f / 3, Color::rgb(0, 0, 255)},
      {Color::rgb(0, 255, 0), 1.f, Color::rgb(0, 255, 0)},
      {Color::rgb(128, 128, 128, 100), 0.4f, Color::rgb(128, 128, 128, 100)},
  };
  for (const Case& c : cases) {
    Color got = ArtRasterizer::hue_shifted(c.in, c.turns);
    EXPECT_NEAR(got.r, c.out.r, 1e-3) << c.turns;
    EXPECT_NEAR(got.g, c.out.g, 1e-3) << c.turns;
    EXPECT_NEAR(got.b, c.out.b, 1e-3) << c.turns;
    EXPECT_EQ(got.a, c.out.a);
  }
  SurfacePtr s = ArtRasterizer().rasterize(one(shape(ArtShape::Kind::RoundedRect, Color::rgb(255, 0, 0, 128))), 4, 4);
  ArtRasterizer::shift_hue(s.get(), 1.f / 3);
  Px p = at(s.get(), 2, 2);
  EXPECT_EQ(p.r, 0);
  // Full green beside an alpha of 128 shows that the surface holds colours not multiplied by
  // alpha.
  EXPECT_EQ(p.g, 255);
  EXPECT_EQ(p.a, 128);
}

}  // namespace
}  // namespace platform::sdl
