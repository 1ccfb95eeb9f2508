#include "platform/ui/text_layout.hpp"

#include <algorithm>
#include <cmath>

#include "platform/ui/font_metrics.hpp"

namespace platform {
namespace {

constexpr float kSlack = 0.01f;  // rounding room when comparing a width with the box

// The code point at s[i] and the bytes it takes; a broken sequence reads as one byte.
char32_t decode(std::string_view s, std::size_t i, std::size_t& len) {
  auto b = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
  unsigned char c = b(i);
  std::size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xe ? 3 : (c >> 3) == 0x1e ? 4 : 0;
  if (n == 0 || i + n > s.size()) {
    len = 1;
    return 0xfffd;
  }
  char32_t cp = n == 1 ? c : n == 2 ? (c & 0x1f) : n == 3 ? (c & 0x0f) : (c & 0x07);
  for (std::size_t k = 1; k < n; ++k) {
    if ((b(i + k) & 0xc0) != 0x80) {
      len = 1;
      return 0xfffd;
    }
    cp = (cp << 6) | (b(i + k) & 0x3f);
  }
  len = n;
  return cp;
}

std::vector<std::string_view> split(std::string_view s, char sep) {
  std::vector<std::string_view> out;
  std::size_t start = 0;
  for (std::size_t i = 0; i <= s.size(); ++i) {
    if (i == s.size() || s[i] == sep) {
      out.push_back(s.substr(start, i - start));
      start = i + 1;
    }
  }
  return out;
}

struct Breaker {
  float size;
  bool bold;
  float scale;
  float box_w;
  TextBlock& out;
  bool broke_word = false;

  float width(std::string_view s) const { return text_width(s, size, bold, scale); }
  bool fits(std::string_view s) const { return width(s) <= box_w + kSlack; }
  void push(std::string line) {
    out.widths.push_back(width(line));
    out.lines.push_back(std::move(line));
  }

  // A word wider than the box goes on in pieces as wide as the box; returns the last piece.
  std::string split_word(std::string_view word) {
    std::string piece;
    for (std::size_t i = 0, len = 0; i < word.size(); i += len) {
      decode(word, i, len);
      std::string next = piece + std::string(word.substr(i, len));
      if (!piece.empty() && !fits(next)) {
        push(std::move(piece));
        piece = std::string(word.substr(i, len));
        broke_word = true;
      } else {
        piece = std::move(next);
      }
    }
    return piece;
  }

  void paragraph(std::string_view text) {
    std::string line;
    bool started = false;  // the line holds at least one word (which may be empty)
    for (std::string_view word : split(text, ' ')) {
      if (started) {
        std::string candidate = line + " " + std::string(word);
        if (fits(candidate)) {
          line = std::move(candidate);
          continue;
        }
        push(std::move(line));
        line.clear();
      }
      started = true;
      line = fits(word) ? std::string(word) : split_word(word);
    }
    push(std::move(line));
  }
};

TextBlock lay_out_at(std::string_view text, const TextStyle& style, float size, Vec2 box, float scale,
                     bool& broke_word) {
  TextBlock block;
  block.font_size = size;
  block.line_height = size * FontMetrics::shared().line_height();
  broke_word = false;
  if (!text.empty()) {
    // A box with no width cannot hold a word: keep the lines whole rather than one letter each.
    const bool wrap = style.wrap && box.x > 0;
    Breaker b{size, style.bold, scale, box.x, block};
    for (std::string_view para : split(text, '\n')) {
      if (wrap) {
        b.paragraph(para);
      } else {
        b.push(std::string(para));
      }
    }
    broke_word = b.broke_word;
  }
  for (float w : block.widths) block.width = std::max(block.width, w);
  block.height = float(block.lines.size()) * block.line_height;
  block.fits = block.width <= box.x + kSlack && block.height <= box.y + kSlack;
  return block;
}

}  // namespace

float text_width(std::string_view line, float font_size, bool bold, float pixel_scale) {
  const FontMetrics& m = FontMetrics::shared();
  if (!(pixel_scale > 0)) pixel_scale = 1;
  const int px = FontMetrics::pixel_size(font_size * pixel_scale);
  int total = 0;
  for (std::size_t i = 0, len = 0; i < line.size(); i += len) total += m.advance(decode(line, i, len), px, bold);
  return float(total) / pixel_scale;
}

TextBlock layout_text(std::string_view text, const TextStyle& style, Vec2 box, float scale) {
  if (!(scale > 0)) scale = 1;
  bool broke = false;
  const float asked = std::max(style.font_size, 0.f);
  TextBlock block = lay_out_at(text, style, asked, box, scale, broke);
  if (style.fit != TextFit::Shrink || (block.fits && !broke)) return block;
  // The largest size down to the floor at which the text fits without cutting a word, tried a
  // whole screen pixel at a time (a world-space label's units are far larger than a pixel).
  const float asked_px = asked * scale;
  const float floor_px = std::min(asked_px, std::max(style.min_font_size * scale, 1.f));
  for (float px = std::floor(asked_px) == asked_px ? asked_px - 1 : std::floor(asked_px); px >= floor_px; px -= 1) {
    TextBlock smaller = lay_out_at(text, style, px / scale, box, scale, broke);
    if (smaller.fits && !broke) return smaller;
    block = std::move(smaller);
  }
  if (block.font_size * scale > floor_px) block = lay_out_at(text, style, floor_px / scale, box, scale, broke);
  return block;
}

}  // namespace platform
