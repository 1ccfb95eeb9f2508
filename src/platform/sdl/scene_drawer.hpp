#pragma once
// Draws a frame's draw list through the main camera with an SDL renderer.
//
// Sprite art is rasterised once per sprite, pixel size and hue into a texture. A sprite drawn at
// the same size as last time gets a texture of exactly that size (a plain copy, crisp); one whose
// size is changing (a scale tween) uses textures in steps of an eighth of an octave, scaled by the
// renderer, so an animation does not rasterise every frame. The hue parameter turns the hue of
// the rasterised pixels (HSV), in steps of 1/120 of a turn, each step a cached variant. Textures
// not drawn for a while are freed.
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/graphics/draw_item.hpp"
#include "platform/sdl/art_rasterizer.hpp"
#include "platform/sdl/sdl_handles.hpp"

namespace platform {
class Engine;
class Camera;
}  // namespace platform

namespace platform::sdl {

class FontLibrary;

class SceneDrawer {
 public:
  SceneDrawer(SDL_Renderer* renderer, FontLibrary& fonts);
  ~SceneDrawer();
  SceneDrawer(const SceneDrawer&) = delete;
  SceneDrawer& operator=(const SceneDrawer&) = delete;

  // Clears to the main camera's background and draws the items; with no camera, only a dark
  // clear. The engine's screen size is the target's size.
  void draw(const Engine& engine, const std::vector<DrawItem>& items);

  std::size_t texture_count() const { return sprites_.size() + texts_.size(); }
  // Pictures drawn from a stand-in until their exact one is made (software renderer only).
  std::size_t stand_in_count() const { return std::size_t(stand_ins_); }

  // Spreads rasterising over frames: once a frame has spent its budget on new pictures, a sprite
  // not made yet is drawn from a quarter-size picture (or one of another size already made),
  // scaled, and made sharp on a later frame. A level's first frame then shows at once, slightly
  // soft for a few frames. Off by default, so that every frame is drawn exactly.
  // With a budget, a large picture (a tank's background) is rasterised on a worker thread, on
  // time the frame leaves over, while its stand-in is drawn; a later frame turns the finished
  // pixels into a texture. The budget covers the frame's new text (made first, never put off),
  // stand-ins and textures as well as rasterising.
  void set_raster_budget_ms(double ms) { budget_ms_ = ms; }
  // Whether pictures are still being rasterised on the worker.
  bool rasterising() const { return !pending_.empty(); }
  // Blocks until the worker has finished every picture asked for so far.
  void finish_rasterising();
  // The texture side used for a drawn side that is changing: never smaller than asked.
  static int size_step(float pixels);
  static int hue_step(float turns);
  static constexpr int kHueSteps = 120;

 private:
  struct SpriteKey {
    const Sprite* sprite;
    int w, h, hue;
    bool stand_in = false;  // a small picture scaled up to w x h, until the exact one is made
    bool operator==(const SpriteKey&) const = default;
  };
  struct SpriteKeyHash {
    std::size_t operator()(const SpriteKey& k) const;
  };
  struct SpriteEntry {
    SpritePtr keep;  // holds the sprite so its address is not reused while cached
    TexturePtr texture;
    SurfacePtr surface;  // kept for the unturned variant, the source of hue variants
    std::uint64_t used = 0;
  };
  struct TextEntry {
    TexturePtr texture;
    int w = 0, h = 0;
    std::uint64_t used = 0;
  };
  struct Wanted {
    int w = 0, h = 0;
    std::uint64_t frame = 0;
  };

  void draw_item(const DrawItem& item);
  void draw_sprite(const DrawItem& item, const SpritePtr& sprite);
  void draw_rect(const DrawItem& item);
  void draw_text(const DrawItem& item);
  SpriteEntry* sprite_texture(const SpritePtr& sprite, int w, int h, int hue);
  // With the frame's budget spent: a stand-in already made, else a quarter-size one (with the
  // software renderer, scaled up to w x h once).
  SpriteEntry* stand_in(const SpritePtr& sprite, int w, int h, int hue);
  // The sprite's stand-ins at a hue are freed once its exact picture is there.
  void drop_stand_ins(const Sprite* sprite, int hue);
  void add_spent(std::chrono::steady_clock::time_point since);
  TextEntry* text_texture(const std::string& line, int pixel_size, bool bold);
  const std::vector<std::string>* text_lines(const DrawItem& item, std::vector<std::string>& own) const;
  void make_texts(const std::vector<DrawItem>& items);
  bool set_clip(const DrawItem& item);
  Vec2 to_target(Vec2 world) const;  // world point to SDL target coordinates (y down)
  Vec2 box_point(const DrawItem& item, float u, float v) const;
  void evict();
  // The worker's side: one thread, started with the first job.
  struct Job {
    SpriteKey key;
    SpritePtr sprite;  // holds the art, and the address the key names, until the texture is made
  };
  struct Done {
    SpriteKey key;
    SpritePtr sprite;
    SurfacePtr surface;
  };
  bool worth_a_worker(const Sprite& sprite, int w, int h) const;
  void queue(const SpritePtr& sprite, int w, int h);
  void take_finished();  // main thread: finished pixels into textures
  void work();

  std::thread worker_;
  std::mutex mutex_;
  std::condition_variable wake_, finished_;
  std::deque<Job> jobs_;     // guarded by mutex_
  std::vector<Done> done_;   // guarded by mutex_
  bool busy_ = false;        // guarded by mutex_: a job is being rasterised
  bool stop_ = false;        // guarded by mutex_
  std::atomic<bool> closing_{false};  // cuts the worker's picture short: it runs at idle priority
  std::unordered_set<SpriteKey, SpriteKeyHash> pending_;  // main thread: queued, running or done
  ArtRasterizer worker_raster_;  // no fonts: pictures with text stay on the main thread

  SDL_Renderer* renderer_;
  FontLibrary& fonts_;
  ArtRasterizer rasterizer_;
  const Camera* camera_ = nullptr;
  int target_h_ = 0;
  float ppu_ = 100;
  bool clipped_ = false;
  std::uint64_t frame_ = 0;
  double budget_ms_ = 0;      // 0: no budget
  double spent_ms_ = 0;       // rasterising and making textures this frame
  // The software renderer scales a texture on every copy at a cost of the drawn size (a full
  // screen's stand-in: milliseconds a frame), so its stand-ins are made at their drawn size.
  bool software_ = false;
  int stand_ins_ = 0;         // entries in sprites_ that are stand-ins
  std::unordered_map<SpriteKey, SpriteEntry, SpriteKeyHash> sprites_;
  std::unordered_map<std::string, TextEntry> texts_;
  std::unordered_map<const Sprite*, Wanted> wanted_;
  SpritePtr disc_;
  bool warned_text_ = false;
};

}  // namespace platform::sdl
