#pragma once
// A UI canvas in the tank's world space: laid out in a reference resolution and placed in front
// of the main camera so that it fills the screen. One canvas unit is scale_factor() screen pixels;
// a canvas's rectangle is the screen in canvas units. The canvas draws every graphic below it in
// hierarchy order (later siblings on top) under its own sorting layer and order.
#include <optional>
#include <vector>

#include "platform/core/math.hpp"
#include "platform/graphics/renderer.hpp"

namespace platform {

class Engine;
class Graphic;
class RectTransform;

class Canvas : public Renderer {
 public:
  Canvas();

  Vec2 reference_resolution{1280, 720};
  // 0 scales with the screen width, 1 with its height, between blends the two.
  float match_width_or_height = 1;
  // A canvas inside another one sorts on its own only when this is set.
  bool override_sorting = false;

  // No canvas above it: it is sized and placed from the screen and the main camera.
  bool is_root() const;
  // Draws its own subtree: a root canvas, or a nested one that overrides sorting.
  bool is_sorting_root() const;
  // Screen pixels per canvas unit.
  float scale_factor() const;
  // The rectangle in canvas units (the root canvas's is the screen).
  Vec2 size() const;
  float width() const { return size().x; }
  float height() const { return size().y; }
  // World units per canvas unit.
  float world_per_unit() const;

  void refresh_size() const;
  // Sizes and places a root canvas, then brings every rectangle of its subtree in line.
  void refresh() const;
  // Sizes a root canvas and puts it before the main camera, if either has changed.
  void place() const;

  struct Entry {
    const Graphic* graphic = nullptr;
    std::optional<Rect> clip;  // world rectangle the graphic is cut to
  };
  // The shown graphics it draws, bottom first.
  std::vector<Entry> gather() const;

  void collect(std::vector<DrawItem>& out) const override;
  void describe(DumpFields& out) const override;

  // Active and enabled canvases that draw their own subtree, bottom first.
  static std::vector<Canvas*> sorted(const Engine& engine);
  // Every root canvas sized and placed, and what changed laid out (LayoutSystem::update).
  static void refresh_all(const Engine& engine);

 protected:
  void on_attached() override;
  void on_object_activated() override;
  void on_component_destroyed() override;

 private:
  float screen_pixels_per_world() const;
  // Screen pixels per canvas unit of a root canvas, remade when the screen or the reference changes.
  float root_scale_factor() const;

  struct SizedFor {
    int width = -1, height = -1;
    Vec2 reference{};
    float match = -1;
    bool operator==(const SizedFor&) const = default;
  };
  mutable SizedFor sized_for_;
  mutable float factor_ = 1;
};

}  // namespace platform
