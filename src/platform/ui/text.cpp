/*
 * Measures a label and emits it as one draw item. layout() caches the wrapped block under a key of
 * style, box, pixel scale and font generation, so emit and describe can call it freely. Subclasses
 * change the result through plain_text and layout_style.
 */
#include "platform/ui/text.hpp"

#include <cmath>

#include "platform/core/dump_fields.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/game_object.hpp"
#include "platform/graphics/camera.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/font_metrics.hpp"
#include "platform/ui/rect_transform.hpp"

namespace platform {

Text::Text() { raycast_target = false; }

void Text::set_text(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  // The text is not part of the key, so this flag is what forces a new layout.
  layout_dirty_ = true;
}

bool Text::Key::operator==(const Key& o) const {
  return style.font_size == o.style.font_size && style.bold == o.style.bold && style.wrap == o.style.wrap &&
         style.fit == o.style.fit && style.min_font_size == o.style.min_font_size && box == o.box && pixel_scale == o.pixel_scale &&
         font_generation == o.font_generation;
}

TextStyle Text::layout_style() const { return {font_size, bold, wrap, fit, min_font_size}; }

float Text::pixel_scale() const {
  if (const Canvas* c = canvas()) return c->scale_factor();
  // A label in the tank's world space (a fish's name) is drawn through the main camera at its
  // object's scale: its sizes are world units, far below one pixel each.
  const Camera* cam = Camera::main();
  const float ppu = cam ? cam->pixels_per_unit() : float(game_object().engine().screen().height) / (2 * 3.6f);
  const float scale = ppu * std::fabs(transform().lossy_scale().y);
  // An object scaled to zero falls back to 1, so the layout gets a positive scale.
  return scale > 0 ? scale : 1.f;
}

const TextBlock& Text::layout() const {
  // Measured at the pixel size the window draws the label at.
  Key key{layout_style(), rect_transform().size(), pixel_scale(), FontMetrics::generation()};
  if (layout_dirty_ || !(key == key_)) {
    block_ = layout_text(plain_text(), key.style, key.box, key.pixel_scale);
    // A new vector is made instead of changing the old one, so a holder of the earlier pointer
    // keeps its lines intact.
    lines_ = std::make_shared<const std::vector<std::string>>(block_.lines);
    key_ = key;
    layout_dirty_ = false;
  }
  return block_;
}

void Text::emit(std::vector<DrawItem>& out) const {
  // Must precede the use of lines_, which layout() fills.
  const TextBlock& b = layout();
  const float scale = std::fabs(transform().lossy_scale().y);
  DrawItem item = box_item();
  item.kind = DrawItem::Kind::Text;
  item.text = plain_text();
  item.lines = lines_;
  // The block is measured in the label's local units; the object's scale brings its sizes to world
  // units, and fabs keeps them positive when mirrored.
  item.font_size = b.font_size * scale;
  item.line_height = b.line_height * scale;
  item.align = alignment;
  item.bold = layout_style().bold;
  if (fit == TextFit::Clip) item.clip = rect_transform().world_rect();
  out.push_back(std::move(item));
}

void Text::describe(DumpFields& out) const {
  const TextBlock& b = layout();
  out.add("text", plain_text());
  out.add("lines", b.lines);
  out.add("fits", b.fits);
  // Reported only when the layout settled on a size other than the one requested.
  if (b.font_size != layout_style().font_size) out.add("font_size", b.font_size);
  if (color().a != 1) out.add("alpha", color().a);
}

}  // namespace platform
