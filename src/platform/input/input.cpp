/*
 * Folds a frame's events into the pointer, touch and text state that the game reads until the next
 * begin_frame. The mouse and one leading finger drive the same position and the same down, up and
 * held flags; other fingers show up only in the touch list. Down, up, text and keys start empty
 * each frame, while held, the position and unfinished touches carry over.
 */
#include "platform/input/input.hpp"

#include <algorithm>

#include "platform/core/engine.hpp"

namespace platform {

void InputState::begin_frame(const std::vector<InputEvent>& events) {
  down_ = up_ = false;
  typed_.clear();
  keys_.clear();
  // Ended touches leave; the rest stand still until an event moves them.
  std::erase_if(touches_, [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
  for (Touch& t : touches_) {
    t.phase = TouchPhase::Stationary;
    t.delta = {};
  }
  for (const InputEvent& e : events) {
    switch (e.type) {
      case InputEvent::Type::PointerDown:
        if (e.id != 0) break;
        position_ = e.position;
        // A press while the pointer is already held, say by a finger, gives no second down.
        if (!held_) down_ = true;
        held_ = true;
        break;
      case InputEvent::Type::PointerMove:
        // While a finger leads, mouse moves must not pull the pointer away from it.
        if (primary_finger_ < 0) position_ = e.position;
        break;
      case InputEvent::Type::PointerUp:
        if (e.id != 0) break;
        position_ = e.position;
        if (held_) up_ = true;
        held_ = false;
        break;
      case InputEvent::Type::TouchDown: {
        touches_.push_back({e.id, e.position, {}, TouchPhase::Began});
        if (primary_finger_ < 0) {
          primary_finger_ = e.id;
          position_ = e.position;
          if (!held_) down_ = true;
          held_ = true;
        }
        break;
      }
      case InputEvent::Type::TouchMove:
        for (Touch& t : touches_)
          if (t.finger_id == e.id) {
            t.delta = e.position - t.position;
            t.position = e.position;
            // A touch that lands and moves in one frame stays Began, so the game does not miss its
            // start.
            if (t.phase != TouchPhase::Began) t.phase = TouchPhase::Moved;
          }
        if (e.id == primary_finger_) position_ = e.position;
        break;
      case InputEvent::Type::TouchUp:
        for (Touch& t : touches_)
          if (t.finger_id == e.id) {
            t.position = e.position;
            // Stays in the list for this frame so the game can see the end; the next begin_frame
            // removes it.
            t.phase = TouchPhase::Ended;
          }
        if (e.id == primary_finger_) {
          // Fingers still down are not promoted; the next one to land takes the lead.
          primary_finger_ = -1;
          position_ = e.position;
          if (held_) up_ = true;
          held_ = false;
        }
        break;
      case InputEvent::Type::Text:
        typed_ += e.text;
        break;
      case InputEvent::Type::Key:
        keys_.push_back(e.text);
        break;
    }
  }
}

bool InputState::key_pressed(std::string_view name) const {
  return std::find(keys_.begin(), keys_.end(), name) != keys_.end();
}

bool Input::get_mouse_button_down(int button) { return button == 0 && Engine::current().input().pointer_down(); }
bool Input::get_mouse_button_up(int button) { return button == 0 && Engine::current().input().pointer_up(); }
bool Input::get_mouse_button(int button) { return button == 0 && Engine::current().input().pointer_held(); }
Vec2 Input::mouse_position() { return Engine::current().input().pointer_position(); }
int Input::touch_count() { return static_cast<int>(Engine::current().input().touches().size()); }
Touch Input::get_touch(int index) {
  const auto& t = Engine::current().input().touches();
  // The default Touch has the phase Began, so it looks like a real one: check touch_count first.
  if (index < 0 || index >= static_cast<int>(t.size())) return {};
  return t[static_cast<std::size_t>(index)];
}

}  // namespace platform
