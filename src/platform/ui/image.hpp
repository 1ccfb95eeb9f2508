#pragma once
// A UI picture: a sprite (or a plain rectangle of its colour without one), optionally cut to a
// part of its box (a filled bar or dial) and kept at the sprite's aspect.
#include "platform/ui/graphic.hpp"
#include "platform/graphics/sprite.hpp"

namespace platform {

class Image : public Graphic {
 public:
  enum class Type { Simple, Filled };
  SpritePtr sprite;
  Type type = Type::Simple;
  DrawItem::Fill fill_method = DrawItem::Fill::Horizontal;
  bool preserve_aspect = false;

  float fill_amount() const { return fill_amount_; }
  void set_fill_amount(float f) { fill_amount_ = mathf::clamp01(f); }
  // Sizes the rectangle to the sprite's own pixels (one canvas unit per pixel at the reference).
  void set_native_size();

  void emit(std::vector<DrawItem>& out) const override;
  void describe(DumpFields& out) const override;

 private:
  float fill_amount_ = 1;
};

}  // namespace platform
