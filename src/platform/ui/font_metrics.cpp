/*
 * Measures glyph widths in whole pixels, from a font file through FreeType or, when no face can be
 * opened, from fixed estimates. FontFiles::locate() picks the files and reports failure in its
 * result; use() stores a choice, and shared() opens it on the next request. A failed step in the
 * constructor leaves the regular face null, which is what has_face() and advance() test. Measured
 * widths are cached per instance, while a process-wide generation number tells holders of finished
 * layouts to redo them.
 */
#include "platform/ui/font_metrics.hpp"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <unordered_map>

#include "platform/core/log.hpp"

namespace platform {
namespace {

bool readable_file(const std::string& path) {
  std::error_code ec;
  // The error code overload reports a missing path as false instead of throwing. Opening the file
  // afterwards also tests the permission to read it.
  if (!std::filesystem::is_regular_file(path, ec)) return false;
  std::ifstream in(path, std::ios::binary);
  return in.good();
}

// Widths close to DejaVu Sans by kind of character, used when no face can be read.
float estimated_advance(char32_t c, bool bold) {
  float w;
  if (c == ' ') w = 0.32f;
  else if (c >= '0' && c <= '9') w = 0.64f;
  else if (c == 'M' || c == 'W' || c == 'm' || c == 'w') w = 0.9f;
  else if (c >= 'A' && c <= 'Z') w = 0.72f;
  else if (c == 'i' || c == 'l' || c == 'j' || c == 'I') w = 0.3f;
  else if (c >= 'a' && c <= 'z') w = 0.6f;
  else if (c == '.' || c == ',' || c == ':' || c == ';' || c == '!' || c == '\'' || c == '|') w = 0.34f;
  else w = 0.7f;
  return bold ? w * 1.1f : w;
}

constexpr float kEstimatedLineHeight = 1.164f;

std::uint32_t g_generation = 1;
std::unique_ptr<FontMetrics>& holder() {
  static std::unique_ptr<FontMetrics> m;
  return m;
}
FontFiles& chosen() {
  static FontFiles f = FontFiles{"", "", "no font chosen yet"};
  return f;
}
bool& chosen_set() {
  static bool set = false;
  return set;
}

}  // namespace

FontFiles FontFiles::locate(const std::string& setting, const std::string& default_path) {
  FontFiles out;
  if (!setting.empty()) {
    // A setting that cannot be read is an error and does not fall back to the default path. A
    // readable one leaves bold empty, so bold text uses the regular face emboldened.
    if (!readable_file(setting)) {
      out.error = "font file \"" + setting + "\" from the font setting cannot be read";
      return out;
    }
    out.regular = setting;
    return out;
  }
  if (!readable_file(default_path)) {
    out.error = "DejaVu Sans not found at " + default_path +
                ": install the package fonts-dejavu-core or set the font path";
    return out;
  }
  out.regular = default_path;
  std::string bold = (std::filesystem::path(default_path).parent_path() / "DejaVuSans-Bold.ttf").string();
  // A missing bold file is no error; bold stays empty.
  if (readable_file(bold)) out.bold = bold;
  return out;
}

struct FontMetrics::Faces {
  FT_Library library = nullptr;
  FT_Face regular = nullptr;
  FT_Face bold = nullptr;  // null: the regular face emboldened
  float line_height = kEstimatedLineHeight;
  FT_Face sized = nullptr;  // the face whose pixel size was set last
  int sized_px = 0;
  mutable std::unordered_map<std::uint64_t, int> widths;  // by code point, pixel size and weight

  ~Faces() {
    // Faces go before the library, because FT_Done_FreeType also destroys the faces still open on
    // it and they must not be released again.
    if (bold) FT_Done_Face(bold);
    if (regular) FT_Done_Face(regular);
    if (library) FT_Done_FreeType(library);
  }
  FT_Face open(const std::string& path) {
    FT_Face f = nullptr;
    // An empty path gives null without asking FreeType, which is how a missing bold file ends up
    // as a null bold face.
    if (path.empty() || FT_New_Face(library, path.c_str(), 0, &f) != 0) return nullptr;
    return f;
  }
};

FontMetrics::FontMetrics(const FontFiles& files) : faces_(std::make_unique<Faces>()) {
  if (!files.ok()) {
    Log::warn("text layout: " + files.error + "; line breaks use an estimate of the glyph widths");
    return;
  }
  if (FT_Init_FreeType(&faces_->library) != 0) {
    // Keeps the destructor from closing a library that never started.
    faces_->library = nullptr;
    Log::warn("text layout: FreeType cannot start; line breaks use an estimate of the glyph widths");
    return;
  }
  faces_->regular = faces_->open(files.regular);
  if (!faces_->regular) {
    Log::warn("text layout: cannot open \"" + files.regular + "\"; line breaks use an estimate of the glyph widths");
    return;
  }
  faces_->bold = faces_->open(files.bold);
  FT_Face f = faces_->regular;
  // FreeType gives the descender as a negative number, so subtracting it adds the depth: 1600 and
  // -400 at 2000 units per em make 1.0.
  faces_->line_height = float(f->ascender - f->descender) / float(f->units_per_EM);
}

FontMetrics::~FontMetrics() = default;

FontMetrics& FontMetrics::shared() {
  auto& m = holder();
  if (!m) {
    if (!chosen_set()) {
      chosen() = FontFiles::locate("");
      chosen_set() = true;
    }
    // The instance lives until use() replaces it, so a reference must not be kept across a call to
    // use().
    m.reset(new FontMetrics(chosen()));
  }
  return *m;
}

void FontMetrics::use(const FontFiles& files) {
  chosen() = files;
  chosen_set() = true;
  // Nothing is opened here; the next shared() builds the metrics from the new files with an empty
  // width cache.
  holder().reset();
  ++g_generation;
}

std::uint32_t FontMetrics::generation() { return g_generation; }

bool FontMetrics::has_face() const { return faces_->regular != nullptr; }

float FontMetrics::line_height() const { return faces_->line_height; }

int FontMetrics::pixel_size(float size_in_pixels) {
  // Rounds before clamping: 13.5 becomes 14, 2 becomes 4 and 900 becomes 512.
  return std::clamp(static_cast<int>(std::lround(size_in_pixels)), 4, 512);
}

int FontMetrics::advance(char32_t c, int px, bool bold) const {
  // Estimates scale with the size and are not cached: 'a' at 20 pixels is 0.6 * 20 = 12, and in
  // bold 13.2, rounded to 13.
  if (!faces_->regular) return static_cast<int>(std::lround(estimated_advance(c, bold) * float(px)));
  // Code points fit in the low 21 bits, the size takes the next 10 and the weight bit 31, so px
  // must stay below 1024, as pixel_size() ensures. 'A' (65) at 20 pixels gives 20 * 2^21 + 65 =
  // 41943105.
  const std::uint64_t key = std::uint64_t(c) | std::uint64_t(px) << 21 | std::uint64_t(bold) << 31;
  auto& cache = faces_->widths;
  if (auto it = cache.find(key); it != cache.end()) return it->second;
  FT_Face f = bold && faces_->bold ? faces_->bold : faces_->regular;
  // A face measures at the size set on it last, so a change of face or size has to be applied
  // before the advance is read. This and the cache change state in a const method, so calls must
  // not overlap between threads.
  if (faces_->sized != f || faces_->sized_px != px) {
    FT_Set_Pixel_Sizes(f, 0, FT_UInt(px));
    faces_->sized = f;
    faces_->sized_px = px;
  }
  FT_Fixed adv = 0;  // 16.16 pixels, hinted as the renderer loads glyphs
  int w = 0;
  // A character the face lacks has glyph index 0 and gets the width of the missing-glyph shape.
  // Adding 0x8000, half a pixel, rounds to the nearest: 9.5 pixels become 10. If the call fails, w
  // stays 0.
  if (FT_Get_Advance(f, FT_Get_Char_Index(f, FT_ULong(c)), FT_LOAD_DEFAULT, &adv) == 0)
    w = static_cast<int>((adv + 0x8000) >> 16);
  // A face emboldened by the renderer grows each glyph a little.
  if (bold && !faces_->bold) w += std::max(1, px / 16);
  cache.emplace(key, w);
  return w;
}

}  // namespace platform
