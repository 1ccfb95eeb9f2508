// The headless layout and the window measure the same lines alike: widths from the text layout
// against the widths SDL_ttf draws at the same pixel size.
#include <gtest/gtest.h>

#include <string>

#include "platform/sdl/font_library.hpp"
#include "platform/ui/font_metrics.hpp"
#include "platform/ui/text_layout.hpp"

namespace platform::sdl {
namespace {

TEST(TextMetricsAgreement, LayoutWidthsMatchTheDrawnWidthsAtEverySize) {
  FontLibrary::Lookup files = FontLibrary::locate("");
  if (!files.ok()) GTEST_SKIP() << files.error;
  FontMetrics::use(files);
  FontLibrary fonts(files);
  const char* lines[] = {"SHOOT THE ALIEN'S HEAD TO PUSH IT DOWNWARDS!", "$10000", "Keep fish, feed them, fight off aliens",
                         "WAVAW Ty.", "The marks \xC2\xA3 \xE2\x88\x9E \xE2\x80\xA2 cannot be used."};
  for (int px : {14, 20, 28, 40, 72})
    for (bool bold : {false, true})
      for (const char* s : lines) {
        TTF_Font* f = fonts.font(px, bold);
        ASSERT_NE(f, nullptr);
        int drawn = 0, h = 0;
        ASSERT_EQ(TTF_SizeUTF8(f, s, &drawn, &h), 0);
        // Within a pixel: the renderer's shaping moves a rare pair by one.
        EXPECT_NEAR(text_width(s, float(px), bold), float(drawn), 1) << s << " at " << px << (bold ? " bold" : "");
        // A canvas drawn at two thirds of its size measures at the pixel size it is drawn at.
        EXPECT_NEAR(text_width(s, float(px) * 1.5f, bold, 2.f / 3.f) * (2.f / 3.f), float(drawn), 1) << s;
      }
}

}  // namespace
}  // namespace platform::sdl
