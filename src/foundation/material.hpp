#pragma once
// A catalogue material: the tint and hue turn a renderer takes when the material is put on it.
#include <string>

#include "platform/core/math.hpp"

struct Material {
  std::string name;
  platform::Color tint = platform::Color::white();
  float hue_shift = 0;
};
