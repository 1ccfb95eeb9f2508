#include "platform/sdl/scene_drawer.hpp"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <functional>

#ifdef __linux__
#include <pthread.h>
#include <sched.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

#include "platform/graphics/camera.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"
#include "platform/sdl/font_library.hpp"
#include "platform/ui/font_metrics.hpp"

namespace platform::sdl {
namespace {

constexpr std::uint64_t kKeepFrames = 90;   // a texture not drawn for this long is freed
constexpr std::uint64_t kEvictEvery = 30;
constexpr Color kNoCameraClear = Color::rgb(8, 10, 18);
// With a budget, pictures of at least this many pixels are rasterised on the worker.
constexpr long kWorkerPixels = 128 * 128;
// A stand-in has at most this many pixels, so making one fits a frame even for a tank's background.
constexpr long kStandInPixels = 64 * 36;

Uint8 byte(float v) { return Uint8(std::lround(std::clamp(v, 0.f, 1.f) * 255)); }

SDL_Color to_sdl(Color c) { return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)}; }

std::shared_ptr<Sprite> make_disc() {
  auto art = std::make_shared<SpriteArt>();
  art->shapes.push_back(ArtShape{});  // a white ellipse filling the box
  auto s = std::make_shared<Sprite>();
  s->name = "disc";
  s->art = art;
  return s;
}

// The visible part of the box for a fill amount, as (u, v) corners: a fan from the first point.
std::vector<Vec2> fill_polygon(DrawItem::Fill method, float amount) {
  switch (method) {
    case DrawItem::Fill::Horizontal:
      return {{0, 0}, {amount, 0}, {amount, 1}, {0, 1}};
    case DrawItem::Fill::Vertical:
      return {{0, 0}, {1, 0}, {1, amount}, {0, amount}};
    case DrawItem::Fill::Radial: {
      // From the bottom, clockwise; corners are added so each edge of the fan lies on one side.
      float start = -90, end = -90 - 360 * amount;
      std::vector<float> angles{start};
      for (float corner : {-135.f, -225.f, -315.f, -405.f})
        if (corner < start && corner > end) angles.push_back(corner);
      angles.push_back(end);
      std::vector<Vec2> out{{0.5f, 0.5f}};
      for (float a : angles) {
        float r = a * mathf::deg2rad;
        Vec2 d{std::cos(r), std::sin(r)};
        float m = std::max(std::fabs(d.x), std::fabs(d.y));
        out.push_back(Vec2{0.5f, 0.5f} + d * (0.5f / m));
      }
      return out;
    }
  }
  return {};
}

// A small RGBA32 picture stretched over w x h pixels (pitch bytes a row), bilinear with the pixel
// centres aligned: each source row is widened once, then every drawn row is a blend of two of
// them, a loop over bytes the compiler vectorises.
void stretch_linear(const SDL_Surface* src, Uint8* dst, int pitch, int w, int h) {
  const int sw = src->w, sh = src->h;
  auto taps = [](int out, int in, std::vector<int>& at, std::vector<int>& weight) {
    at.resize(std::size_t(out));
    weight.resize(std::size_t(out));
    for (int i = 0; i < out; ++i) {
      float s = std::clamp((float(i) + 0.5f) * float(in) / float(out) - 0.5f, 0.f, float(in - 1));
      int i0 = std::min(int(s), in - 1);
      at[std::size_t(i)] = i0;
      weight[std::size_t(i)] = i0 + 1 < in ? int(std::lround((s - float(i0)) * 256)) : 0;
    }
  };
  std::vector<int> xs, xw, ys, yw;
  taps(w, sw, xs, xw);
  taps(h, sh, ys, yw);
  const std::size_t row = std::size_t(w) * 4;
  std::vector<Uint8> wide(std::size_t(sh) * row);
  for (int y = 0; y < sh; ++y) {
    const Uint8* in = static_cast<const Uint8*>(src->pixels) + std::ptrdiff_t(y) * src->pitch;
    Uint8* out = wide.data() + std::size_t(y) * row;
    for (int x = 0; x < w; ++x) {
      const Uint8* a = in + xs[std::size_t(x)] * 4;
      const Uint8* b = xw[std::size_t(x)] ? a + 4 : a;
      const int f = xw[std::size_t(x)];
      for (int c = 0; c < 4; ++c) out[x * 4 + c] = Uint8((a[c] * (256 - f) + b[c] * f + 128) >> 8);
    }
  }
  for (int y = 0; y < h; ++y) {
    const Uint8* a = wide.data() + std::size_t(ys[std::size_t(y)]) * row;
    const int f = yw[std::size_t(y)];
    const Uint8* b = f ? a + row : a;
    Uint8* out = dst + std::ptrdiff_t(y) * pitch;
    const unsigned fa = unsigned(256 - f), fb = unsigned(f);
    for (std::size_t i = 0; i < row; ++i) out[i] = Uint8((a[i] * fa + b[i] * fb + 128) >> 8);
  }
}

}  // namespace

std::size_t SceneDrawer::SpriteKeyHash::operator()(const SpriteKey& k) const {
  std::size_t h = std::hash<const void*>()(k.sprite);
  for (int v : {k.w, k.h, k.hue, int(k.stand_in)}) h = h * 1000003u ^ std::hash<int>()(v);
  return h;
}

SceneDrawer::SceneDrawer(SDL_Renderer* renderer, FontLibrary& fonts)
    : renderer_(renderer), fonts_(fonts), rasterizer_(&fonts), disc_(make_disc()) {
  // The worker leaves half the cores to the frame it must not slow down.
  worker_raster_.set_max_threads(std::max(1, int(std::thread::hardware_concurrency()) / 2));
  worker_raster_.set_cancel(&closing_);
  SDL_RendererInfo info;
  software_ = renderer_ && SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

SceneDrawer::~SceneDrawer() {
  {
    std::lock_guard lock(mutex_);
    stop_ = true;
    jobs_.clear();  // a picture being rasterised is cut short and dropped
  }
  closing_ = true;
  wake_.notify_all();
  if (worker_.joinable()) worker_.join();
}

bool SceneDrawer::worth_a_worker(const Sprite& sprite, int w, int h) const {
  if (budget_ms_ <= 0 || long(w) * long(h) < kWorkerPixels) return false;
  // Text goes through the font library, which wants one thread.
  return std::none_of(sprite.art->shapes.begin(), sprite.art->shapes.end(),
                      [](const ArtShape& s) { return s.kind == ArtShape::Kind::Text; });
}

void SceneDrawer::queue(const SpritePtr& sprite, int w, int h) {
  SpriteKey key{sprite.get(), w, h, 0};
  if (!pending_.insert(key).second) return;
  {
    std::lock_guard lock(mutex_);
    // A size not started yet that the sprite no longer asks for (a scale tween moved on).
    std::erase_if(jobs_, [&](const Job& j) {
      bool stale = j.key.sprite == key.sprite;
      if (stale) pending_.erase(j.key);
      return stale;
    });
    jobs_.push_back(Job{key, sprite});
  }
  if (!worker_.joinable()) worker_ = std::thread([this] { work(); });
  wake_.notify_one();
}

void SceneDrawer::work() {
#ifdef __linux__
  // Only on time the frame's thread leaves over, so that where they share a core the frame is
  // not held up (else the lowest priority); the band threads it starts inherit this.
  sched_param idle{};
  if (pthread_setschedparam(pthread_self(), SCHED_IDLE, &idle) != 0)
    setpriority(PRIO_PROCESS, pid_t(syscall(SYS_gettid)), 19);
#endif
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [&] { return stop_ || !jobs_.empty(); });
    if (stop_) return;
    Job job = std::move(jobs_.front());
    jobs_.pop_front();
    busy_ = true;
    lock.unlock();
    // Reads only the sprite's art, which is never changed once made.
    SurfacePtr surface = worker_raster_.rasterize(*job.sprite->art, job.key.w, job.key.h);
    lock.lock();
    busy_ = false;
    done_.push_back(Done{job.key, std::move(job.sprite), std::move(surface)});
    finished_.notify_all();
  }
}

void SceneDrawer::take_finished() {
  if (pending_.empty()) return;
  std::vector<Done> done;
  {
    std::lock_guard lock(mutex_);
    done.swap(done_);
  }
  const auto start = std::chrono::steady_clock::now();
  for (Done& d : done) {
    pending_.erase(d.key);
    if (!d.surface) continue;
    TexturePtr tex(SDL_CreateTextureFromSurface(renderer_, d.surface.get()));
    if (!tex) continue;
    SDL_SetTextureBlendMode(tex.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(tex.get(), SDL_ScaleModeLinear);
    sprites_.insert_or_assign(d.key, SpriteEntry{std::move(d.sprite), std::move(tex), std::move(d.surface), frame_});
    drop_stand_ins(d.key.sprite, d.key.hue);
  }
  add_spent(start);  // copying pixels into textures is part of the frame's budget
}

void SceneDrawer::add_spent(std::chrono::steady_clock::time_point since) {
  spent_ms_ += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - since).count();
}

void SceneDrawer::drop_stand_ins(const Sprite* sprite, int hue) {
  if (stand_ins_ == 0) return;
  stand_ins_ -= int(std::erase_if(sprites_, [&](const auto& kv) {
    return kv.first.stand_in && kv.first.sprite == sprite && kv.first.hue == hue;
  }));
}

void SceneDrawer::finish_rasterising() {
  std::unique_lock lock(mutex_);
  finished_.wait(lock, [&] { return stop_ || (jobs_.empty() && !busy_); });
}

int SceneDrawer::size_step(float pixels) {
  if (!(pixels > 16)) return std::max(1, int(std::ceil(std::max(pixels, 0.f))));
  float k = std::ceil(8 * std::log2(pixels / 16) - 1e-4f);
  int side = int(std::ceil(16 * std::exp2(k / 8)));
  return std::min(4096, std::max(side, int(std::ceil(pixels))));
}

int SceneDrawer::hue_step(float turns) {
  float f = turns - std::floor(turns);
  return int(std::lround(f * kHueSteps)) % kHueSteps;
}

void SceneDrawer::draw(const Engine& engine, const std::vector<DrawItem>& items) {
  ++frame_;
  spent_ms_ = 0;
  take_finished();
  const ScreenState& screen = engine.screen();
  target_h_ = screen.height;
  camera_ = engine.main_camera();
  Color bg = camera_ ? camera_->background : kNoCameraClear;
  SDL_RenderSetClipRect(renderer_, nullptr);
  clipped_ = false;
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, byte(bg.r), byte(bg.g), byte(bg.b), 255);
  SDL_RenderClear(renderer_);
  if (camera_) {
    ppu_ = camera_->pixels_per_unit();
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    // Text is never put off, so with a budget the frame's new lines are made first and what they
    // cost comes off what is left for pictures.
    if (budget_ms_ > 0) make_texts(items);
    for (const DrawItem& item : items) draw_item(item);
    if (clipped_) SDL_RenderSetClipRect(renderer_, nullptr);
    clipped_ = false;
  }
  if (frame_ % kEvictEvery == 0) evict();
}

Vec2 SceneDrawer::to_target(Vec2 world) const {
  Vec2 s = camera_->world_to_screen_point(world);
  return {s.x, float(target_h_) - s.y};
}

// A point of the item's box given as (u, v) in 0..1 from its lower left, mirrored and turned
// about the pivot, in target coordinates.
Vec2 SceneDrawer::box_point(const DrawItem& item, float u, float v) const {
  float lx = (u - item.pivot.x) * item.size.x * (item.flip_x ? -1.f : 1.f);
  float ly = (v - item.pivot.y) * item.size.y * (item.flip_y ? -1.f : 1.f);
  float r = item.rotation * mathf::deg2rad, c = std::cos(r), s = std::sin(r);
  return to_target(item.position + Vec2{lx * c - ly * s, lx * s + ly * c});
}

bool SceneDrawer::set_clip(const DrawItem& item) {
  if (!item.clip) {
    if (clipped_) SDL_RenderSetClipRect(renderer_, nullptr);
    clipped_ = false;
    return true;
  }
  const Rect& c = *item.clip;
  Vec2 lo = to_target({c.x_min(), c.y_max()}), hi = to_target({c.x_max(), c.y_min()});
  SDL_Rect r{int(std::floor(lo.x)), int(std::floor(lo.y)), 0, 0};
  r.w = int(std::ceil(hi.x)) - r.x;
  r.h = int(std::ceil(hi.y)) - r.y;
  if (r.w <= 0 || r.h <= 0) return false;
  SDL_RenderSetClipRect(renderer_, &r);
  clipped_ = true;
  return true;
}

void SceneDrawer::draw_item(const DrawItem& raw) {
  if (raw.color.a <= 0) return;
  DrawItem item = raw;
  // A negative scale mirrors.
  if (item.size.x < 0) { item.size.x = -item.size.x; item.flip_x = !item.flip_x; }
  if (item.size.y < 0) { item.size.y = -item.size.y; item.flip_y = !item.flip_y; }
  if (!set_clip(item)) return;
  switch (item.kind) {
    case DrawItem::Kind::Sprite:
      // A picture-less image draws as its colour, as an empty UI image does.
      if (item.sprite && item.sprite->art) draw_sprite(item, item.sprite);
      else draw_rect(item);
      break;
    case DrawItem::Kind::Circle:
      draw_sprite(item, disc_);
      break;
    case DrawItem::Kind::Rect:
      draw_rect(item);
      break;
    case DrawItem::Kind::Text:
      draw_text(item);
      break;
  }
}

SceneDrawer::SpriteEntry* SceneDrawer::sprite_texture(const SpritePtr& sprite, int w, int h, int hue) {
  SpriteKey key{sprite.get(), w, h, hue};
  auto it = sprites_.find(key);
  if (it != sprites_.end()) {
    it->second.used = frame_;
    return &it->second;
  }
  SurfacePtr surface;
  auto start = std::chrono::steady_clock::now();
  if (hue == 0) {
    surface = rasterizer_.rasterize(*sprite->art, w, h);
  } else {
    SpriteEntry* base = sprite_texture(sprite, w, h, 0);
    if (!base || !base->surface) return nullptr;
    start = std::chrono::steady_clock::now();  // the base counted its own
    surface.reset(SDL_DuplicateSurface(base->surface.get()));
    ArtRasterizer::shift_hue(surface.get(), float(hue) / kHueSteps);
  }
  if (!surface) return nullptr;
  TexturePtr tex(SDL_CreateTextureFromSurface(renderer_, surface.get()));
  add_spent(start);
  if (!tex) return nullptr;
  SDL_SetTextureBlendMode(tex.get(), SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(tex.get(), SDL_ScaleModeLinear);
  SpriteEntry entry{sprite, std::move(tex), hue == 0 ? std::move(surface) : nullptr, frame_};
  SpriteEntry* made = &sprites_.insert_or_assign(key, std::move(entry)).first->second;
  drop_stand_ins(sprite.get(), hue);
  return made;
}

SceneDrawer::SpriteEntry* SceneDrawer::stand_in(const SpritePtr& sprite, int w, int h, int hue) {
  SpriteEntry* best = nullptr;
  for (auto& [key, entry] : sprites_)
    if (key.sprite == sprite.get() && key.hue == hue && (!best || entry.used > best->used)) best = &entry;
  if (best) {
    best->used = frame_;
    return best;
  }
  int sw = std::max(1, w / 4), sh = std::max(1, h / 4);
  if (long(sw) * long(sh) > kStandInPixels) {
    double k = std::sqrt(double(kStandInPixels) / (double(sw) * double(sh)));
    sw = std::max(1, int(sw * k)), sh = std::max(1, int(sh * k));
  }
  // Other renderers scale a small texture as they copy it, at no cost worth counting.
  if (!software_) return sprite_texture(sprite, sw, sh, hue);
  const auto start = std::chrono::steady_clock::now();
  SurfacePtr small = rasterizer_.rasterize(*sprite->art, sw, sh);
  if (!small) return nullptr;
  if (hue != 0) ArtRasterizer::shift_hue(small.get(), float(hue) / kHueSteps);
  // Stretched straight into the texture's own pixels: no full-size surface in between.
  TexturePtr tex(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, w, h));
  if (!tex) return nullptr;
  void* pixels = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(tex.get(), nullptr, &pixels, &pitch) != 0) return nullptr;
  stretch_linear(small.get(), static_cast<Uint8*>(pixels), pitch, w, h);
  SDL_UnlockTexture(tex.get());
  add_spent(start);
  SDL_SetTextureBlendMode(tex.get(), SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(tex.get(), SDL_ScaleModeLinear);
  auto [it, fresh] = sprites_.insert_or_assign(SpriteKey{sprite.get(), w, h, hue, true},
                                               SpriteEntry{sprite, std::move(tex), nullptr, frame_});
  stand_ins_ += fresh ? 1 : 0;
  return &it->second;
}

void SceneDrawer::draw_sprite(const DrawItem& item, const SpritePtr& sprite) {
  if (item.fill_amount <= 0) return;
  float wpx = item.size.x * ppu_, hpx = item.size.y * ppu_;
  if (wpx < 0.5f || hpx < 0.5f) return;
  // Steady sizes get exact textures; changing ones share stepped sizes.
  int ew = std::max(1, int(std::lround(wpx))), eh = std::max(1, int(std::lround(hpx)));
  auto [wit, fresh] = wanted_.try_emplace(sprite.get(), Wanted{ew, eh, frame_});
  bool steady = fresh || (wit->second.w == ew && wit->second.h == eh);
  wit->second = {ew, eh, frame_};
  int tw = steady ? ew : size_step(wpx), th = steady ? eh : size_step(hpx);
  tw = std::min(tw, 4096), th = std::min(th, 4096);
  const int hue = hue_step(item.hue_shift);
  bool wait = false;
  if (budget_ms_ > 0 && !sprites_.count(SpriteKey{sprite.get(), tw, th, hue})) {
    if (worth_a_worker(*sprite, tw, th) && !sprites_.count(SpriteKey{sprite.get(), tw, th, 0})) {
      queue(sprite, tw, th);
      wait = true;
    } else {
      wait = spent_ms_ >= budget_ms_;
    }
  }
  SpriteEntry* entry = wait ? stand_in(sprite, tw, th, hue) : sprite_texture(sprite, tw, th, hue);
  if (!entry) return;
  SDL_Texture* tex = entry->texture.get();

  if (item.fill_amount >= 1) {
    SDL_SetTextureColorMod(tex, byte(item.color.r), byte(item.color.g), byte(item.color.b));
    SDL_SetTextureAlphaMod(tex, byte(item.color.a));
    float pvx = item.flip_x ? 1 - item.pivot.x : item.pivot.x;
    float pvy = item.flip_y ? 1 - item.pivot.y : item.pivot.y;
    Vec2 p = to_target(item.position);
    SDL_FRect dst{p.x - pvx * wpx, p.y - (1 - pvy) * hpx, wpx, hpx};
    int flip = (item.flip_x ? SDL_FLIP_HORIZONTAL : 0) | (item.flip_y ? SDL_FLIP_VERTICAL : 0);
    if (item.rotation == 0 && flip == 0) {
      SDL_RenderCopyF(renderer_, tex, nullptr, &dst);
    } else {
      SDL_FPoint center{pvx * wpx, (1 - pvy) * hpx};
      SDL_RenderCopyExF(renderer_, tex, nullptr, &dst, -double(item.rotation), &center, SDL_RendererFlip(flip));
    }
    return;
  }
  // A partly filled image: the visible part as a textured fan.
  SDL_SetTextureColorMod(tex, 255, 255, 255);
  SDL_SetTextureAlphaMod(tex, 255);
  std::vector<Vec2> poly = fill_polygon(item.fill_method, std::clamp(item.fill_amount, 0.f, 1.f));
  SDL_Color col = to_sdl(item.color);
  std::vector<SDL_Vertex> verts;
  verts.reserve(poly.size());
  for (Vec2 uv : poly) {
    Vec2 p = box_point(item, uv.x, uv.y);
    verts.push_back({{p.x, p.y}, col, {uv.x, 1 - uv.y}});
  }
  std::vector<int> idx;
  for (std::size_t i = 1; i + 1 < verts.size(); ++i) idx.insert(idx.end(), {0, int(i), int(i + 1)});
  SDL_RenderGeometry(renderer_, tex, verts.data(), int(verts.size()), idx.data(), int(idx.size()));
}

void SceneDrawer::draw_rect(const DrawItem& item) {
  float amount = std::clamp(item.fill_amount, 0.f, 1.f);
  if (amount <= 0) return;
  SDL_Color col = to_sdl(item.color);
  if (item.rotation == 0 && amount >= 1) {
    Vec2 a = box_point(item, 0, 1), b = box_point(item, 1, 0);
    SDL_FRect r{std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
    SDL_SetRenderDrawColor(renderer_, col.r, col.g, col.b, col.a);
    SDL_RenderFillRectF(renderer_, &r);
    return;
  }
  std::vector<Vec2> poly = fill_polygon(item.fill_method, amount);
  std::vector<SDL_Vertex> verts;
  for (Vec2 uv : poly) {
    Vec2 p = box_point(item, uv.x, uv.y);
    verts.push_back({{p.x, p.y}, col, {0, 0}});
  }
  std::vector<int> idx;
  for (std::size_t i = 1; i + 1 < verts.size(); ++i) idx.insert(idx.end(), {0, int(i), int(i + 1)});
  SDL_RenderGeometry(renderer_, nullptr, verts.data(), int(verts.size()), idx.data(), int(idx.size()));
}

SceneDrawer::TextEntry* SceneDrawer::text_texture(const std::string& line, int pixel_size, bool bold) {
  std::string key = std::to_string(pixel_size) + (bold ? "b:" : ":") + line;
  auto it = texts_.find(key);
  if (it != texts_.end()) {
    it->second.used = frame_;
    return &it->second;
  }
  const auto start = std::chrono::steady_clock::now();
  struct Count {
    SceneDrawer& d;
    std::chrono::steady_clock::time_point since;
    ~Count() { d.add_spent(since); }
  } count{*this, start};
  TTF_Font* font = fonts_.font(pixel_size, bold);
  if (!font) return nullptr;
  // White glyphs, tinted per item by the colour mod.
  SurfacePtr s(TTF_RenderUTF8_Blended(font, line.c_str(), SDL_Color{255, 255, 255, 255}));
  if (!s) {
    if (!warned_text_) Log::warn(std::string("cannot render a text: ") + TTF_GetError());
    warned_text_ = true;
    return nullptr;
  }
  TexturePtr tex(SDL_CreateTextureFromSurface(renderer_, s.get()));
  if (!tex) return nullptr;
  SDL_SetTextureBlendMode(tex.get(), SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(tex.get(), SDL_ScaleModeLinear);
  TextEntry entry{std::move(tex), s->w, s->h, frame_};
  return &texts_.insert_or_assign(std::move(key), std::move(entry)).first->second;
}

// The lines the label was laid out in (platform/ui's text layout); a text drawn without them
// starts a new line only at its explicit breaks. Null when there is nothing to draw.
const std::vector<std::string>* SceneDrawer::text_lines(const DrawItem& item, std::vector<std::string>& own) const {
  const std::vector<std::string>* lines = item.lines.get();
  if (!lines) {
    if (item.text.empty()) return nullptr;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= item.text.size(); ++i)
      if (i == item.text.size() || item.text[i] == '\n') {
        own.push_back(item.text.substr(start, i - start));
        start = i + 1;
      }
    lines = &own;
  }
  if (lines->empty() || item.font_size * ppu_ < 1) return nullptr;
  return lines;
}

void SceneDrawer::make_texts(const std::vector<DrawItem>& items) {
  for (const DrawItem& item : items) {
    if (item.kind != DrawItem::Kind::Text || item.color.a <= 0) continue;
    std::vector<std::string> own;
    const std::vector<std::string>* lines = text_lines(item, own);
    if (!lines) continue;
    int px = FontMetrics::pixel_size(item.font_size * ppu_);
    for (const std::string& line : *lines)
      if (!line.empty()) text_texture(line, px, item.bold);
  }
}

void SceneDrawer::draw_text(const DrawItem& item) {
  std::vector<std::string> own;
  const std::vector<std::string>* lines = text_lines(item, own);
  if (!lines) return;
  int px = FontMetrics::pixel_size(item.font_size * ppu_);
  float line_h = item.line_height > 0 ? item.line_height * ppu_ : FontMetrics::shared().line_height() * float(px);
  float box_w = item.size.x * ppu_, box_h = item.size.y * ppu_;
  Vec2 p = to_target(item.position);
  float left = p.x - item.pivot.x * box_w, top = p.y - (1 - item.pivot.y) * box_h;
  float y = top + (box_h - line_h * float(lines->size())) / 2;
  for (const std::string& line : *lines) {
    TextEntry* entry = line.empty() ? nullptr : text_texture(line, px, item.bold);
    if (entry) {
      float tw = float(entry->w), th = float(entry->h);
      // The window's glyphs may round a little wider than the layout measured: never past the box.
      if (item.lines && box_w > 0 && tw > box_w) tw = box_w;
      float x = left;
      if (item.align == DrawItem::Align::Center) x += (box_w - tw) / 2;
      else if (item.align == DrawItem::Align::Right) x += box_w - tw;
      SDL_FRect dst{x, y + (line_h - th) / 2, tw, th};
      SDL_Texture* tex = entry->texture.get();
      SDL_SetTextureColorMod(tex, byte(item.color.r), byte(item.color.g), byte(item.color.b));
      SDL_SetTextureAlphaMod(tex, byte(item.color.a));
      if (item.rotation == 0) {
        SDL_RenderCopyF(renderer_, tex, nullptr, &dst);
      } else {
        SDL_FPoint center{p.x - dst.x, p.y - dst.y};
        SDL_RenderCopyExF(renderer_, tex, nullptr, &dst, -double(item.rotation), &center, SDL_FLIP_NONE);
      }
    }
    y += line_h;
  }
}

void SceneDrawer::evict() {
  auto old = [&](std::uint64_t used) { return frame_ - used > kKeepFrames; };
  std::erase_if(sprites_, [&](const auto& kv) {
    bool gone = old(kv.second.used);
    if (gone && kv.first.stand_in) --stand_ins_;
    return gone;
  });
  std::erase_if(texts_, [&](const auto& kv) { return old(kv.second.used); });
  std::erase_if(wanted_, [&](const auto& kv) { return old(kv.second.frame); });
}

}  // namespace platform::sdl
