#pragma once
// What the backends draw: each renderer hands the frame's draw list its items in world space.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/math.hpp"
#include "platform/graphics/sprite.hpp"

namespace platform {

struct DrawItem {
  enum class Kind { Sprite, Rect, Text, Circle };
  enum class Align { Left, Center, Right };
  enum class Fill { Horizontal, Vertical, Radial };
  Kind kind = Kind::Sprite;
  // A box in world units: its pivot point, size, z rotation and mirroring.
  Vec2 position{};
  Vec2 size{1, 1};
  Vec2 pivot{0.5f, 0.5f};
  float rotation = 0;
  bool flip_x = false, flip_y = false;
  SpritePtr sprite;                 // Sprite items
  Color color = Color::white();     // tint (Sprite, Text) or fill (Rect, Circle)
  float hue_shift = 0;              // 0..1 of a turn round the colour wheel
  float fill_amount = 1;            // Sprite items cut to a part of the box
  Fill fill_method = Fill::Horizontal;
  std::string text;                 // Text items
  // The lines a label was broken into; without them only explicit breaks start a new line.
  std::shared_ptr<const std::vector<std::string>> lines;
  float line_height = 0;            // world units between baselines, with lines
  float font_size = 0.3f;           // world units
  Align align = Align::Center;
  bool bold = false;
  std::optional<Rect> clip;         // world rectangle outside which nothing shows
  // Sorting: layer, then order, then submission order.
  int sorting_layer = 0;
  int sorting_order = 0;
  std::uint64_t sequence = 0;
};

}  // namespace platform
