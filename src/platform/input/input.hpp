#pragma once
// Pointer and touch state of this frame. The mouse's button 0 and the first touch are one
// primary pointer, as on a phone.
#include <string>
#include <vector>

#include "platform/input/input_event.hpp"
#include "platform/core/math.hpp"

namespace platform {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int finger_id = 0;
  Vec2 position{};
  Vec2 delta{};
  TouchPhase phase = TouchPhase::Began;
};

class InputState {
 public:
  // Applies this frame's events; "down" and "up" flags last for this frame only.
  void begin_frame(const std::vector<InputEvent>& events);

  bool pointer_down() const { return down_; }
  bool pointer_up() const { return up_; }
  bool pointer_held() const { return held_; }
  Vec2 pointer_position() const { return position_; }
  const std::vector<Touch>& touches() const { return touches_; }
  const std::string& typed_text() const { return typed_; }
  const std::vector<std::string>& keys() const { return keys_; }
  bool key_pressed(std::string_view name) const;

 private:
  bool down_ = false, up_ = false, held_ = false;
  Vec2 position_{};
  int primary_finger_ = -1;
  std::vector<Touch> touches_;
  std::string typed_;
  std::vector<std::string> keys_;
};

// The game's view of the current engine's input.
class Input {
 public:
  static bool get_mouse_button_down(int button = 0);
  static bool get_mouse_button_up(int button = 0);
  static bool get_mouse_button(int button = 0);
  static Vec2 mouse_position();
  static int touch_count();
  static Touch get_touch(int index);
};

}  // namespace platform
