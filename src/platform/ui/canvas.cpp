/*
 * Fits UI canvases to the screen and turns the graphics below them into sorted draw items. A root
 * canvas derives a scale factor from the screen and its reference resolution, sizes its rectangle
 * with it, and scales and centres its Transform on the main camera. For drawing, collect() brings
 * the layout up to date, gathers the graphics in hierarchy order and stamps their items with this
 * canvas's sorting. sorted() orders canvases by the same keys, so a hit test that walks it
 * backwards meets the topmost picture first.
 */
#include "platform/ui/canvas.hpp"

#include <algorithm>
#include <cmath>

#include "platform/graphics/camera.hpp"
#include "platform/core/dump_fields.hpp"
#include "platform/core/engine.hpp"
#include "platform/ui/graphic.hpp"
#include "platform/ui/layout_system.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/scroll_rect.hpp"

namespace platform {
namespace {

// Without a there is no clip so far, and b is taken whole. Rectangles that miss each other give an
// empty one, never a negative size: x spans of 0 to 10 and 20 to 30 give x0 = 20 and x1 = 10, and
// the max lifts the right edge to 20, for a width of 0.
std::optional<Rect> intersect(const std::optional<Rect>& a, Rect b) {
  if (!a) return b;
  float x0 = std::max(a->x_min(), b.x_min()), y0 = std::max(a->y_min(), b.y_min());
  float x1 = std::min(a->x_max(), b.x_max()), y1 = std::min(a->y_max(), b.y_max());
  return Rect::from_min_max({x0, y0}, {std::max(x0, x1), std::max(y0, y1)});
}

// The object is the viewport of a scroll view on itself or on its parent.
bool is_viewport(const GameObject& go) {
  auto clips_here = [&go](const GameObject* owner) {
    if (!owner) return false;
    for (ScrollRect* s : owner->get_components<ScrollRect>())
      if (s->clip_to_viewport && &s->viewport_rect().game_object() == &go) return true;
    return false;
  };
  return clips_here(&go) || clips_here(go.parent());
}

// Visits an object before its children, so that a child syncs below a parent already in line.
void sync_subtree(const GameObject& go) {
  if (auto* rt = go.get_component<RectTransform>()) rt->sync();
  for (Transform* c : go.transform().children()) sync_subtree(c->game_object());
}

}  // namespace

Canvas::Canvas() { sorting_layer = "GUI"; }

void Canvas::on_attached() {
  auto* rt = game_object().get_component<RectTransform>();
  if (!rt) rt = &game_object().add_component<RectTransform>();
  rt->canvas_ = this;
  if (LayoutSystem* layout = LayoutSystem::of(game_object().engine())) layout->add_canvas(*this);
  // Whether the rectangles below now sit under a root canvas or a nested one, they lay out again.
  rt->rect_changed();
  refresh();
}

void Canvas::on_object_activated() { refresh(); }

void Canvas::on_component_destroyed() {
  // The rectangle can outlive the canvas, so its back pointer is cleared, unless it already names
  // another canvas.
  if (auto* rt = game_object().get_component<RectTransform>(); rt && rt->canvas_ == this) rt->canvas_ = nullptr;
  if (LayoutSystem* layout = LayoutSystem::of(game_object().engine())) layout->remove_canvas(*this);
}

bool Canvas::is_root() const {
  for (GameObject* p = game_object().parent(); p; p = p->parent())
    if (p->get_component<Canvas>()) return false;
  return true;
}

bool Canvas::is_sorting_root() const { return override_sorting || is_root(); }

float Canvas::root_scale_factor() const {
  const ScreenState& s = game_object().engine().screen();
  // These are all the inputs of the cached factor: a new input to the formula must join SizedFor
  // too, or a change of it would go unnoticed.
  SizedFor now{s.width, s.height, reference_resolution, match_width_or_height};
  if (now == sized_for_) return factor_;
  sized_for_ = now;
  // The logarithms below need positive ratios. The fallback of 1 also keeps refresh_size() from
  // dividing by zero.
  if (reference_resolution.x <= 0 || reference_resolution.y <= 0 || s.width <= 0 || s.height <= 0) {
    factor_ = 1;
  } else {
    // Blending logarithms makes twice as wide and half as high cancel out at a match of 0.5. A
    // 2560x720 screen on a 1280x720 reference has the ratios 2 and 1: match 0 gives 2, match 1
    // gives 1, and 0.5 gives 2^0.5, about 1.41.
    float lw = std::log2(float(s.width) / reference_resolution.x);
    float lh = std::log2(float(s.height) / reference_resolution.y);
    factor_ = std::exp2(mathf::lerp(lw, lh, mathf::clamp01(match_width_or_height)));
  }
  return factor_;
}

// A nested canvas takes the factor of the root, so its own reference_resolution has no effect
// here. The search starts at the parent, which exists because is_root() was false; starting at
// this object would find this canvas again.
float Canvas::scale_factor() const {
  if (!is_root()) {
    if (Canvas* up = game_object().parent()->get_component_in_parent<Canvas>()) return up->scale_factor();
  }
  return root_scale_factor();
}

Vec2 Canvas::size() const {
  Rect r = game_object().get_component<RectTransform>()->rect();
  return {r.width, r.height};
}

float Canvas::screen_pixels_per_world() const {
  if (Camera* cam = Camera::main()) return cam->pixels_per_unit();
  // No camera yet (the scene is still being built): the default one.
  return float(game_object().engine().screen().height) / (2 * 3.6f);
}

float Canvas::world_per_unit() const { return scale_factor() / screen_pixels_per_world(); }

void Canvas::refresh_size() const {
  if (!is_root()) return;
  const ScreenState& s = game_object().engine().screen();
  float f = root_scale_factor();
  auto* rt = game_object().get_component<RectTransform>();
  // The matched side comes out at its reference length and the other follows the screen's shape:
  // 2400x1080 at a factor of 1.5 becomes 1600 by 720 units.
  if (rt) rt->set_size_delta({float(s.width) / f, float(s.height) / f});
}

void Canvas::place() const {
  if (!is_root()) return;
  refresh_size();
  Transform& t = game_object().transform();
  Vec2 center{};
  if (Camera* cam = Camera::main()) center = cam->view_center();
  float w = world_per_unit();
  Vec3 up{1, 1, 1};
  if (Transform* p = t.parent()) up = p->lossy_scale();
  // The parent's scale is divided out so that the canvas ends up at world scale w: 0.01 under a
  // parent scaled by 2 needs a local 0.005. A parent scale of 0 leaves w as it is.
  auto div = [](float a, float b) { return b == 0 ? a : a / b; };
  Vec3 scale{div(w, up.x), div(w, up.y), div(w, up.z)};
  // Set only when it differs: a move of the Transform lists the rectangle for the pass, which
  // adopts the new place.
  if (t.local_scale() != scale) t.set_local_scale(scale);
  if (t.rotation_z() != 0) t.set_rotation_z(0);
  Vec3 at{center.x, center.y, 0};
  if (t.position() != at) t.set_position(at);
}

void Canvas::refresh() const {
  if (is_root()) {
    place();
    // The Transform was placed directly; the rectangle adopts it.
    game_object().get_component<RectTransform>()->sync();
  }
  sync_subtree(game_object());
}

std::vector<Canvas::Entry> Canvas::gather() const {
  std::vector<Entry> out;
  // The clip is passed by value, so a viewport narrows it for its own graphics and those below it,
  // but not for its siblings.
  auto visit = [&](auto& self, const GameObject& go, std::optional<Rect> clip) -> void {
    // Checking the object's own flag is enough: the walk starts on an object active in the
    // hierarchy and does not go below an inactive one.
    if (!go.active_self()) return;
    // The starting canvas is exempt, or one that overrides sorting would end its own walk at once.
    if (&go != &game_object()) {
      if (auto* c = go.get_component<Canvas>(); c && c->override_sorting) return;  // draws itself
    }
    if (is_viewport(go)) clip = intersect(clip, go.get_component<RectTransform>()->world_rect());
    for (Graphic* g : go.get_components<Graphic>())
      if (g->enabled) out.push_back({g, clip});
    for (Transform* c : go.transform().children()) self(self, c->game_object(), clip);
  };
  if (game_object().active_in_hierarchy()) visit(visit, game_object(), std::nullopt);
  return out;
}

void Canvas::collect(std::vector<DrawItem>& out) const {
  if (!is_sorting_root()) return;
  // Must come before gather(), which computes clips from world rectangles.
  refresh_all(game_object().engine());
  std::vector<Entry> entries = gather();
  // Sequences above every plain renderer's serial keep a canvas's items together and in order.
  std::uint64_t base = (serial() + 1) << 24;
  // For serial 5 the base is 6 << 24 = 100663296, and the first item gets 100663297. The next
  // serial's base is 16777216 higher, so the ranges stay apart while a canvas draws fewer items
  // than that.
  std::uint64_t n = 0;
  int layer = SortingLayers::value_of(sorting_layer);
  for (const Entry& e : entries) {
    std::size_t first = out.size();
    e.graphic->emit(out);
    for (std::size_t i = first; i < out.size(); ++i) {
      out[i].sorting_layer = layer;
      out[i].sorting_order = sorting_order;
      out[i].sequence = base + ++n;
      // An item can bring a clip of its own from emit(); it is then cut to both.
      if (e.clip) out[i].clip = out[i].clip ? intersect(out[i].clip, *e.clip) : e.clip;
    }
  }
}

std::vector<Canvas*> Canvas::sorted(const Engine& engine) {
  std::vector<Canvas*> out;
  LayoutSystem* layout = LayoutSystem::of(engine);
  if (!layout) return out;
  for (Canvas* c : layout->canvases()) {
    const GameObject& go = c->game_object();
    if (go.active_in_hierarchy() && !go.destroying() && c->enabled && c->is_sorting_root()) out.push_back(c);
  }
  // Layer and order are the values collect() writes into the items; the serial breaks ties, as it
  // does through the sequence base.
  std::stable_sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) {
    int la = SortingLayers::value_of(a->sorting_layer), lb = SortingLayers::value_of(b->sorting_layer);
    if (la != lb) return la < lb;
    if (a->sorting_order != b->sorting_order) return a->sorting_order < b->sorting_order;
    return a->serial() < b->serial();
  });
  return out;
}

void Canvas::refresh_all(const Engine& engine) {
  if (LayoutSystem* layout = LayoutSystem::of(engine)) layout->update();
}

void Canvas::describe(DumpFields& out) const {
  Vec2 s = size();
  out.add("canvas_width", s.x);
  out.add("canvas_height", s.y);
}

}  // namespace platform
