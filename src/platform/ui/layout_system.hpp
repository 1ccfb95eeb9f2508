#pragma once
// Keeps the UI laid out at a cost that follows what changed. Root canvases follow the screen and
// the main camera; a rectangle is brought in line with its parent only when something marked it:
// it is new, its Transform moved or changed parent, a rectangle above it changed size, anchors
// or pivot, or a component asked through RectTransform::mark_dirty (a label whose text changed).
// The pass runs before the UI handles the pointer, after the late frame calls, before a canvas
// draws and before a raycast of the UI; a pass with nothing marked costs next to nothing.
#include <vector>

#include "platform/core/engine_system.hpp"
#include "platform/core/object.hpp"

namespace platform {

class Canvas;
class Engine;
class RectTransform;

class LayoutSystem : public EngineSystem {
 public:
  explicit LayoutSystem(Engine& engine) : engine_(engine) {}

  // The system of the engine the object belongs to; null only while an engine closes.
  static LayoutSystem* of(const Engine& engine);

  // Places the root canvases and brings every marked rectangle in line.
  void update();

  // Every canvas, in the order they were made.
  const std::vector<Canvas*>& canvases() const { return canvases_; }

  void frame_update(float dt, float unscaled_dt) override;
  void late_frame() override;

  // Called by canvases and rectangles.
  void add_canvas(Canvas& canvas);
  void remove_canvas(Canvas& canvas);
  void mark(RectTransform& rect);

 private:
  Engine& engine_;
  std::vector<Canvas*> canvases_;
  std::vector<Ref<RectTransform>> marked_;
  std::vector<Ref<RectTransform>> batch_;  // the round being laid out; kept to reuse its storage
  bool updating_ = false;
};

}  // namespace platform
