#pragma once
// The widths of the game's typeface, read with FreeType from the same font file the window draws
// with, so that a headless run breaks lines exactly where the window does. Without a font file
// the widths come from a fixed estimate (logged once), so runs still repeat.
#include <cstdint>
#include <memory>
#include <string>

namespace platform {

// The font files: a regular face and its bold sibling (empty to embolden the regular one).
struct FontFiles {
  // Where Debian's fonts-dejavu-core puts the face.
  static constexpr const char* kDefaultPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

  std::string regular;
  std::string bold;
  std::string error;  // why no face was found; empty when one was
  bool ok() const { return error.empty(); }

  // A non-empty setting must name a readable file; otherwise the default path is tried.
  static FontFiles locate(const std::string& setting, const std::string& default_path = kDefaultPath);
};

class FontMetrics {
 public:
  // The process-wide metrics; the first use without use() opens the default face.
  static FontMetrics& shared();
  // Chooses the faces (the --font setting): call before the first text is laid out.
  static void use(const FontFiles& files);

  ~FontMetrics();
  FontMetrics(const FontMetrics&) = delete;
  FontMetrics& operator=(const FontMetrics&) = delete;

  // True when a real face measures; false on the estimate.
  bool has_face() const;
  // Advance of a code point drawn at a pixel size, in whole pixels: the hinted width the window's
  // renderer uses (it draws lines without kerning).
  int advance(char32_t c, int pixel_size, bool bold) const;
  // The pixel size the window draws a size at (whole pixels, within the range it can open).
  static int pixel_size(float size_in_pixels);
  // Distance between two baselines, in ems.
  float line_height() const;
  // Changes whenever use() picks other faces, so that cached layouts are redone.
  static std::uint32_t generation();

 private:
  struct Faces;
  explicit FontMetrics(const FontFiles& files);
  std::unique_ptr<Faces> faces_;
};

}  // namespace platform
