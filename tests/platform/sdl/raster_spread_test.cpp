// Large pictures painted in bands of rows, and the drawer's per-frame rasterising budget.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "platform/core/engine.hpp"
#include "platform/graphics/camera.hpp"
#include "platform/graphics/renderer.hpp"
#include "platform/sdl/art_rasterizer.hpp"
#include "platform/sdl/font_library.hpp"
#include "platform/sdl/scene_drawer.hpp"

namespace platform::sdl {
namespace {

struct Rgba {
  int r, g, b, a;
};

Rgba pixel(const SDL_Surface* s, int x, int y) {
  const auto* p = static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch + x * 4;
  return {p[0], p[1], p[2], p[3]};
}

ArtShape shape(ArtShape::Kind kind, Color fill, Vec2 size = {1, 1}) {
  ArtShape s;
  s.kind = kind;
  s.fill = fill;
  s.size = size;
  return s;
}

TEST(BandedRaster, ALargePictureHasEveryRowAndMatchesTheSmallOnesPixels) {
  // A block over the whole picture with a top-to-bottom gradient, and a disc in the middle.
  ArtShape back = shape(ArtShape::Kind::RoundedRect, Color::rgb(255, 0, 0));
  back.gradient = true;
  back.fill_bottom = Color::rgb(0, 0, 255);
  SpriteArt art;
  art.shapes = {back, shape(ArtShape::Kind::Ellipse, Color::rgb(0, 255, 0), {0.5f, 0.5f})};
  ArtRasterizer raster;
  // 1024 x 512 is painted in bands; every row is there, the gradient runs down without a seam.
  SurfacePtr big = raster.rasterize(art, 1024, 512);
  ASSERT_TRUE(big);
  int last_blue = -1;
  for (int y = 0; y < 512; ++y) {
    Rgba p = pixel(big.get(), 2, y);
    ASSERT_EQ(p.a, 255) << "row " << y;
    EXPECT_GE(p.b, last_blue) << "row " << y;
    last_blue = p.b;
  }
  EXPECT_EQ(pixel(big.get(), 512, 256).g, 255);  // the disc's middle
  // Rows painted in different bands are worked out alike: a picture symmetric top to bottom
  // mirrors pixel for pixel between the first and the last band.
  SpriteArt even;
  even.shapes = {shape(ArtShape::Kind::Ellipse, Color::rgb(0, 255, 0), {0.9f, 0.7f}),
                 shape(ArtShape::Kind::RoundedRect, Color{1, 1, 1, 0.5f}, {0.3f, 0.8f})};
  SurfacePtr sym = raster.rasterize(even, 1024, 512);
  ASSERT_TRUE(sym);
  for (int y = 0; y < 512; y += 5)
    for (int x = 0; x < 1024; x += 11) {
      Rgba top = pixel(sym.get(), x, y), bottom = pixel(sym.get(), x, 511 - y);
      ASSERT_TRUE(top.r == bottom.r && top.g == bottom.g && top.b == bottom.b && top.a == bottom.a) << x << "," << y;
    }
}

// A painter that can be cut short paints a few rows at a time, to the same pixels; once cut
// short it gives nothing, so a drawer closing does not wait for a whole picture.
TEST(BandedRaster, ACancellablePainterPaintsTheSamePixelsAndStopsWhenCancelled) {
  ArtShape back = shape(ArtShape::Kind::RoundedRect, Color::rgb(255, 0, 0));
  back.gradient = true;
  back.fill_bottom = Color::rgb(0, 0, 255);
  SpriteArt art;
  art.shapes = {back, shape(ArtShape::Kind::Ellipse, Color{0, 1, 0, 0.6f}, {0.7f, 0.4f})};
  for (int threads : {1, 4}) {
    ArtRasterizer whole, in_rows;
    whole.set_max_threads(threads);
    in_rows.set_max_threads(threads);
    std::atomic<bool> cancel{false};
    in_rows.set_cancel(&cancel);
    SurfacePtr a = whole.rasterize(art, 700, 301), b = in_rows.rasterize(art, 700, 301);
    ASSERT_TRUE(a && b);
    for (int y = 0; y < 301; ++y)
      ASSERT_EQ(0, std::memcmp(static_cast<const std::uint8_t*>(a->pixels) + y * a->pitch,
                               static_cast<const std::uint8_t*>(b->pixels) + y * b->pitch, 700 * 4))
          << "row " << y << " with " << threads << " threads";
    cancel = true;
    EXPECT_FALSE(in_rows.rasterize(art, 700, 301));
  }
}

// Hands the draw list whatever the test puts in.
class FixedItems : public Renderer {
 public:
  std::vector<DrawItem> items;
  void collect(std::vector<DrawItem>& out) const override { out.insert(out.end(), items.begin(), items.end()); }
};

SpritePtr block_sprite(Color c) {
  auto art = std::make_shared<SpriteArt>();
  art->shapes = {shape(ArtShape::Kind::RoundedRect, c)};
  auto s = std::make_shared<Sprite>();
  s->size = {1, 1};
  s->art = art;
  return s;
}

DrawItem sprite_item(const SpritePtr& sprite, Vec2 at) {
  DrawItem d;
  d.kind = DrawItem::Kind::Sprite;
  d.position = at;
  d.size = {2, 2};
  d.color = Color::white();
  d.sprite = sprite;
  return d;
}

TEST(RasterBudget, PastTheBudgetASpriteShowsFromAStandInAndIsMadeExactLater) {
  SurfacePtr target(SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_RGBA32));
  RendererPtr renderer(SDL_CreateSoftwareRenderer(target.get()));
  FontLibrary fonts(FontLibrary::locate(""));
  SceneDrawer drawer(renderer.get(), fonts);
  drawer.set_raster_budget_ms(1e-9);  // the first picture of a frame spends it all
  Engine engine;
  engine.create_object("Main Camera").add_component<Camera>().background = Color::black();
  auto& drawn = engine.create_object("Drawn").add_component<FixedItems>();
  drawn.items = {sprite_item(block_sprite(Color::rgb(255, 0, 0)), {-3, 0}),
                 sprite_item(block_sprite(Color::rgb(0, 255, 0)), {3, 0})};
  for (DrawItem& d : drawn.items) d.size = {1, 1};  // small enough to be made on the frame itself
  auto centre = [&](float wx) { return pixel(target.get(), int(640 + wx * 100), 360); };

  drawer.draw(engine, collect_draw_list(engine));
  // Both show on the first frame: the second from its quarter-size stand-in, which the software
  // renderer gets at the drawn size.
  EXPECT_EQ(centre(-3).r, 255);
  EXPECT_EQ(centre(3).g, 255);
  EXPECT_EQ(drawer.texture_count(), 2u);
  EXPECT_EQ(drawer.stand_in_count(), 1u);
  drawer.draw(engine, collect_draw_list(engine));
  // The second one made exact on the next frame, its stand-in freed.
  EXPECT_EQ(drawer.texture_count(), 2u);
  EXPECT_EQ(drawer.stand_in_count(), 0u);
  EXPECT_EQ(centre(3).g, 255);
}

TEST(RasterBudget, EveryPictureIsMadeExactEvenWhenTextStandInsAndFinishedPicturesSpendTheBudget) {
  // Making text, stand-ins and turning the worker's pixels into textures count against the
  // budget too: text is still drawn on every frame, and the pictures must still be made, a
  // frame at a time.
  SurfacePtr target(SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_RGBA32));
  RendererPtr renderer(SDL_CreateSoftwareRenderer(target.get()));
  FontLibrary fonts(FontLibrary::locate(""));
  SceneDrawer drawer(renderer.get(), fonts);
  drawer.set_raster_budget_ms(1e-9);
  Engine engine;
  engine.create_object("Main Camera").add_component<Camera>().background = Color::black();
  auto& drawn = engine.create_object("Drawn").add_component<FixedItems>();
  DrawItem back = sprite_item(block_sprite(Color::rgb(0, 0, 255)), {0, 0});
  back.size = {8, 5};  // made on the worker
  drawn.items = {back};
  for (int i = 0; i < 6; ++i) {
    DrawItem d = sprite_item(block_sprite(Color::rgb(0, 255, 0)), {-5.f + 2 * float(i), 2.5f});
    d.size = {1, 1};
    drawn.items.push_back(d);
  }
  DrawItem label;
  label.kind = DrawItem::Kind::Text;
  label.position = {0, -3};
  label.size = {4, 1};
  label.color = Color::white();
  label.text = "HELLO";
  label.font_size = 0.6f;
  drawn.items.push_back(label);
  auto text_shown = [&] {
    for (int y = 610; y < 710; ++y)
      for (int x = 440; x < 840; ++x)
        if (pixel(target.get(), x, y).r > 200) return true;
    return false;
  };
  int frames = 0;
  for (; frames < 40; ++frames) {
    drawer.draw(engine, collect_draw_list(engine));
    EXPECT_EQ(pixel(target.get(), 640, 360).b, 255) << "frame " << frames;  // never missing
    for (int i = 0; i < 6; ++i) EXPECT_EQ(pixel(target.get(), 140 + 200 * i, 110).g, 255) << "frame " << frames;
    EXPECT_TRUE(text_shown()) << "frame " << frames;
    if (!drawer.rasterising() && drawer.stand_in_count() == 0) break;
    if (frames == 1) drawer.finish_rasterising();
  }
  EXPECT_LT(frames, 40) << "a picture never made exact";
  EXPECT_EQ(drawer.stand_in_count(), 0u);
  EXPECT_EQ(drawer.texture_count(), 8u);  // seven pictures and the line of text
}

TEST(RasterWorker, ALargePictureShowsFromAStandInUntilTheWorkerHasMadeIt) {
  SurfacePtr target(SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_RGBA32));
  RendererPtr renderer(SDL_CreateSoftwareRenderer(target.get()));
  FontLibrary fonts(FontLibrary::locate(""));
  Engine engine;
  engine.create_object("Main Camera").add_component<Camera>().background = Color::black();
  auto& drawn = engine.create_object("Drawn").add_component<FixedItems>();
  DrawItem back = sprite_item(block_sprite(Color::rgb(0, 0, 255)), {0, 0});
  back.size = {8, 5};  // 800 x 500 pixels: a tank's background
  drawn.items = {back};
  auto centre = [&] { return pixel(target.get(), 640, 360); };
  {
    SceneDrawer drawer(renderer.get(), fonts);
    drawer.set_raster_budget_ms(6);
    drawer.draw(engine, collect_draw_list(engine));
    // The first frame shows the picture at once, from a small stand-in; the exact one is on its way.
    EXPECT_EQ(centre().b, 255);
    EXPECT_EQ(drawer.texture_count(), 1u);
    EXPECT_TRUE(drawer.rasterising());
    drawer.finish_rasterising();
    drawer.draw(engine, collect_draw_list(engine));
    EXPECT_FALSE(drawer.rasterising());
    EXPECT_EQ(drawer.texture_count(), 1u);  // the finished picture, its stand-in freed
    EXPECT_EQ(drawer.stand_in_count(), 0u);
    EXPECT_EQ(centre().b, 255);
    drawer.draw(engine, collect_draw_list(engine));
    EXPECT_EQ(drawer.texture_count(), 1u);  // nothing asked for again
  }
  {
    // Without a budget (tests, screenshots) the same picture is made in the frame, exactly.
    SceneDrawer drawer(renderer.get(), fonts);
    drawer.draw(engine, collect_draw_list(engine));
    EXPECT_FALSE(drawer.rasterising());
    EXPECT_EQ(drawer.texture_count(), 1u);
  }
  {
    // Closed while pictures are queued and one is being made: nothing is left running.
    SceneDrawer drawer(renderer.get(), fonts);
    drawer.set_raster_budget_ms(6);
    drawn.items.clear();
    for (int i = 0; i < 4; ++i) {
      DrawItem big = sprite_item(block_sprite(Color::rgb(0, 255, 0)), {0, 0});
      big.size = {12.8f, 7.2f};
      drawn.items.push_back(big);
    }
    drawer.draw(engine, collect_draw_list(engine));
    EXPECT_TRUE(drawer.rasterising());
  }
}

}  // namespace
}  // namespace platform::sdl
