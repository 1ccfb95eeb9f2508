#pragma once
// Draws a sprite's art recipe into pixels once, so the frame loop only copies textures.
//
// Shapes are placed in pixel space: a shape's centre and size map from the normalised sprite box
// (-0.5..0.5, y up) onto the surface, its rotation (degrees, counter-clockwise) turns it about its
// centre. Polygon and line points are relative to the centre, scaled by the size (so with the
// default centre 0 and size 1 they are plain box coordinates). Edges are anti-aliased from a
// signed distance in pixels. An outline lies inside the shape's edge, so outlined and plain shapes
// have the same extent. A line strokes its points in the outline colour (the fill colour if the
// outline is clear), outline_width wide, at least a pixel. A text shape fits its glyphs into its
// box (the height sets the size, a long text shrinks to the width) in the fill colour, with an
// outline of outline_width when the outline colour is set.
#include <atomic>

#include "platform/core/math.hpp"
#include "platform/sdl/sdl_handles.hpp"
#include "platform/graphics/sprite.hpp"

namespace platform::sdl {

class FontLibrary;

class ArtRasterizer {
 public:
  // Without fonts, text shapes are left out.
  explicit ArtRasterizer(FontLibrary* fonts = nullptr) : fonts_(fonts) {}
  // A large picture is painted by up to this many threads (0: one per core, at most eight).
  void set_max_threads(int n) { max_threads_ = n; }
  // Once the flag is set, a large picture being painted stops within a few rows and comes out
  // null, so that whoever waits for the painter is not held up.
  void set_cancel(const std::atomic<bool>* flag) { cancel_ = flag; }

  // A new RGBA32 surface (straight alpha) of the given size with the recipe drawn in order; null
  // only if SDL cannot allocate it or the painting was cancelled. Sizes are clamped to 1..4096.
  SurfacePtr rasterize(const SpriteArt& art, int width, int height) const;

  // Turns the hue of every pixel of an RGBA32 surface by a part of a full turn.
  static void shift_hue(SDL_Surface* surface, float turns);
  static Color hue_shifted(Color c, float turns);

 private:
  FontLibrary* fonts_;
  int max_threads_ = 0;
  const std::atomic<bool>* cancel_ = nullptr;
};

}  // namespace platform::sdl
