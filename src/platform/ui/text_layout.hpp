#pragma once
// Breaks a label's text into the lines it shows inside its rectangle: at spaces where a line
// would grow wider than the box, at every explicit line break, and inside a word only when the
// word alone is wider than the box. The one place where lines are decided: the dump reports
// these lines and the window draws them.
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.hpp"

namespace platform {

// What a label does with a text that does not fit its box.
enum class TextFit {
  Overflow,  // shows it anyway, running past the box
  Clip,      // cuts it at the box
  Shrink,    // takes the largest size (down to a minimum) at which it fits
};

struct TextStyle {
  float font_size = 30;  // the size asked for, in the box's units
  bool bold = false;
  bool wrap = true;      // false: lines end only at explicit breaks
  TextFit fit = TextFit::Overflow;
  float min_font_size = 10;  // the floor of Shrink
};

struct TextBlock {
  std::vector<std::string> lines;
  std::vector<float> widths;  // of each line, in the box's units
  float font_size = 0;        // the size laid out (smaller than asked after a shrink)
  float line_height = 0;      // baseline to baseline
  float width = 0;            // the widest line
  float height = 0;           // all lines
  bool fits = true;           // every line within the box's width and the lines within its height
};

// Sizes are in the box's units; pixel_scale is screen pixels per unit (a canvas's scale factor).
// Widths are measured as the window draws them, at the whole pixel size the size comes to.
// Width of one line of text (no breaks):
float text_width(std::string_view line, float font_size, bool bold, float pixel_scale = 1);
TextBlock layout_text(std::string_view text, const TextStyle& style, Vec2 box, float pixel_scale = 1);

}  // namespace platform
