#pragma once
// A plain text label, drawn in its rectangle with an alignment. Labels do not catch presses
// unless raycast_target is set.
#include <string>

#include "platform/ui/graphic.hpp"

namespace platform {

class Text : public Graphic {
 public:
  Text();
  float font_size = 30;  // canvas units
  DrawItem::Align alignment = DrawItem::Align::Center;
  bool bold = false;

  const std::string& text() const { return text_; }
  virtual void set_text(std::string text) { text_ = std::move(text); }
  // What shows on screen, tags removed.
  virtual std::string plain_text() const { return text_; }

  void emit(std::vector<DrawItem>& out) const override;
  void describe(DumpFields& out) const override;

 protected:
  std::string text_;
};

}  // namespace platform
