/*
 * Looks up font files, then opens them by size and weight through the library, with a failed
 * lookup reported as an error text and a null font.
 */
#include "platform/sdl/font_library.hpp"

#include <gtest/gtest.h>

namespace platform::sdl {
namespace {

TEST(FontLibrary, MissingFilesGiveAnErrorThatSaysWhatToDo) {
  FontLibrary::Lookup set = FontLibrary::locate("no/such/font.ttf");
  EXPECT_FALSE(set.ok());
  EXPECT_NE(set.error.find("no/such/font.ttf"), std::string::npos);

  FontLibrary::Lookup missing = FontLibrary::locate("", "no/such/DejaVuSans.ttf");
  EXPECT_FALSE(missing.ok());
  // The message names the package to install.
  EXPECT_NE(missing.error.find("fonts-dejavu-core"), std::string::npos);

  // A library without a face answers null instead of failing.
  FontLibrary fonts(missing);
  EXPECT_EQ(fonts.font(20), nullptr);
}

TEST(FontLibrary, FindsDejaVuAndOpensItPerSizeAndWeight) {
  FontLibrary::Lookup files = FontLibrary::locate("");
  if (!files.ok()) GTEST_SKIP() << files.error;
  EXPECT_FALSE(files.bold.empty());
  FontLibrary::Lookup same = FontLibrary::locate(files.regular);
  EXPECT_TRUE(same.ok());
  EXPECT_EQ(same.regular, files.regular);

  FontLibrary fonts(files);
  TTF_Font* small = fonts.font(12);
  TTF_Font* big = fonts.font(48);
  ASSERT_NE(small, nullptr);
  ASSERT_NE(big, nullptr);
  // Asking again for the same size gives the same pointer, so fonts are kept by the library and
  // callers must not close them.
  EXPECT_EQ(fonts.font(12), small);
  EXPECT_NE(fonts.font(12, true), small);
  EXPECT_GT(TTF_FontHeight(big), 2 * TTF_FontHeight(small));
  // An unusable size is clamped and not refused, and shares the clamped size's font.
  EXPECT_EQ(fonts.font(-3), fonts.font(FontLibrary::clamp_size(-3)));
}

}  // namespace
}  // namespace platform::sdl
