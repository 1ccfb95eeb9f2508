#include "platform/ui/layout_system.hpp"

#include <algorithm>

#include "platform/core/engine.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/rect_transform.hpp"

namespace platform {
namespace {

// Passes laid out only the subtrees of active root canvases; the rest waits until its canvas
// is activated (which lays out the whole canvas) or until it is asked for its position.
bool under_shown_canvas(const RectTransform& rt) {
  const GameObject* top = nullptr;
  for (const GameObject* g = &rt.game_object(); g; g = g->parent())
    if (g->get_component<Canvas>()) top = g;
  return top && top->active_in_hierarchy() && !top->destroying();
}

// A pass that marks more (a root canvas resized while asked for its size) goes round again; the
// bound only guards against a loop that would never settle.
constexpr int kMaxRounds = 8;

}  // namespace

LayoutSystem* LayoutSystem::of(const Engine& engine) { return engine.system<LayoutSystem>(); }

void LayoutSystem::add_canvas(Canvas& canvas) { canvases_.push_back(&canvas); }

void LayoutSystem::remove_canvas(Canvas& canvas) { std::erase(canvases_, &canvas); }

void LayoutSystem::mark(RectTransform& rect) { marked_.emplace_back(&rect); }

void LayoutSystem::update() {
  if (updating_) return;
  updating_ = true;
  for (std::size_t i = 0; i < canvases_.size(); ++i) {
    const Canvas* c = canvases_[i];
    const GameObject& go = c->game_object();
    if (go.active_in_hierarchy() && !go.destroying()) c->place();
  }
  for (int round = 0; round < kMaxRounds && !marked_.empty(); ++round) {
    batch_.swap(marked_);
    for (const Ref<RectTransform>& ref : batch_) {
      RectTransform* rt = ref.get();
      if (!rt) continue;
      rt->listed_ = false;
      if (under_shown_canvas(*rt)) rt->sync();
    }
    batch_.clear();
  }
  updating_ = false;
}

void LayoutSystem::frame_update(float, float) { update(); }

void LayoutSystem::late_frame() { update(); }

}  // namespace platform
