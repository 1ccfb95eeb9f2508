#pragma once
// Flips a UI image through its pictures, a picture every few frames; it may loop and may remove
// its object at the end of a pass.
#include <vector>

#include "platform/core/behaviour.hpp"
#include "platform/core/object.hpp"
#include "platform/graphics/sprite.hpp"

namespace platform {
class Image;
}

class ImageAnimation : public platform::Behaviour {
 public:
  std::vector<platform::SpritePtr> sprites;
  int spritePerFrame = 6;
  bool loop = true;
  bool destroyOnEnd = false;
  int index = 0;
  platform::Ref<platform::Image> image;
  int frame = 0;

 protected:
  void on_created() override;
  void on_update() override;
};
