#pragma once
// Turns SDL's input events into the engine's: the mouse's left button is the primary pointer,
// fingers are touches, window coordinates (y down, maybe scaled on high-density screens) become
// screen pixels with the origin at the bottom-left.
#include <cstdint>
#include <map>
#include <vector>

#include <SDL.h>

#include "platform/input/input_event.hpp"
#include "platform/core/math.hpp"

namespace platform::sdl {

class EventTranslator {
 public:
  // The window in window coordinates and what the renderer draws, in pixels.
  void set_sizes(int window_w, int window_h, int pixel_w, int pixel_h);
  int pixel_width() const { return pixel_w_; }
  int pixel_height() const { return pixel_h_; }

  // A window point to a screen pixel: scaled to pixels, then screen_y = height - 1 - window_y.
  Vec2 window_to_screen(float wx, float wy) const;
  // A finger's position (0..1 of the window, y down) to a screen pixel.
  Vec2 touch_to_screen(float nx, float ny) const;

  // Appends the engine events for one SDL event; anything else is ignored.
  void translate(const SDL_Event& event, std::vector<InputEvent>& out);

 private:
  int finger_id(SDL_FingerID finger, bool allocate);

  int window_w_ = 1280, window_h_ = 720, pixel_w_ = 1280, pixel_h_ = 720;
  std::map<SDL_FingerID, int> fingers_;
};

}  // namespace platform::sdl
