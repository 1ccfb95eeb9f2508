/*
 * Turns SDL events into the platform's input events, appending them to the caller's list and
 * ignoring kinds it has no use for. Mouse and touch positions are both converted to screen pixels
 * with y up, using the sizes last given to set_sizes, so those must be current before events are
 * translated. Finger numbers persist between calls, from the press to the lift.
 */
#include "platform/sdl/event_translator.hpp"

#include <algorithm>

namespace platform::sdl {

void EventTranslator::set_sizes(int window_w, int window_h, int pixel_w, int pixel_h) {
  // At least 1, because window_to_screen divides by the window size.
  window_w_ = std::max(1, window_w);
  window_h_ = std::max(1, window_h);
  pixel_w_ = std::max(1, pixel_w);
  pixel_h_ = std::max(1, pixel_h);
}

Vec2 EventTranslator::window_to_screen(float wx, float wy) const {
  // Window units and pixels differ on high-density displays: with an 800 by 600 window of 1600 by
  // 1200 pixels, the mouse at (10, 0) becomes (20, 1199).
  float px = wx * float(pixel_w_) / float(window_w_);
  float py = wy * float(pixel_h_) / float(window_h_);
  return {px, float(pixel_h_) - 1 - py};
}

Vec2 EventTranslator::touch_to_screen(float nx, float ny) const {
  nx = std::clamp(nx, 0.f, 1.f);
  ny = std::clamp(ny, 0.f, 1.f);
  // A touch at the far edge, 1.0, would land one past the last pixel; at a width of 1600 it is
  // held to 1599.
  float px = std::min(nx * float(pixel_w_), float(pixel_w_) - 1);
  float py = std::min(ny * float(pixel_h_), float(pixel_h_) - 1);
  return {px, float(pixel_h_) - 1 - py};
}

// Fingers get the smallest free number, as phones number touches, and keep it until lifted.
int EventTranslator::finger_id(SDL_FingerID finger, bool allocate) {
  auto it = fingers_.find(finger);
  if (it != fingers_.end()) return it->second;
  // Keeps a move or lift without a known press from taking a number; callers drop the event on -1.
  if (!allocate) return -1;
  int id = 0;
  while (std::any_of(fingers_.begin(), fingers_.end(), [&](const auto& f) { return f.second == id; })) ++id;
  fingers_[finger] = id;
  return id;
}

void EventTranslator::translate(const SDL_Event& e, std::vector<InputEvent>& out) {
  using T = InputEvent::Type;
  switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // Touches arrive on their own; SDL's mouse copies of them would press twice.
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return;
      out.push_back({e.type == SDL_MOUSEBUTTONDOWN ? T::PointerDown : T::PointerUp, 0,
                     window_to_screen(float(e.button.x), float(e.button.y)), {}});
      return;
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) return;
      out.push_back({T::PointerMove, 0, window_to_screen(float(e.motion.x), float(e.motion.y)), {}});
      return;
    case SDL_FINGERDOWN:
      out.push_back({T::TouchDown, finger_id(e.tfinger.fingerId, true), touch_to_screen(e.tfinger.x, e.tfinger.y), {}});
      return;
    case SDL_FINGERMOTION: {
      int id = finger_id(e.tfinger.fingerId, false);
      if (id >= 0) out.push_back({T::TouchMove, id, touch_to_screen(e.tfinger.x, e.tfinger.y), {}});
      return;
    }
    case SDL_FINGERUP: {
      int id = finger_id(e.tfinger.fingerId, false);
      if (id < 0) return;
      // The number is read before this and freed here, so the next finger to press can take it.
      fingers_.erase(e.tfinger.fingerId);
      out.push_back({T::TouchUp, id, touch_to_screen(e.tfinger.x, e.tfinger.y), {}});
      return;
    }
    case SDL_TEXTINPUT:
      out.push_back({T::Text, 0, {}, e.text.text});
      return;
    case SDL_KEYDOWN:
      // Typed characters arrive through SDL_TEXTINPUT, so only these editing keys are passed on by
      // name.
      switch (e.key.keysym.sym) {
        case SDLK_BACKSPACE: out.push_back({T::Key, 0, {}, "Backspace"}); break;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: out.push_back({T::Key, 0, {}, "Return"}); break;
        case SDLK_ESCAPE: out.push_back({T::Key, 0, {}, "Escape"}); break;
        default: break;
      }
      return;
    default:
      return;
  }
}

}  // namespace platform::sdl
