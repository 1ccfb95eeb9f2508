/*
 * Drives presses, moves and releases through whole engine frames and checks which object receives
 * them. Most tests start from two overlapping buttons and count clicks, then change what is on
 * top: a graphic switched off, a backdrop, a second canvas or a service overlay. EventSystem's
 * static queries report on the pointer as the last processed input left it, so a test sends a move
 * or a tap before asking.
 */
#include "platform/ui/event_system.hpp"

#include <gtest/gtest.h>

#include "platform/ui/button.hpp"
#include "platform/services/service_overlay.hpp"
#include "ui_test_scene.hpp"

namespace {
using namespace platform;
using uitest::UiScene;

// A spans x -50 to 50 and B spans -30 to 70 around the canvas centre. So x = 30 is inside both,
// -40 is inside A alone and 60 inside B alone; the tests pick their points by this. The scene is
// declared first because the initializers of both buttons create their objects in it.
struct Clicks {
  UiScene s;
  Button& a = make("A", {0, 0});
  Button& b = make("B", {20, 0});  // later sibling, overlapping A on the right
  int a_clicks = 0, b_clicks = 0;

  Button& make(const char* name, Vec2 at) {
    auto& img = s.image(name, at, {100, 100});
    img.game_object().set_tag("Button");
    return img.game_object().add_component<Button>();
  }
  // The listeners capture this, so the fixture must stay where it was built for as long as they
  // can be called.
  Clicks() {
    a.on_click.add_listener([this] { ++a_clicks; });
    b.on_click.add_listener([this] { ++b_clicks; });
    s.frame();
  }
};

TEST(UiEventSystemTest, TopmostGraphicTakesTheClick) {
  Clicks c;
  c.s.tap(UiScene::screen({30, 0}));  // inside both: B is on top
  EXPECT_EQ(c.a_clicks, 0);
  EXPECT_EQ(c.b_clicks, 1);
  c.s.tap(UiScene::screen({-40, 0}));  // only A
  EXPECT_EQ(c.a_clicks, 1);
  c.s.tap(UiScene::screen({300, 300}));  // nothing
  EXPECT_EQ(c.a_clicks + c.b_clicks, 2);
}

// The blocks build their own fixture, so one switched-off B cannot affect the next. The first
// three take B out of the hit test and A gets the press; the last leaves B in it, so B absorbs the
// press without clicking.
TEST(UiEventSystemTest, HiddenDisabledAndNonInteractableWidgets) {
  {
    Clicks c;  // B's graphic turned off: the press falls through to A
    c.b.graphic()->enabled = false;
    c.s.tap(UiScene::screen({30, 0}));
    EXPECT_EQ(c.a_clicks, 1);
    EXPECT_EQ(c.b_clicks, 0);
  }
  {
    Clicks c;  // B inactive: the same
    c.b.game_object().set_active(false);
    c.s.tap(UiScene::screen({30, 0}));
    EXPECT_EQ(c.a_clicks, 1);
    EXPECT_EQ(c.b_clicks, 0);
  }
  {
    Clicks c;  // B's image does not catch presses
    c.b.graphic()->raycast_target = false;
    c.s.tap(UiScene::screen({30, 0}));
    EXPECT_EQ(c.a_clicks, 1);
  }
  {
    Clicks c;  // B not interactable: it does not click, and still covers A
    c.b.set_interactable(false);
    c.s.tap(UiScene::screen({30, 0}));
    EXPECT_EQ(c.a_clicks + c.b_clicks, 0);
    EXPECT_EQ(c.b.graphic()->state_tint(), c.b.disabled_color);
  }
}

TEST(UiEventSystemTest, ReleaseElsewhereDoesNotClickAndPressTints) {
  Clicks c;
  c.s.press(UiScene::screen({-40, 0}));
  EXPECT_TRUE(c.a.pressed());
  EXPECT_EQ(c.a.graphic()->state_tint(), c.a.pressed_color);
  // A click needs press and release on the same button. Here A is pressed at -40 and the pointer
  // is let go at 60, where B alone lies, so neither counts, and A must drop its pressed tint.
  c.s.move(UiScene::screen({60, 0}));
  c.s.release(UiScene::screen({60, 0}));  // over B
  EXPECT_EQ(c.a_clicks + c.b_clicks, 0);
  EXPECT_EQ(c.a.graphic()->state_tint(), c.a.normal_color);
  // Pressed in the tank, released on the button: no click either.
  c.s.press(UiScene::screen({400, 300}));
  c.s.release(UiScene::screen({-40, 0}));
  EXPECT_EQ(c.a_clicks, 0);
}

TEST(UiEventSystemTest, ListenersAddRemoveAndRemoveAll) {
  Clicks c;
  int extra = 0;
  auto id = c.a.on_click.add_listener([&] { ++extra; });
  c.s.tap(UiScene::screen({-40, 0}));
  EXPECT_EQ(extra, 1);
  c.a.on_click.remove_listener(id);
  c.s.tap(UiScene::screen({-40, 0}));
  EXPECT_EQ(extra, 1);
  // Both taps reached the fixture's own listener; removing by id took away the extra one alone.
  EXPECT_EQ(c.a_clicks, 2);
  // A listener that clears the list during a click stops the later ones of that click.
  c.a.on_click.remove_all_listeners();
  // This listener empties the list while the list is being called. The one added after it must not
  // run in that same click, so extra stays at 1.
  c.a.on_click.add_listener([&] { c.a.on_click.remove_all_listeners(); });
  c.a.on_click.add_listener([&] { ++extra; });
  c.s.tap(UiScene::screen({-40, 0}));
  EXPECT_EQ(extra, 1);
  EXPECT_EQ(c.a.on_click.listener_count(), 0);
}

TEST(UiEventSystemTest, PointerQueriesSeeTheTopmostObjectAndTags) {
  Clicks c;
  auto& backdrop = c.s.image("Backdrop", {0, 0}, {1280, 720});  // last sibling: covers all
  backdrop.game_object().set_tag("Button");
  backdrop.set_alpha(0);  // invisible, still catches presses
  // Screen point (10, 10) is canvas point (-630, -350), far from both buttons but inside the
  // 1280x720 backdrop.
  c.s.move({10, 10});
  EXPECT_TRUE(EventSystem::is_pointer_over_ui());
  EXPECT_EQ(EventSystem::pointer_over_object(), &backdrop.game_object());
  EXPECT_TRUE(EventSystem::is_pointer_over_tag("Button"));
  c.s.tap(UiScene::screen({30, 0}));
  EXPECT_EQ(c.a_clicks + c.b_clicks, 0);  // the backdrop swallows the press

  backdrop.game_object().set_active(false);
  // The pointer has not moved, but another event is sent so that the queries are answered for the
  // scene without the backdrop.
  c.s.move({10, 10});
  EXPECT_FALSE(EventSystem::is_pointer_over_ui());
  EXPECT_EQ(EventSystem::pointer_over_object(), nullptr);
  c.s.move(UiScene::screen({30, 0}));
  auto all = EventSystem::raycast_all(UiScene::screen({30, 0}));
  // Hits come topmost first, so B, the later sibling, precedes A.
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0], &c.b.game_object());
  EXPECT_EQ(all[1], &c.a.game_object());
}

TEST(UiEventSystemTest, HigherSortedCanvasWinsOverHierarchy) {
  Clicks c;
  auto& top_object = c.s.engine.create_object("DialogCanvas");
  auto& top = top_object.add_component<Canvas>();
  top.sorting_order = 10;
  auto& ok = c.s.image("BtnOK", {-40, 0}, {50, 50}, &top_object).game_object().add_component<Button>();
  int ok_clicks = 0;
  ok.on_click.add_listener([&] { ++ok_clicks; });
  // The point (-40, 0) is inside BtnOK (x -65 to -15) and A, but not B. Changing the order after
  // the canvas was built must take effect at the next press, whichever canvas was created later.
  top.sorting_order = -10;  // now under the first canvas
  c.s.tap(UiScene::screen({-40, 0}));
  EXPECT_EQ(ok_clicks, 0);
  EXPECT_EQ(c.a_clicks, 1);
  top.sorting_order = 10;
  c.s.tap(UiScene::screen({-40, 0}));
  EXPECT_EQ(ok_clicks, 1);
  EXPECT_EQ(c.a_clicks, 1);
}

}  // namespace

TEST(UiEventSystemTest, ServiceOverlaySwallowsPressesAboveEveryCanvas) {
  Clicks c;
  // The overlay's object is not a child of the canvas, so neither sibling order nor a canvas
  // sorting order puts it on top.
  auto& go = c.s.engine.create_object("Overlay");
  go.set_tag("Button");
  auto& overlay = go.add_component<ServiceOverlay>();
  ServiceOverlay::Element backdrop;
  backdrop.full_screen = true;
  overlay.add(backdrop);
  c.s.tap(UiScene::screen({-40, 0}));
  EXPECT_EQ(c.a_clicks, 0);
  // A hit on an element is reported as the object that owns the overlay, so tag queries work on
  // that object's tag.
  EXPECT_EQ(EventSystem::pointer_over_object(), &go);
  EXPECT_TRUE(EventSystem::is_pointer_over_tag("Button"));
  go.set_active(false);
  c.s.tap(UiScene::screen({-40, 0}));
  EXPECT_EQ(c.a_clicks, 1);
}
