/*
 * Paints a recipe of shapes into a float canvas and converts the result to an 8-bit surface. For
 * each shape a frame maps pixel centres into the shape's own axes, a signed distance there gives
 * the edge coverage, and the colour is laid over what earlier shapes left, so recipe order decides
 * what is on top. Text takes another path: glyphs are rendered to a surface and resampled through
 * the same frame. Pictures without text can be split into bands of rows that share the canvas and
 * the surface but write separate rows. The hue functions at the end work on finished surfaces and
 * need no canvas.
 */
#include "platform/sdl/art_rasterizer.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <thread>
#include <vector>

#include "platform/sdl/font_library.hpp"

namespace platform::sdl {
namespace {

// Bounds the memory as well as the size: the canvas keeps four floats per pixel, so 4096 by 4096
// takes 256 MiB while painting.
constexpr int kMaxSide = 4096;
constexpr std::size_t kBandedPixels = 256 * 256;
constexpr int kMaxBands = 8;

// Premultiplied float pixels; shapes are composited "over" one another in recipe order.
struct Canvas {
  int w, h;
  std::vector<float> px;
  Canvas(int w_, int h_) : w(w_), h(h_), px(std::size_t(w_) * std::size_t(h_) * 4, 0.f) {}
  // Source already premultiplied.
  void over(int x, int y, float r, float g, float b, float a) {
    // Skipping clear sources leaves the pixel untouched, which the formula below would also do for
    // a source of all zeros.
    if (a <= 0) return;
    float* p = &px[(std::size_t(y) * std::size_t(w) + std::size_t(x)) * 4];
    float k = 1 - a;
    p[0] = r + p[0] * k;
    p[1] = g + p[1] * k;
    p[2] = b + p[2] * k;
    p[3] = a + p[3] * k;
  }
};

// Turns a signed distance in pixels (negative inside) into the covered share of a pixel, as a ramp
// one pixel wide centred on the edge: -0.5 gives 1, 0 gives 0.5 and 0.5 gives 0.
float coverage(float d) { return std::clamp(0.5f - d, 0.f, 1.f); }

// Where a shape sits in pixels and how to get into its own frame (pixels, y up, unrotated).
struct Frame {
  float cx, cy, cos_r, sin_r;
  Vec2 local(float px, float py) const {
    // Pixel rows grow downwards, so dy is taken the other way round to make y point up. The next
    // line then applies the inverse rotation: for a shape turned by 90 degrees, a pixel straight
    // above the centre lands on the local +x axis.
    float dx = px - cx, dy = cy - py;
    return {dx * cos_r + dy * sin_r, -dx * sin_r + dy * cos_r};
  }
};

Frame frame_of(const ArtShape& s, int w, int h) {
  float r = s.rotation * mathf::deg2rad;
  // On a 200 by 100 canvas a centre of (0, 0) becomes pixel (100, 50), and a centre y of 0.5
  // becomes row 0, the top.
  return {(s.center.x + 0.5f) * float(w), (0.5f - s.center.y) * float(h), std::cos(r), std::sin(r)};
}

float ellipse_distance(Vec2 p, Vec2 radii) {
  float a = std::max(radii.x, 0.01f), b = std::max(radii.y, 0.01f);
  float k0 = std::sqrt((p.x / a) * (p.x / a) + (p.y / b) * (p.y / b));
  float k1 = std::sqrt((p.x / (a * a)) * (p.x / (a * a)) + (p.y / (b * b)) * (p.y / (b * b)));
  // At the centre the gradient vanishes and the division below would fail; the shorter radius is
  // the true depth there.
  if (k1 < 1e-9f) return -std::min(a, b);
  return k0 * (k0 - 1) / k1;
}

// Symmetry folds the point into one quadrant, where q is its offset from the centre of the corner
// arc. With half (10, 5), radius 2 and p at (13, 0), q is (5, -3) and the result is 5 + 0 - 2 = 3.
// Inside, the min term supplies the negative depth.
float rounded_rect_distance(Vec2 p, Vec2 half, float radius) {
  float qx = std::fabs(p.x) - half.x + radius, qy = std::fabs(p.y) - half.y + radius;
  float ox = std::max(qx, 0.f), oy = std::max(qy, 0.f);
  return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.f) - radius;
}

float segment_distance(Vec2 p, Vec2 a, Vec2 b) {
  Vec2 ab = b - a, ap = p - a;
  float len2 = ab.sqr_length();
  // A segment of no length, as from repeated points, keeps t at 0 and so measures the distance to
  // a.
  float t = len2 > 0 ? std::clamp(Vec2::dot(ap, ab) / len2, 0.f, 1.f) : 0.f;
  return (ap - ab * t).length();
}

// Even-odd inside test, so a self-crossing outline still fills sensibly.
float polygon_distance(Vec2 p, const std::vector<Vec2>& pts) {
  float best = 1e30f;
  bool inside = false;
  // Starting j at the last point closes the outline. The list must not be empty, or size() - 1
  // would wrap; paint_rows requires three points.
  for (std::size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
    best = std::min(best, segment_distance(p, pts[j], pts[i]));
    // The same strict comparison at both ends counts a corner lying exactly at p.y once rather
    // than twice. It also skips level edges, so the division below never has a zero divisor.
    if ((pts[i].y > p.y) != (pts[j].y > p.y)) {
      float x = pts[j].x + (p.y - pts[j].y) * (pts[i].x - pts[j].x) / (pts[i].y - pts[j].y);
      if (p.x < x) inside = !inside;
    }
  }
  return inside ? -best : best;
}

float polyline_distance(Vec2 p, const std::vector<Vec2>& pts) {
  // One point is drawn as a round dot. Callers must pass at least one point.
  if (pts.size() == 1) return (p - pts[0]).length();
  float best = 1e30f;
  for (std::size_t i = 1; i < pts.size(); ++i) best = std::min(best, segment_distance(p, pts[i - 1], pts[i]));
  return best;
}

struct Box {
  int x0, y0, x1, y1;  // inclusive-exclusive pixel range
};

Box clamp_box(float cx, float cy, float reach, int w, int h) {
  // The upper ends get one more because they are exclusive. A shape wholly off the canvas gives an
  // empty or reversed range, over which the pixel loops do nothing.
  return {std::max(0, int(std::floor(cx - reach))), std::max(0, int(std::floor(cy - reach))),
          std::min(w, int(std::ceil(cx + reach)) + 1), std::min(h, int(std::ceil(cy + reach)) + 1)};
}

// Fills (with optional inner outline) any shape given its signed distance in its own frame.
// Rows y_from..y_to (exclusive) of the canvas: bands of one picture are painted apart.
struct Rows {
  int from, to;
};

template <class Dist>
void paint(Canvas& c, Rows rows, const ArtShape& s, const Frame& f, float reach, float top, float bottom, Dist dist) {
  float ow = s.outline.a > 0 ? std::max(0.f, s.outline_width * float(c.h)) : 0.f;
  // The extra pixel keeps the soft outer half of the edge inside the box.
  Box b = clamp_box(f.cx, f.cy, reach + 1, c.w, c.h);
  b.y0 = std::max(b.y0, rows.from), b.y1 = std::min(b.y1, rows.to);
  float span = top - bottom;
  for (int y = b.y0; y < b.y1; ++y) {
    for (int x = b.x0; x < b.x1; ++x) {
      Vec2 l = f.local(float(x) + 0.5f, float(y) + 0.5f);
      float d = dist(l);
      float all = coverage(d);
      if (all <= 0) continue;
      // Moving the edge inwards by ow gives the fill's share, and the rest of the coverage goes to
      // the outline. With ow 2, a pixel at distance -1 has all = 1 and inner = 0, so it is pure
      // outline; at -3 both are 1 and it is pure fill.
      float inner = ow > 0 ? coverage(d + ow) : all;
      Color fill = s.fill;
      if (s.gradient && span > 0) fill = Color::lerp(s.fill, s.fill_bottom, std::clamp((top - l.y) / span, 0.f, 1.f));
      float fa = fill.a * inner, oa = s.outline.a * (all - inner);
      c.over(x, y, fill.r * fa + s.outline.r * oa, fill.g * fa + s.outline.g * oa, fill.b * fa + s.outline.b * oa,
             fa + oa);
    }
  }
}

std::vector<Vec2> local_points(const ArtShape& s, int w, int h) {
  std::vector<Vec2> out;
  out.reserve(s.points.size());
  // A negative size mirrors the points about the centre, since the sign is kept here.
  for (Vec2 p : s.points) out.push_back({p.x * s.size.x * float(w), p.y * s.size.y * float(h)});
  return out;
}

float reach_of(const std::vector<Vec2>& pts) {
  float r = 0;
  for (Vec2 p : pts) r = std::max(r, p.length());
  return r;
}

// Premultiplied bilinear sample of an RGBA32 surface; outside is clear.
void sample(const SDL_Surface* s, float u, float v, float out[4]) {
  out[0] = out[1] = out[2] = out[3] = 0;
  // Texel centres sit at half coordinates: u = 2.5 gives fx = 2 and tx = 0, so column 2 takes the
  // whole weight.
  float fx = u - 0.5f, fy = v - 0.5f;
  int x0 = int(std::floor(fx)), y0 = int(std::floor(fy));
  float tx = fx - float(x0), ty = fy - float(y0);
  const auto* bytes = static_cast<const std::uint8_t*>(s->pixels);
  for (int k = 0; k < 4; ++k) {
    int x = x0 + (k & 1), y = y0 + (k >> 1);
    if (x < 0 || y < 0 || x >= s->w || y >= s->h) continue;
    float wgt = ((k & 1) ? tx : 1 - tx) * ((k >> 1) ? ty : 1 - ty);
    const std::uint8_t* p = bytes + y * s->pitch + x * 4;
    // Weighting the colour by its alpha keeps the hidden colour of clear texels from bleeding into
    // glyph edges.
    float a = float(p[3]) / 255.f * wgt;
    out[0] += float(p[0]) / 255.f * a;
    out[1] += float(p[1]) / 255.f * a;
    out[2] += float(p[2]) / 255.f * a;
    out[3] += a;
  }
}

SDL_Color to_sdl(Color c) {
  auto b = [](float v) { return Uint8(std::lround(std::clamp(v, 0.f, 1.f) * 255)); };
  // Glyphs are rendered opaque; composite applies the shape's alpha afterwards, so using it here
  // too would count it twice.
  return {b(c.r), b(c.g), b(c.b), 255};
}

SurfacePtr render_glyphs(TTF_Font* font, const std::string& text, Color colour, int outline_px) {
  TTF_SetFontOutline(font, outline_px);
  SurfacePtr raw(TTF_RenderUTF8_Blended(font, text.c_str(), to_sdl(colour)));
  // The outline is a setting stored in the font, so it is reset before the same face is measured
  // or used for the fill.
  TTF_SetFontOutline(font, 0);
  if (!raw) return nullptr;
  return SurfacePtr(SDL_ConvertSurfaceFormat(raw.get(), SDL_PIXELFORMAT_RGBA32, 0));
}

void composite(Canvas& c, const Frame& f, const SDL_Surface* glyphs, float alpha) {
  float reach = std::sqrt(float(glyphs->w * glyphs->w + glyphs->h * glyphs->h)) / 2;
  Box b = clamp_box(f.cx, f.cy, reach + 1, c.w, c.h);
  float hw = float(glyphs->w) / 2, hh = float(glyphs->h) / 2;
  float px[4];
  for (int y = b.y0; y < b.y1; ++y)
    for (int x = b.x0; x < b.x1; ++x) {
      Vec2 l = f.local(float(x) + 0.5f, float(y) + 0.5f);
      // The glyph surface is centred on the frame, and hh - l.y turns y back to pointing down. An
      // outlined rendering is larger on every side, so sharing the centre lines it up with its
      // fill.
      sample(glyphs, l.x + hw, hh - l.y, px);
      c.over(x, y, px[0] * alpha, px[1] * alpha, px[2] * alpha, px[3] * alpha);
    }
}

void paint_text(Canvas& c, const ArtShape& s, const Frame& f, FontLibrary& fonts) {
  if (s.text.empty()) return;
  float box_w = s.size.x * float(c.w), box_h = s.size.y * float(c.h);
  if (box_w < 1 || box_h < 1) return;
  int ow = s.outline.a > 0 ? int(std::lround(s.outline_width * float(c.h))) : 0;
  // Size the face so its line height matches the box, then shrink a long text to the width.
  TTF_Font* probe = fonts.font(int(box_h));
  if (!probe) return;
  // Scales by how far the probe's line height misses the box: a 40 pixel box whose probe is 50
  // high gives 40 * 40 / 50 = 32.
  float size = box_h * box_h / float(std::max(1, TTF_FontHeight(probe)));
  int tw = 0, th = 0;
  if (TTF_Font* sized = fonts.font(int(size)); sized && TTF_SizeUTF8(sized, s.text.c_str(), &tw, &th) == 0 &&
                                                float(tw + 2 * ow) > box_w && tw > 0)
    size *= box_w / float(tw + 2 * ow);
  TTF_Font* font = fonts.font(int(size));
  if (!font) return;
  if (ow > 0) {
    // The outline goes first so that the fill covers its middle.
    if (SurfacePtr edge = render_glyphs(font, s.text, s.outline, ow)) composite(c, f, edge.get(), s.outline.a);
  }
  if (SurfacePtr body = render_glyphs(font, s.text, s.fill, 0)) composite(c, f, body.get(), s.fill.a);
}

float to_hue_space(float v) { return v - std::floor(v); }

void paint_rows(Canvas& c, const SpriteArt& art, int from, int to, FontLibrary* fonts) {
  const int width = c.w, height = c.h;
  const Rows rows{from, to};
  for (const ArtShape& s : art.shapes) {
    Frame f = frame_of(s, width, height);
    Vec2 half{std::fabs(s.size.x) * float(width) / 2, std::fabs(s.size.y) * float(height) / 2};
    // Polygons and lines are exempt because their extent comes from their points, and a level line
    // may well have no height.
    if (s.kind != ArtShape::Kind::Polygon && s.kind != ArtShape::Kind::Line && (half.x <= 0 || half.y <= 0)) continue;
    switch (s.kind) {
      case ArtShape::Kind::Ellipse:
        paint(c, rows, s, f, std::max(half.x, half.y), half.y, -half.y,
              [&](Vec2 p) { return ellipse_distance(p, half); });
        break;
      case ArtShape::Kind::RoundedRect: {
        // corner_radius is a fraction of the shorter side: 0.25 with half (50, 20) gives 10
        // pixels, and from 0.5 up the short ends become full half circles.
        float r = std::clamp(s.corner_radius * 2 * std::min(half.x, half.y), 0.f, std::min(half.x, half.y));
        paint(c, rows, s, f, half.length(), half.y, -half.y, [&](Vec2 p) { return rounded_rect_distance(p, half, r); });
        break;
      }
      case ArtShape::Kind::Polygon: {
        if (s.points.size() < 3) break;
        auto pts = local_points(s, width, height);
        // The gradient spans the points' real height, which need not fill the shape's size.
        auto [lo, hi] = std::minmax_element(pts.begin(), pts.end(), [](Vec2 a, Vec2 b) { return a.y < b.y; });
        float top = hi->y, bottom = lo->y;
        paint(c, rows, s, f, reach_of(pts), top, bottom, [&](Vec2 p) { return polygon_distance(p, pts); });
        break;
      }
      case ArtShape::Kind::Line: {
        if (s.points.empty()) break;
        auto pts = local_points(s, width, height);
        float stroke = std::max(1.f, s.outline_width * float(height));
        // paint knows only filled areas, so the stroke is passed as a fill through a changed copy:
        // its colour moves to fill, and the outline and gradient are removed so that they do not
        // apply to the stroke itself.
        ArtShape pen = s;
        pen.fill = s.outline.a > 0 ? s.outline : s.fill;
        pen.outline = Color::clear();
        pen.gradient = false;
        paint(c, rows, pen, f, reach_of(pts) + stroke, 0, 0,
              [&](Vec2 p) { return polyline_distance(p, pts) - stroke / 2; });
        break;
      }
      case ArtShape::Kind::Text:
        if (fonts) paint_text(c, s, f, *fonts);
        break;
    }
  }
}

void to_pixels(const Canvas& c, SDL_Surface* out, int from, int to) {
  const int width = c.w;
  auto* bytes = static_cast<std::uint8_t*>(out->pixels);
  for (int y = from; y < to; ++y) {
    std::uint8_t* row = bytes + y * out->pitch;
    for (int x = 0; x < width; ++x) {
      const float* p = &c.px[(std::size_t(y) * std::size_t(width) + std::size_t(x)) * 4];
      float a = std::clamp(p[3], 0.f, 1.f);
      // Straight alpha for SDL's blend mode; a clear pixel keeps no colour.
      float inv = a > 1e-6f ? 1.f / a : 0.f;
      row[x * 4 + 0] = std::uint8_t(std::lround(std::clamp(p[0] * inv, 0.f, 1.f) * 255));
      row[x * 4 + 1] = std::uint8_t(std::lround(std::clamp(p[1] * inv, 0.f, 1.f) * 255));
      row[x * 4 + 2] = std::uint8_t(std::lround(std::clamp(p[2] * inv, 0.f, 1.f) * 255));
      row[x * 4 + 3] = std::uint8_t(std::lround(a * 255));
    }
  }
}
}  // namespace

SurfacePtr ArtRasterizer::rasterize(const SpriteArt& art, int width, int height) const {
  // Clamping has to come before the canvas is made, because its size is computed by casting to an
  // unsigned type.
  width = std::clamp(width, 1, kMaxSide);
  height = std::clamp(height, 1, kMaxSide);
  Canvas c(width, height);
  SurfacePtr out(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
  if (!out) return nullptr;
  SDL_LockSurface(out.get());
  // A large picture (a tank's background) is painted in bands of rows on several threads: each
  // pixel is worked out exactly as in one pass. Text goes through the font library, which wants
  // one thread.
  const bool has_text = std::any_of(art.shapes.begin(), art.shapes.end(),
                                    [](const ArtShape& s) { return s.kind == ArtShape::Kind::Text; });
  const int bands = has_text || std::size_t(width) * std::size_t(height) < kBandedPixels
                        ? 1
                        : std::clamp(max_threads_ > 0 ? max_threads_ : int(std::thread::hardware_concurrency()), 1, kMaxBands);
  // Painted a few rows at a time when it can be cancelled; rows are painted apart anyway.
  const int rows_at_once = cancel_ ? 32 : height;
  // Runs on several threads without locks because the row ranges do not overlap. Each slice is
  // converted right after it is painted, once all shapes have been laid over its rows.
  auto band = [&](int from, int to) {
    for (int y = from; y < to; y += rows_at_once) {
      if (cancel_ && cancel_->load(std::memory_order_relaxed)) return;
      const int end = std::min(to, y + rows_at_once);
      paint_rows(c, art, y, end, fonts_);
      to_pixels(c, out.get(), y, end);
    }
  };
  if (bands == 1) {
    band(0, height);
  } else {
    std::vector<std::thread> workers;
    // Rounding up leaves no rows over: 300 rows in 8 bands give steps of 38, seven workers
    // starting at 38 to 266, and a last band of 34. The calling thread paints the first band
    // itself.
    const int step = (height + bands - 1) / bands;
    for (int from = step; from < height; from += step) workers.emplace_back(band, from, std::min(height, from + step));
    band(0, std::min(height, step));
    // The workers hold references to this function's locals, so they must finish before it goes
    // on; destroying an unjoined std::thread would also end the program.
    for (std::thread& t : workers) t.join();
  }
  SDL_UnlockSurface(out.get());
  // A band may have stopped early and left rows blank, so a set flag discards the surface, even if
  // painting had just finished.
  if (cancel_ && cancel_->load()) return nullptr;
  return out;
}

Color ArtRasterizer::hue_shifted(Color c, float turns) {
  // The largest and smallest channels survive the turn, since chroma is spread again and mn added
  // back; only the hue changes. Red (1, 0, 0) turned by 0.5 gives h = 3 and x = 1, hence cyan (0,
  // 1, 1).
  float mx = std::max({c.r, c.g, c.b}), mn = std::min({c.r, c.g, c.b});
  float chroma = mx - mn;
  if (chroma <= 1e-6f) return c;  // greys have no hue to turn
  float h;
  if (mx == c.r) h = (c.g - c.b) / chroma / 6.f;
  else if (mx == c.g) h = ((c.b - c.r) / chroma + 2) / 6.f;
  else h = ((c.r - c.g) / chroma + 4) / 6.f;
  h = to_hue_space(h + turns) * 6.f;
  float x = chroma * (1 - std::fabs(std::fmod(h, 2.f) - 1));
  float r = 0, g = 0, b = 0;
  // Rounding in to_hue_space can yield exactly 1, making h 6; the remainder sends it to sector 0,
  // which is red again.
  switch (int(h) % 6) {
    case 0: r = chroma; g = x; break;
    case 1: r = x; g = chroma; break;
    case 2: g = chroma; b = x; break;
    case 3: g = x; b = chroma; break;
    case 4: r = x; b = chroma; break;
    default: r = chroma; b = x; break;
  }
  return {r + mn, g + mn, b + mn, c.a};
}

void ArtRasterizer::shift_hue(SDL_Surface* surface, float turns) {
  // The loop reads bytes in R, G, B, A order, so surfaces of another format are left unchanged.
  if (!surface || surface->format->format != SDL_PIXELFORMAT_RGBA32) return;
  // Whole turns drop out: 1.25 becomes 0.25, -0.25 becomes 0.75, and 2 becomes 0, which needs no
  // work.
  turns = to_hue_space(turns);
  if (turns == 0) return;
  SDL_LockSurface(surface);
  auto* bytes = static_cast<std::uint8_t*>(surface->pixels);
  for (int y = 0; y < surface->h; ++y) {
    std::uint8_t* row = bytes + y * surface->pitch;
    for (int x = 0; x < surface->w; ++x) {
      std::uint8_t* p = row + x * 4;
      if (p[3] == 0) continue;
      Color c = hue_shifted(Color::rgb(p[0], p[1], p[2]), turns);
      p[0] = std::uint8_t(std::lround(c.r * 255));
      p[1] = std::uint8_t(std::lround(c.g * 255));
      p[2] = std::uint8_t(std::lround(c.b * 255));
    }
  }
  SDL_UnlockSurface(surface);
}

}  // namespace platform::sdl
