/*
 * Finds what lies under the pointer and turns presses, drags and releases into clicks, scrolling
 * and text focus. Hit testing walks canvases and their graphics from the top down, and the queries
 * for game code share it. begin_press() remembers the widget and the scroll view under the press,
 * track() may turn the press into a scroll and drop the widget, and end_press() clicks the widget
 * if the release is still on it. The focused field outlasts the press and gets its input after the
 * pointer has been handled.
 */
#include "platform/ui/event_system.hpp"

#include <algorithm>

#include "platform/graphics/camera.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/core/engine.hpp"
#include "platform/ui/graphic.hpp"
#include "platform/ui/input_field.hpp"
#include "platform/ui/scroll_rect.hpp"
#include "platform/ui/selectable.hpp"
#include "platform/services/service_overlay.hpp"

namespace platform {
namespace {

// The first object from go upwards with an active, enabled component of type T.
template <class T>
T* nearest(GameObject* go) {
  // A disabled component does not end the search: a working one further up can still be found.
  for (; go; go = go->parent())
    for (T* t : go->get_components<T>())
      if (t->is_active_and_enabled()) return t;
  return nullptr;
}

// The outside services' overlays (a placeholder ad, the sandbox store) lie above every canvas and
// swallow every press they cover.
GameObject* overlay_at(const Engine& engine, Vec2 screen) {
  for (ServiceOverlay* o : engine.find_objects_of_type<ServiceOverlay>())
    if (o->enabled && o->covers(screen)) return &o->game_object();
  return nullptr;
}

}  // namespace

std::vector<Graphic*> EventSystem::raycast_graphics(const Engine& engine, Vec2 screen) {
  std::vector<Graphic*> out;
  Camera* cam = Camera::main();
  if (!cam) return out;
  // Rectangles and clips are tested below, so pending layout changes have to be applied first.
  Canvas::refresh_all(engine);
  Vec3 w3 = cam->screen_to_world_point(screen);
  Vec2 world{w3.x, w3.y};
  auto canvases = Canvas::sorted(engine);
  // sorted() and gather() both list bottom first, so both are walked backwards to put the topmost
  // hit in front.
  for (auto c = canvases.rbegin(); c != canvases.rend(); ++c) {
    auto entries = (*c)->gather();
    for (auto e = entries.rbegin(); e != entries.rend(); ++e) {
      const Graphic* g = e->graphic;
      if (!g->raycast_target || !g->shown()) continue;
      // The part of a graphic scrolled out of its viewport is not drawn and must not catch presses
      // either.
      if (e->clip && !e->clip->contains(world)) continue;
      if (g->hit(world)) out.push_back(const_cast<Graphic*>(g));
    }
  }
  return out;
}

std::vector<GameObject*> EventSystem::raycast_all(Vec2 screen) {
  std::vector<GameObject*> out;
  Engine* e = Engine::current_or_null();
  if (!e) return out;
  if (GameObject* overlay = overlay_at(*e, screen)) return {overlay};
  for (Graphic* g : raycast_graphics(*e, screen)) {
    GameObject* go = &g->game_object();
    // An object with several graphics can be hit more than once; it keeps the place of its topmost
    // one.
    if (std::find(out.begin(), out.end(), go) == out.end()) out.push_back(go);
  }
  return out;
}

bool EventSystem::is_pointer_over_ui() { return pointer_over_object() != nullptr; }

GameObject* EventSystem::pointer_over_object() {
  Engine* e = Engine::current_or_null();
  if (!e) return nullptr;
  if (GameObject* overlay = overlay_at(*e, e->input().pointer_position())) return overlay;
  auto hits = raycast_graphics(*e, e->input().pointer_position());
  return hits.empty() ? nullptr : &hits.front()->game_object();
}

bool EventSystem::is_pointer_over_tag(std::string_view tag) {
  Engine* e = Engine::current_or_null();
  if (!e) return false;
  // Looks at every object under the pointer, so a tagged one counts even when another graphic
  // covers it.
  for (GameObject* go : raycast_all(e->input().pointer_position()))
    if (go->compare_tag(tag)) return true;
  return false;
}

Selectable* EventSystem::handler_at(Vec2 pos) const {
  auto hits = raycast_graphics(engine_, pos);
  // The topmost graphic alone decides: if no widget owns it, the result is null, even with a
  // widget beneath it.
  return hits.empty() ? nullptr : nearest<Selectable>(&hits.front()->game_object());
}

void EventSystem::begin_press(Vec2 pos) {
  auto hits = overlay_at(engine_, pos) ? std::vector<Graphic*>{} : raycast_graphics(engine_, pos);
  GameObject* top = hits.empty() ? nullptr : &hits.front()->game_object();
  Selectable* target = nearest<Selectable>(top);
  // A press anywhere but on the focused field ends its edit, including a press on empty space or
  // an overlay, where target is null.
  if (InputField* f = focused_.get(); f && f != target) f->end_edit();
  if (!focused_ || !focused_->focused()) focused_.reset();
  // nearest() ignores can_interact(), so a widget that refuses interaction still absorbs the press
  // instead of passing it to a widget further up.
  pressed_ = target && target->can_interact() ? target : nullptr;
  if (Selectable* p = pressed_.get()) p->set_pressed(true);
  scroll_ = nearest<ScrollRect>(top);
  pressing_ = true;
  dragging_ = false;
  press_pos_ = last_pos_ = pos;
}

void EventSystem::track(Vec2 pos) {
  if (!pressing_) return;
  ScrollRect* s = scroll_.get();
  // Without a scroll view a press never becomes a drag: it may wander any distance and still click
  // if released on its widget.
  if (!s || !s->is_active_and_enabled()) return;
  // Exactly the threshold is not yet a drag. last_pos_ stays at the press point until one starts,
  // so the first step includes the distance already covered: with a threshold of 10, moving 6
  // pixels and then 9 more the same way scrolls by all 15 at once.
  if (!dragging_ && Vec2::distance(pos, press_pos_) > drag_threshold) {
    dragging_ = true;
    // A drag is not a click on the widget it started on.
    if (Selectable* p = pressed_.get()) p->set_pressed(false);
    pressed_.reset();
  }
  if (!dragging_) return;
  Camera* cam = Camera::main();
  if (cam && pos != last_pos_) s->drag_by((pos - last_pos_) / cam->pixels_per_unit());
  last_pos_ = pos;
}

void EventSystem::end_press(Vec2 pos) {
  // Taken before the state is cleared. Clearing comes before the click, so listeners see no press
  // or drag in progress.
  Selectable* p = pressed_.get();
  pressing_ = false;
  dragging_ = false;
  pressed_.reset();
  scroll_.reset();
  if (!p) return;
  p->set_pressed(false);
  if (p->can_interact() && handler_at(pos) == p) {
    p->perform_click();
    // A click that leaves the field unfocused does not make it the receiver of typed text.
    if (auto* f = dynamic_cast<InputField*>(p); f && f->focused()) focused_ = f;
  }
}

void EventSystem::take_focus(InputField& field) {
  if (InputField* f = focused_.get(); f && f != &field) f->end_edit();
  focused_ = &field;
}

void EventSystem::frame_update(float, float) {
  // The layout pass ran just before (LayoutSystem comes first in the frame).
  const InputState& in = engine_.input();
  Vec2 pos = in.pointer_position();
  if (in.pointer_down()) begin_press(pos);
  // Runs before end_press(), so that a move past the threshold in the release frame still cancels
  // the click. A press and release within one frame pass through all three steps.
  if (in.pointer_held() || in.pointer_up()) track(pos);
  if (in.pointer_up()) end_press(pos);
  // Comes after the pointer steps, so a field focused by this frame's click takes input in the
  // same frame.
  if (InputField* f = focused_.get()) {
    if (f->focused() && f->can_interact())
      f->handle_input(in);
    if (!f->focused() || !f->is_active_and_enabled()) focused_.reset();
  }
}

void EventSystem::scene_unloaded() {
  pressed_.reset();
  scroll_.reset();
  focused_.reset();
  pressing_ = dragging_ = false;
}

}  // namespace platform
