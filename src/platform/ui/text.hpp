#pragma once
// A plain text label, drawn in its rectangle with an alignment. The text wraps at spaces inside
// the rectangle's width and keeps its explicit line breaks; a label can also be cut at its box or
// shrink until it fits. Labels do not catch presses unless raycast_target is set.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/graphic.hpp"
#include "platform/ui/text_layout.hpp"

namespace platform {

class Text : public Graphic {
 public:
  Text();
  float font_size = 30;  // canvas units
  DrawItem::Align alignment = DrawItem::Align::Center;
  bool bold = false;
  bool wrap = true;
  TextFit fit = TextFit::Overflow;
  float min_font_size = 10;  // the smallest size a shrinking label takes

  const std::string& text() const { return text_; }
  virtual void set_text(std::string text);
  // What shows on screen, tags removed.
  virtual std::string plain_text() const { return text_; }

  // The lines as shown in the rectangle now. Laid out again only when the text, the style, the
  // rectangle's size or the font changed since the last call.
  const TextBlock& layout() const;
  // Forces the next layout() to break the lines again.
  void mark_layout_dirty() { layout_dirty_ = true; }

  void emit(std::vector<DrawItem>& out) const override;
  void describe(DumpFields& out) const override;

 protected:
  // Screen pixels per unit of the label's rectangle, as the window draws it.
  float pixel_scale() const;
  // The style the whole label is laid out in.
  virtual TextStyle layout_style() const;
  std::string text_;

 private:
  struct Key {
    TextStyle style;
    Vec2 box;
    float pixel_scale = 1;
    std::uint32_t font_generation = 0;
    bool operator==(const Key& o) const;
  };
  mutable bool layout_dirty_ = true;
  mutable Key key_;
  mutable TextBlock block_;
  mutable std::shared_ptr<const std::vector<std::string>> lines_;
};

}  // namespace platform
