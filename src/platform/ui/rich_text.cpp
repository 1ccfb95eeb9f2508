/*
 * Reads style tags out of a label's raw text. apply_tag is the single parser: it works on a Style
 * whose stacks let nested colours and sizes return to the outer value. runs() walks the whole text
 * with it, while set_text uses it on the leading tags alone, storing the style that layout_style
 * and emit then impose on the whole label. Text that is not a known tag is shown as written.
 */
#include "platform/ui/rich_text.hpp"

#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>

#include "platform/core/game_object.hpp"

namespace platform {
namespace {

std::optional<Color> parse_hex(std::string_view v) {
  if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) v = v.substr(1, v.size() - 2);
  if (v.empty() || v[0] != '#') return std::nullopt;
  v.remove_prefix(1);
  if (v.size() != 6 && v.size() != 8) return std::nullopt;
  unsigned value = 0;
  auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), value, 16);
  // The end check rejects a value with a stray character after valid digits.
  if (ec != std::errc{} || end != v.data() + v.size()) return std::nullopt;
  // Six digits get a full alpha: #ff8000 becomes 0xff8000ff, read as 255, 128, 0, 255.
  if (v.size() == 6) value = (value << 8) | 0xffu;
  return Color::rgb(int(value >> 24 & 0xff), int(value >> 16 & 0xff), int(value >> 8 & 0xff), int(value & 0xff));
}

std::optional<float> parse_size(std::string_view v) {
  if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) v = v.substr(1, v.size() - 2);
  float f = 0;
  auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), f);
  // Written as a negated test so that NaN is refused along with zero and negative sizes.
  if (ec != std::errc{} || end != v.data() + v.size() || !(f > 0)) return std::nullopt;
  return f;
}

struct Style {
  std::vector<Color> colors;
  std::vector<float> sizes;
  int bold = 0;
};

// Applies the tag at text[i] (a '<') and returns its length, or 0 when it is not a known tag.
std::size_t apply_tag(std::string_view text, std::size_t i, Style& st) {
  std::size_t close = text.find('>', i);
  if (close == std::string_view::npos) return 0;
  std::string_view tag = text.substr(i + 1, close - i - 1);
  std::size_t len = close - i + 1;
  if (tag == "b") { ++st.bold; return len; }
  // A closing tag with nothing open is still consumed, so it does not show, and the count stays at
  // or above zero.
  if (tag == "/b") { if (st.bold > 0) --st.bold; return len; }
  if (tag == "/color") { if (!st.colors.empty()) st.colors.pop_back(); return len; }
  if (tag == "/size") { if (!st.sizes.empty()) st.sizes.pop_back(); return len; }
  if (tag.starts_with("color=")) {
    if (auto c = parse_hex(tag.substr(6))) { st.colors.push_back(*c); return len; }
    // A bad value returns 0 before anything is pushed, leaving the style as it was.
    return 0;
  }
  if (tag.starts_with("size=")) {
    if (auto s = parse_size(tag.substr(5))) { st.sizes.push_back(*s); return len; }
    return 0;
  }
  return 0;
}

}  // namespace

void RichText::set_text(std::string text) {
  // Must come first: runs() and the scan below read the stored text_.
  Text::set_text(std::move(text));
  plain_.clear();
  for (const Run& r : runs()) plain_ += r.text;
  // The style in force at the first shown character, kept for the layout and the draw colour.
  Style st;
  std::string_view t = text_;
  for (std::size_t i = 0; i < t.size() && t[i] == '<';) {
    std::size_t n = apply_tag(t, i, st);
    // An unknown tag is visible text, so the leading style ends there.
    if (n == 0) break;
    i += n;
  }
  lead_bold_ = st.bold > 0;
  // Zero can stand for no size tag because parse_size accepts only sizes above zero.
  lead_size_ = st.sizes.empty() ? 0 : st.sizes.back();
  lead_color_ = st.colors.empty() ? std::optional<Color>{} : st.colors.back();
}

std::vector<RichText::Run> RichText::runs() const {
  std::vector<Run> out;
  Style st;
  Color base = draw_color();
  auto current = [&]() {
    Run r;
    if (st.colors.empty()) {
      r.color = base;
    } else {
      Color c = st.colors.back();
      // The tag replaces the colour but the label's own alpha still applies: 0.5 on both gives
      // 0.25.
      r.color = {c.r, c.g, c.b, c.a * base.a};
    }
    r.bold = bold || st.bold > 0;
    r.size = st.sizes.empty() ? font_size : st.sizes.back();
    return r;
  };
  Run run = current();
  std::string_view t = text_;
  for (std::size_t i = 0; i < t.size();) {
    if (t[i] == '<') {
      Style before = st;
      if (std::size_t n = apply_tag(t, i, st)) {
        Run next = current();
        // A tag that leaves the visible style unchanged, such as bold in a label already bold,
        // does not split the run.
        if (!run.text.empty() && (next.color != run.color || next.bold != run.bold || next.size != run.size)) {
          out.push_back(std::move(run));
          run = next;
        } else if (run.text.empty()) {
          // With no text yet the run just takes the new style, so "<b><size=20>x" gives one run,
          // not empty ones before it.
          run = next;
        }
        i += n;
        continue;
      }
      st = before;
    }
    run.text += t[i++];
  }
  if (!run.text.empty()) out.push_back(std::move(run));
  return out;
}

TextStyle RichText::layout_style() const {
  // The label is laid out and drawn in one style: its first run's weight and size.
  TextStyle st = Text::layout_style();
  st.bold = st.bold || lead_bold_;
  // The layout key in Text includes this style, so a changed leading size or weight causes a new
  // layout.
  if (lead_size_ > 0) st.font_size = lead_size_;
  return st;
}

void RichText::emit(std::vector<DrawItem>& out) const {
  // Remembers where the base class will append, so that only the label's own item is recoloured.
  std::size_t at = out.size();
  Text::emit(out);
  if (lead_color_ && at < out.size()) {
    Color c = *lead_color_, base = draw_color();
    out[at].color = {c.r, c.g, c.b, c.a * base.a};
  }
}

}  // namespace platform
