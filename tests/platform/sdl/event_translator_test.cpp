/*
 * Feeds hand-built SDL events to a translator and checks the input events it appends to a vector.
 * Sizes are set first wherever positions matter, since those are scaled from window points or
 * touch fractions to pixels and flipped to a bottom-left origin. The translator also remembers
 * which fingers are down, so the order of touch events decides the ids that come out.
 */
#include "platform/sdl/event_translator.hpp"

#include <gtest/gtest.h>

#include <cstring>

namespace platform::sdl {
namespace {

using T = InputEvent::Type;

TEST(EventTranslator, WindowPointsBecomeScreenPixelsFromTheBottomLeft) {
  // ww and wh are the window's size in points, pw and ph its size in pixels. In the last case 100
  // points become 200 pixels, and y is 719 - 200 = 519.
  struct Case {
    int ww, wh, pw, ph;
    float wx, wy;
    Vec2 screen;
  } cases[] = {
      {1280, 720, 1280, 720, 0, 0, {0, 719}},
      {1280, 720, 1280, 720, 1279, 719, {1279, 0}},
      {1280, 720, 1280, 720, 100, 200, {100, 519}},
      {640, 360, 1280, 720, 100, 100, {200, 519}},  // a high-density screen: two pixels a point
  };
  EventTranslator t;
  for (const Case& c : cases) {
    t.set_sizes(c.ww, c.wh, c.pw, c.ph);
    EXPECT_EQ(t.window_to_screen(c.wx, c.wy), c.screen) << c.wx << "," << c.wy;
  }
  t.set_sizes(1000, 500, 1000, 500);
  EXPECT_EQ(t.touch_to_screen(0, 0), Vec2(0, 499));
  // The far edge gives the last pixel, not one past it, and fractions outside 0 to 1 are held to
  // the nearest edge, as (-2, 7) shows.
  EXPECT_EQ(t.touch_to_screen(1, 1), Vec2(999, 0));
  EXPECT_EQ(t.touch_to_screen(0.5f, 0.25f), Vec2(500, 374));
  EXPECT_EQ(t.touch_to_screen(-2, 7), Vec2(0, 0));
}

// SDL_Event is a union, so only the member that matches the type is filled in. For motion the
// button argument is ignored.
SDL_Event mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
  SDL_Event e{};
  e.type = type;
  if (type == SDL_MOUSEMOTION) {
    e.motion.x = x;
    e.motion.y = y;
    e.motion.which = which;
  } else {
    e.button.x = x;
    e.button.y = y;
    e.button.button = button;
    e.button.which = which;
  }
  return e;
}

SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

TEST(EventTranslator, LeftButtonIsThePrimaryPointerAndTouchCopiesAreDropped) {
  EventTranslator t;
  t.set_sizes(100, 100, 100, 100);
  std::vector<InputEvent> out;
  t.translate(mouse(SDL_MOUSEBUTTONDOWN, 10, 20), out);
  t.translate(mouse(SDL_MOUSEMOTION, 11, 21), out);
  t.translate(mouse(SDL_MOUSEBUTTONUP, 12, 22), out);
  t.translate(mouse(SDL_MOUSEBUTTONDOWN, 10, 20, SDL_BUTTON_RIGHT), out);
  // SDL marks mouse events it makes up from touches with SDL_TOUCH_MOUSEID. Letting them through
  // would report a finger twice, once as touch and once as pointer.
  t.translate(mouse(SDL_MOUSEBUTTONDOWN, 10, 20, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID), out);
  t.translate(mouse(SDL_MOUSEMOTION, 10, 20, 0, SDL_TOUCH_MOUSEID), out);
  ASSERT_EQ(out.size(), 3u);
  EXPECT_EQ(out[0].type, T::PointerDown);
  EXPECT_EQ(out[0].id, 0);
  // On 100 rows, y = 20 from the top is 99 - 20 = 79 from the bottom.
  EXPECT_EQ(out[0].position, Vec2(10, 79));
  EXPECT_EQ(out[1].type, T::PointerMove);
  EXPECT_EQ(out[2].type, T::PointerUp);
  EXPECT_EQ(out[2].position, Vec2(12, 77));
}

// Finger 901 takes 0 and 77 takes 1. Lifting 901 frees 0, which the next finger gets although 1 is
// still held. The lift itself must still carry id 0, so the number is freed only once it has been
// reported.
TEST(EventTranslator, FingersKeepTheSmallestFreeNumberUntilLifted) {
  EventTranslator t;
  t.set_sizes(200, 100, 200, 100);
  std::vector<InputEvent> out;
  t.translate(finger(SDL_FINGERDOWN, 901, 0.5f, 0.5f), out);   // 0
  t.translate(finger(SDL_FINGERDOWN, 77, 0.1f, 0.1f), out);    // 1
  t.translate(finger(SDL_FINGERMOTION, 901, 0.75f, 0.5f), out);
  t.translate(finger(SDL_FINGERUP, 901, 0.75f, 0.5f), out);
  t.translate(finger(SDL_FINGERDOWN, 5, 0.2f, 0.2f), out);     // 0 again
  t.translate(finger(SDL_FINGERMOTION, 12345, 0.2f, 0.2f), out);  // never went down: ignored
  t.translate(finger(SDL_FINGERUP, 12345, 0.2f, 0.2f), out);
  ASSERT_EQ(out.size(), 5u);
  EXPECT_EQ(out[0].type, T::TouchDown);
  EXPECT_EQ(out[0].id, 0);
  EXPECT_EQ(out[0].position, Vec2(100, 49));
  EXPECT_EQ(out[1].id, 1);
  EXPECT_EQ(out[2].type, T::TouchMove);
  EXPECT_EQ(out[2].id, 0);
  EXPECT_EQ(out[2].position, Vec2(150, 49));
  EXPECT_EQ(out[3].type, T::TouchUp);
  EXPECT_EQ(out[3].id, 0);
  EXPECT_EQ(out[4].type, T::TouchDown);
  EXPECT_EQ(out[4].id, 0);
}

TEST(EventTranslator, TypedTextAndEditingKeys) {
  EventTranslator t;
  std::vector<InputEvent> out;
  SDL_Event text{};
  text.type = SDL_TEXTINPUT;
  std::strcpy(text.text.text, "é");
  t.translate(text, out);
  // Both enter keys give "Return". The letter gives no event, as typed characters arrive through
  // SDL_TEXTINPUT and would otherwise come twice.
  for (SDL_Keycode k : {SDLK_BACKSPACE, SDLK_RETURN, SDLK_KP_ENTER, SDLK_ESCAPE, SDLK_a}) {
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = k;
    t.translate(key, out);
  }
  ASSERT_EQ(out.size(), 5u);
  EXPECT_EQ(out[0].type, T::Text);
  EXPECT_EQ(out[0].text, "é");
  EXPECT_EQ(out[1].text, "Backspace");
  EXPECT_EQ(out[2].text, "Return");
  EXPECT_EQ(out[3].text, "Return");
  EXPECT_EQ(out[4].text, "Escape");
  EXPECT_EQ(out[4].type, T::Key);
}

}  // namespace
}  // namespace platform::sdl
