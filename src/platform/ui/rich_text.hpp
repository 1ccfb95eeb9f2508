#pragma once
// A label whose text carries <color=#rrggbb> (or #rrggbbaa), <b> and <size=n> tags. The raw text
// is kept as set; plain_text() is what shows, and runs() the styled pieces.
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/text.hpp"

namespace platform {

class RichText : public Text {
 public:
  struct Run {
    std::string text;
    Color color;
    bool bold = false;
    float size = 0;
  };
  void set_text(std::string text) override;
  std::string plain_text() const override { return plain_; }
  // The text split where its style changes; unknown or broken tags show as written.
  std::vector<Run> runs() const;

  void emit(std::vector<DrawItem>& out) const override;

 protected:
  TextStyle layout_style() const override;

 private:
  std::string plain_;
  bool lead_bold_ = false;
  float lead_size_ = 0;
  std::optional<Color> lead_color_;
};

}  // namespace platform
