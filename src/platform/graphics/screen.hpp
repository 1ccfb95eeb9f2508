#pragma once
// The screen in pixels, with the safe area that a notch or rounded corners leave.
#include "platform/core/math.hpp"

namespace platform {

struct ScreenState {
  int width = 1280;
  int height = 720;
  Rect safe_area{0, 0, 1280, 720};
  void resize(int w, int h) {
    width = w;
    height = h;
    safe_area = {0, 0, float(w), float(h)};
  }
};

class Screen {
 public:
  static int width();
  static int height();
  static Rect safe_area();
};

}  // namespace platform
