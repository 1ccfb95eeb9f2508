#pragma once
// What a backend hands the engine each frame: pointer and touch changes, typed text, keys.
#include <string>

#include "platform/core/math.hpp"

namespace platform {

struct InputEvent {
  enum class Type { PointerDown, PointerMove, PointerUp, TouchDown, TouchMove, TouchUp, Text, Key };
  Type type = Type::PointerMove;
  int id = 0;          // finger id for touches, button for the pointer
  Vec2 position{};     // screen pixels, origin bottom-left
  std::string text;    // typed text, or the key name ("Backspace", "Return", "Escape")
};

}  // namespace platform
