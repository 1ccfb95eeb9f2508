#pragma once
// The base of everything drawn: sorting layer and order, colour, the hue parameter. Subclasses
// add their items to the frame's draw list.
#include <string>
#include <vector>

#include "platform/core/component.hpp"
#include "platform/graphics/draw_item.hpp"

namespace platform {

// Sorting layers by name, drawn in the order they are listed.
class SortingLayers {
 public:
  static int value_of(const std::string& name);  // unknown names sort as "Default"
  static const std::vector<std::string>& names();
};

class Renderer : public Component {
 public:
  bool enabled = true;
  std::string sorting_layer = "Default";
  int sorting_order = 0;

  virtual Color color() const { return color_; }
  virtual void set_color(Color c) { color_ = c; }
  float alpha() const { return color().a; }
  void set_alpha(float a) { set_color(color().with_alpha(a)); }
  // The "_HSVAAdjust" material parameter's hue part.
  float hue_shift = 0;

  // World rectangle covered, for bounds queries; empty if nothing is drawn.
  virtual Rect world_bounds() const { return {}; }
  // Adds this renderer's items; only called while enabled on an active object.
  virtual void collect(std::vector<DrawItem>& /*out*/) const {}

 protected:
  Color color_ = Color::white();
};

// Every item to draw this frame, in drawing order.
class Engine;
std::vector<DrawItem> collect_draw_list(const Engine& engine);

}  // namespace platform
